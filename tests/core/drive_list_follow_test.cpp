// SPDX-License-Identifier: GPL-3.0-or-later
// The drive list following the volumes that come and go while the program runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/drive_list_follow.h"

namespace tarnwick {
namespace {

Drive D(const std::string& root, const std::string& label = "L", const std::string& fs = "vfat") {
  return {root, label, fs};
}

ListedDrive V(const Drive& drive, bool gone = false) {
  ListedDrive line;
  line.drive = drive;
  line.gone = gone;
  return line;
}

ListedDrive F(const Drive& drive, const std::string& holder) {
  ListedDrive line = V(drive);
  line.folder = true;
  line.holder = holder;
  return line;
}

// The list as "root label gone" words, for one comparison per case.
std::vector<std::string> Shown(const std::vector<ListedDrive>& list) {
  std::vector<std::string> lines;
  for (const ListedDrive& entry : list)
    lines.push_back(entry.drive.root + ' ' + entry.drive.label + (entry.gone ? " gone" : ""));
  return lines;
}

struct FollowCase {
  const char* what;
  std::vector<ListedDrive> listed;
  std::vector<Drive> now;
  std::vector<std::string> expected;
  std::vector<std::size_t> arrived;
};

class FollowDrivesTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowDrivesTest, KeepsPlacesMarksGoneAndAppendsNew) {
  const FollowCase& c = GetParam();
  const std::vector<ListedDrive> after = FollowDrives(c.listed, c.now);
  EXPECT_EQ(Shown(after), c.expected) << c.what;
  EXPECT_EQ(ArrivedDrives(c.listed, after), c.arrived) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowDrivesTest,
    ::testing::Values(
        FollowCase{"nothing changed",
                   {V(D("/"), false), V(D("/b/"), false)},
                   {D("/"), D("/b/")},
                   {"/ L", "/b/ L"},
                   {}},
        // The platform lists the new volume between the old ones: it still goes last.
        FollowCase{"a new volume is appended after the listed ones",
                   {V(D("/"), false), V(D("/z/"), false)},
                   {D("/"), D("/m/", "STICK"), D("/z/")},
                   {"/ L", "/z/ L", "/m/ STICK"},
                   {2}},
        FollowCase{"a volume that went stays in its place, gone",
                   {V(D("/"), false), V(D("/m/"), false), V(D("/z/"), false)},
                   {D("/"), D("/z/")},
                   {"/ L", "/m/ L gone", "/z/ L"},
                   {}},
        FollowCase{"a gone root mounted again comes back in its place with what it holds now",
                   {V(D("/"), false), V(D("/m/", "OLD"), true)},
                   {D("/"), D("/m/", "NEW")},
                   {"/ L", "/m/ NEW"},
                   {1}},
        FollowCase{"several at once keep the platform's order",
                   {V(D("/"), false)},
                   {D("/c/"), D("/"), D("/a/")},
                   {"/ L", "/c/ L", "/a/ L"},
                   {1, 2}},
        // A folder scanned as its own root goes and comes with its volume; one on
        // no listed volume stays; a folder that is also a volume root does not
        // stand for the volume.
        FollowCase{"a folder follows the volume that holds it",
                   {F(D("/m/x/", "OLD"), "/m/"), F(D("/t/y/", ""), "")},
                   {D("/m/", "NEW")},
                   {"/m/x/ NEW", "/t/y/ ", "/m/ NEW"},
                   {2}},
        FollowCase{"a folder whose volume went is gone with it",
                   {F(D("/m/x/"), "/m/"), V(D("/m/"), false)},
                   {},
                   {"/m/x/ L gone", "/m/ L gone"},
                   {}},
        FollowCase{"everything gone",
                   {V(D("/a/"), false), V(D("/b/"), true)},
                   {},
                   {"/a/ L gone", "/b/ L gone"},
                   {}}));

TEST(FollowDrives, TheListNeverGrowsBeyondTheMostDrives) {
  std::vector<ListedDrive> listed;
  for (std::size_t i = 0; i + 1 < kMaxDrives; ++i)
    listed.push_back(V(D("/d" + std::to_string(i) + '/'), true));
  const std::vector<ListedDrive> after =
      FollowDrives(listed, std::vector<Drive>{D("/x/"), D("/y/")});
  ASSERT_EQ(after.size(), kMaxDrives);
  EXPECT_EQ(after.back().drive.root, "/x/");
  EXPECT_EQ(ArrivedDrives(listed, after), std::vector<std::size_t>{kMaxDrives - 1});
}

}  // namespace
}  // namespace tarnwick
