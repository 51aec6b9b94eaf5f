// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a scan tells its surroundings and asks of them: its filters, its
// counters, what it could not read, and the hooks through which it says so.

#include <cstdint>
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

// True when more than 500 ms lie between `last` and `now` on the wrapping 32-bit tick count.
constexpr bool RefreshDue(std::uint32_t now, std::uint32_t last) {
  return static_cast<std::uint32_t>(now - last) > 500u;
}

}  // namespace tarnwick
