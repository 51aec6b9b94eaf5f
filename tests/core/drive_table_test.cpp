// SPDX-License-Identifier: GPL-3.0-or-later
// The drive table built from the platform's roots.
#include <gtest/gtest.h>

#include <map>

#include "core/drive_table.h"

namespace tarnwick {
namespace {

class FakeVolumes : public VolumeSource {
 public:
  std::vector<std::string> roots;
  std::map<std::string, std::pair<std::string, std::string>> readable;
  std::vector<std::string> LogicalDriveRoots() override { return roots; }
  bool VolumeInformation(const std::string& root, std::string& label,
                         std::string& fileSystem) override {
    const auto it = readable.find(root);
    if (it == readable.end()) return false;
    label = it->second.first;
    fileSystem = it->second.second;
    return true;
  }
};

TEST(DriveTable, UnreadableDrivesLeaveNoGap) {
  FakeVolumes volumes;
  volumes.roots = {"A:\\", "C:\\", "D:\\", "E:\\"};
  volumes.readable = {{"C:\\", {"System", "NTFS"}}, {"E:\\", {"", "FAT32"}}};
  const std::vector<Drive> drives = GetDrives(volumes);
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(DriveListText(drives[0]), "System (C:\\) - NTFS");
  EXPECT_EQ(DriveListText(drives[1]), " (E:\\) - FAT32");
}

TEST(DriveTable, NoRootsGiveAnEmptyTable) {
  FakeVolumes volumes;
  EXPECT_TRUE(GetDrives(volumes).empty());
}

TEST(DriveTable, AtMostFiftyEntries) {
  FakeVolumes volumes;
  for (int i = 0; i < 60; ++i) {
    const std::string root = "/m" + std::to_string(i) + "/";
    volumes.roots.push_back(root);
    volumes.readable[root] = {"", "ext4"};
  }
  const std::vector<Drive> drives = GetDrives(volumes);
  ASSERT_EQ(drives.size(), 50u);
  EXPECT_EQ(drives[49].root, "/m49/");
}

TEST(DriveTable, RootWithoutTrailingDelimiter) {
  EXPECT_EQ(WithoutTrailingDelimiter("C:\\"), "C:");
  EXPECT_EQ(WithoutTrailingDelimiter("/"), "");
  EXPECT_EQ(WithoutTrailingDelimiter("/media/anna/STICK/"), "/media/anna/STICK");
  EXPECT_EQ(WithoutTrailingDelimiter("/mnt"), "/mnt");
}

}  // namespace
}  // namespace tarnwick
