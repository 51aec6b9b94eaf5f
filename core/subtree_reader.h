// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walks one folder and everything below it depth first, in slices, telling
// WalkEvents what it reads. It knows nothing of rows, counters or threads.

#include <cstddef>
#include <memory>
#include <vector>

#include "file_system.h"
#include "walk_events.h"

namespace tarnwick {

class SubtreeReader {
 public:
  // Walks the folder that `root` lists; its own entry and FolderEntered event
  // are the caller's. Names that start with '.' are passed over unless
  // `includeDotNames`; "." and ".." always are.
  explicit SubtreeReader(std::unique_ptr<DirectoryListing> root, bool includeDotNames = false);

  // Reads on for at most `entries` fetched entries; true once the whole
  // subtree has been read (the root's FolderLeft told) or the events said stop.
  bool Read(WalkEvents& events, std::size_t entries);
  // Reads to the end.
  void ReadAll(WalkEvents& events);

 private:
  std::vector<std::unique_ptr<DirectoryListing>> stack_;
  bool includeDotNames_;
};

}  // namespace tarnwick
