// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one listing of a folder delivers, for the tests of every file-system
// backend: each name once, with the attribute bits the listing gave it.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/attributes.h"
#include "core/file_system.h"

namespace tarnwick::testing {

// Name -> attribute bits of every entry a listing of `folder` with `mask`
// delivers. Fails the test when the folder cannot be listed, when a name comes
// twice, or when an entry's directory flag disagrees with its bits.
inline std::map<std::string, Attributes> ListedEntries(FileSystem& fs, const std::string& folder,
                                                       EnumMask mask) {
  std::map<std::string, Attributes> seen;
  auto listing = fs.ListFolder(folder, mask);
  EXPECT_NE(listing, nullptr) << folder;
  if (!listing) return seen;
  ListedEntry entry;
  while (listing->Next(entry)) {
    const std::string name(entry.name);
    EXPECT_EQ(seen.count(name), 0u) << "delivered twice: " << name;
    EXPECT_EQ(entry.isDirectory, (listing->EntryAttributes() & kAttrDirectory) != 0) << name;
    seen[name] = listing->EntryAttributes();
  }
  return seen;
}

}  // namespace tarnwick::testing
