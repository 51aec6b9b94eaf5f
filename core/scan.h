// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden-entry scan: a depth-first walk that turns hidden entries into result rows.
//
// The walk touches its surroundings only through ScanHooks and the platform
// services it is given, so it runs the same under the window, the command
// line, a test and a benchmark.

#include <cstdint>
#include <memory>
#include <string>

#include "file_system.h"
#include "result_row.h"

namespace tarnwick {

struct ScanFilters {
  bool excludeSystem = false;
  bool excludeDirectories = false;
  bool exeOnly = false;
};

struct ScanCounters {
  std::int32_t scanned = 0;      // entries examined (dot names not counted)
  std::int32_t system = 0;       // rows of kind EntryKind::kSystem
  std::int32_t directories = 0;  // rows of kind EntryKind::kDirectory
  std::int32_t hidden = 0;       // rows of kind EntryKind::kHiddenFile
  // Entries whose names begin with a full stop, passed over unexamined (not
  // "." and ".."); 0 when the scan includes them.
  std::int32_t passedOver = 0;
  friend bool operator==(const ScanCounters&, const ScanCounters&) = default;
};

// Something the walk could not read: a folder it could not list (so nothing
// below it was examined), or an entry whose attributes it could not read (so
// whether it is hidden is not known).
struct ScanProblem {
  enum class Kind : std::uint8_t { kFolderNotListed, kAttributesNotRead };
  Kind kind = Kind::kFolderNotListed;
  std::string path;   // bytes as the system gives them
  SystemError error;  // the system's reason
  friend bool operator==(const ScanProblem&, const ScanProblem&) = default;
};

// The five points at which the walk meets its surroundings.
class ScanHooks {
 public:
  virtual ~ScanHooks() = default;
  // 1. Called once for every entry delivered, before anything else is done with it.
  virtual void ProcessEvents() = 0;
  // 2. Read right after ProcessEvents.
  virtual bool AbortRequested() = 0;
  // 3. Read at every hidden entry.
  virtual ScanFilters Filters() = 0;
  // 4. Shows the counters.
  virtual void ShowCounters(const ScanCounters& counters) = 0;
  // 5. Takes each finished row the moment it is found.
  virtual void AddRow(ResultRow&& row) = 0;
  // Told of every folder the walk starts to list, for progress displays; does nothing by default.
  virtual void FolderOpened(const std::string& /*path*/) {}
  // Told of every folder the walk could not list and every entry whose
  // attributes it could not read; the walk goes on. Does nothing by default.
  virtual void CouldNotRead(const ScanProblem& /*problem*/) {}
  // Told of every entry passed over for the full stop its name begins with
  // (nothing below it was examined either). Does nothing by default.
  virtual void PassedOver(const std::string& /*path*/) {}
};

// Text for a Modified column when a time has no local calendar date.
inline constexpr const char* kUnknownTimeText = "";

struct ScanProgress;

class Scanner {
 public:
  Scanner(FileSystem& fs, TimeServices& time, ScanHooks& hooks);
  ~Scanner();

  // How many threads read the tree (1 by default). With more, folders are
  // read ahead on helper threads, where the file system allows it, and
  // everything is still handed out on the calling thread in the same order.
  void SetReaders(unsigned readers) { readers_ = readers == 0 ? 1 : readers; }
  // Whether entries whose names begin with a full stop are examined and
  // entered like any other (false by default: they are passed over, and told).
  void SetIncludeDotNames(bool include) { includeDotNames_ = include; }

  // Resets the counters and the refresh clock for a new scan.
  void Start();
  // RecursiveScan: walks `folder` (no trailing delimiter) and everything below it.
  void RecursiveScan(const std::string& folder);
  // Shows the counters now, whatever the time since the last refresh.
  void ShowCounters();

  const ScanCounters& Counters() const;

 private:
  FileSystem& fs_;
  TimeServices& time_;
  ScanHooks& hooks_;
  unsigned readers_ = 1;
  bool includeDotNames_ = false;
  std::unique_ptr<ScanProgress> progress_;
};

// True when more than 500 ms lie between `last` and `now` on the wrapping 32-bit tick count.
constexpr bool RefreshDue(std::uint32_t now, std::uint32_t last) {
  return static_cast<std::uint32_t>(now - last) > 500u;
}

}  // namespace tarnwick
