// SPDX-License-Identifier: GPL-3.0-or-later
// Where a path given on the command line is, on Windows: a folder as its own
// root with a trailing backslash, anything on a drive letter's volume.
#include <gtest/gtest.h>

#include "platform/native.h"
#include "win_tree.h"

namespace tarnwick {
namespace {

TEST(PathPlace, AFolderIsItsOwnRootAndAFileStandsForItsDrive) {
  testing::WinTree tree;
  tree.Dir("sub");
  tree.File("sub/f.txt");
  const auto folder = platform::PlaceOfPath(tree.Path("sub"));
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(folder->folder.back(), '\\');
  EXPECT_NE(folder->folder.find("sub"), std::string::npos) << folder->folder;
  const auto file = platform::PlaceOfPath(tree.Path("sub/f.txt"));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->folder, "");
  ASSERT_EQ(file->volume.root.size(), 3u) << file->volume.root;
  EXPECT_EQ(file->volume.root.substr(1), ":\\");
  EXPECT_FALSE(file->volume.fileSystem.empty());
  EXPECT_FALSE(platform::PlaceOfPath(tree.Path("missing")).has_value());
}

}  // namespace
}  // namespace tarnwick
