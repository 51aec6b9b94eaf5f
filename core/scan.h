// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden-entry scan: a depth-first walk that turns hidden entries into result rows.
//
// The walk touches its surroundings only through ScanHooks and the platform
// services it is given, so it runs the same under the window, the command
// line, a test and a benchmark.

#include <cstdint>
#include <string>

#include "file_system.h"
#include "scan_hooks.h"
#include "scan_progress.h"

namespace tarnwick {

class Scanner {
 public:
  Scanner(FileSystem& fs, TimeServices& time, ScanHooks& hooks);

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
  ScanProgress progress_;
};

}  // namespace tarnwick
