// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tree of names that break naive tools: a comma, a double quote, a line
// feed, a carriage return and a tab, bytes that are not UTF-8, a leading dash,
// a backslash, UTF-8 letters, a read-only file, a hidden directory with a
// name as odd as its content. Every entry gets a fixed last-write time, so
// that what a front end prints can be checked against what is on disk.

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_tree.h"

namespace tarnwick::testing {

struct WeirdEntry {
  std::string relative;      // below the tree's root
  std::uint32_t attributes;  // the whole word the walk reports: directory and read-only included
  std::string content;       // empty for a directory
  std::int64_t unixMtime;    // seconds since 1970 (UTC)
  bool isDirectory;
};

// Builds the tree in `tree` (which needs user xattrs) and returns its
// entries, parents before what they hold. Hidden entries carry kAttrHidden;
// one plain file and one hidden dot file are there as well, which no scan lists.
std::vector<WeirdEntry> BuildWeirdTree(TempTree& tree);

}  // namespace tarnwick::testing
