// SPDX-License-Identifier: GPL-3.0-or-later
// The drive table from the real drive letters, and the clock and calendar
// services: local time of file times and the regional separators.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/date_time.h"
#include "core/drive_table.h"
#include "platform/win32/logical_drives.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_time.h"
#include "win_tree.h"

namespace tarnwick {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The drive tests run a pure string splitter on a fixed buffer, then compare the live drive source
// with what Windows itself reports, so they hold on machines with different drives. The table
// built by GetDrives is checked against a list rebuilt from the same source. The time tests send
// file times through the Win32 time service and compare the fields with known inputs or with texts
// the system formats for the current user.
TEST(LogicalDrives, TheBufferSplitsIntoOneRootPerTerminatedString) {
  const char buffer[] = "C:\\\0D:\\\0Z:\\\0";  // and the closing NUL of the literal
  // Each root takes four characters with its terminator, so 12 covers all three and leaves out
  // only the NUL that the literal adds.
  EXPECT_THAT(win32::SplitDriveStrings(buffer, 12), ElementsAre("C:\\", "D:\\", "Z:\\"));
  // Only the characters the call said it wrote count.
  EXPECT_THAT(win32::SplitDriveStrings(buffer, 4), ElementsAre("C:\\"));
  // A count of zero gives no roots although the buffer still holds text: the count decides, not
  // the contents.
  EXPECT_THAT(win32::SplitDriveStrings(buffer, 0), ElementsAre());
}

// Expects a path that starts with a drive letter, as in "C:\Windows\system32", which gives "C:\".
// A network path would give no drive root.
std::string DriveOf(const std::string& path) { return path.substr(0, 3); }

TEST(LogicalDrives, EveryRootIsADriveLetterAndTheSystemAndTempDrivesAreAmongThem) {
  const auto roots = win32::LogicalDriveSource().LogicalDriveRoots();
  std::set<char> letters;
  for (const std::string& root : roots) {
    ASSERT_EQ(root.size(), 3u) << root;
    // The cast matters because isupper is undefined for negative char values.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(root[0]))) << root;
    EXPECT_EQ(root.substr(1), ":\\") << root;
    EXPECT_TRUE(letters.insert(root[0]).second) << "listed twice: " << root;
  }
  char system[MAX_PATH] = {};
  ASSERT_NE(::GetSystemDirectoryA(system, sizeof system), 0u);
  EXPECT_THAT(roots, Contains(DriveOf(system)));
  testing::WinTree tree;
  EXPECT_THAT(roots, Contains(DriveOf(tree.Root())));
}

TEST(LogicalDrives, TheTableKeepsTheReadableRootsInTheirOrderWithTheirFileSystems) {
  win32::LogicalDriveSource source;
  const auto roots = source.LogicalDriveRoots();
  const std::vector<Drive> drives = GetDrives(source);
  std::vector<std::string> readable;
  for (const std::string& root : roots) {
    std::string label, fileSystem;
    // A drive letter can exist without a readable volume, such as an optical drive with no disc.
    // Such roots are expected to be absent from the table.
    if (source.VolumeInformation(root, label, fileSystem)) readable.push_back(root);
  }
  std::vector<std::string> tabled;
  for (const Drive& drive : drives) {
    tabled.push_back(drive.root);
    EXPECT_FALSE(drive.fileSystem.empty()) << drive.root;
  }
  // This comparison is sensitive to order, so a sorted or regrouped table would fail even with the
  // right drives in it.
  EXPECT_THAT(tabled, ElementsAreArray(readable));
  char system[MAX_PATH] = {};
  ASSERT_NE(::GetSystemDirectoryA(system, sizeof system), 0u);
  EXPECT_THAT(tabled, Contains(DriveOf(system))) << "the system drive can be read";
}

TEST(LogicalDrives, ARootThatIsNoDriveHasNoVolumeInformation) {
  std::string label = "untouched", fileSystem = "untouched";
  EXPECT_FALSE(win32::LogicalDriveSource().VolumeInformation("no such root\\", label, fileSystem));
}

// A file's last-write time set from local calendar fields (through
// LocalFileTimeToFileTime, the inverse conversion) reads back as those fields.
TEST(Win32Time, ALastWriteTimeSetInLocalFieldsReadsBackAsThoseFields) {
  testing::WinTree tree;
  win32::Win32FileSystem fs;
  win32::Win32TimeServices time;
  // Odd seconds such as 9 and 59 need a file system finer than FAT, which stores write times in
  // steps of two seconds.
  const std::vector<std::tuple<int, int, int, int, int, int>> times = {
      {2024, 3, 5, 14, 7, 9},                               // an afternoon
      {2024, 2, 29, 0, 0, 0},                               // a leap day, at midnight
      {1999, 12, 31, 23, 59, 59}, {2038, 1, 19, 3, 14, 8},  // past 32-bit Unix time
      {1980, 7, 1, 12, 30, 0},
  };
  tree.File("stamped.txt", "x");
  for (const auto& [year, month, day, hour, minute, second] : times) {
    tree.SetLocalMtime("stamped.txt", year, month, day, hour, minute, second);
    const auto details = fs.FindEntry(tree.Path("stamped.txt"));
    ASSERT_TRUE(details.has_value());
    const auto fields = time.LocalTimeOfFileTime(details->lastWriteTime);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(std::tie(fields->year, fields->month, fields->day, fields->hour, fields->minute,
                       fields->second),
              std::tie(year, month, day, hour, minute, second));
  }
}

TEST(Win32Time, MillisecondsSurviveAndATimeBeyondTheCalendarHasNoFields) {
  win32::Win32TimeServices time;
  // 2024-03-05 14:07:09.123 UTC: local time differs by whole quarter hours at most.
  const auto fields = time.LocalTimeOfFileTime(FileTimeFromUnix(1709647629, 123000000));
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(fields->second, 9);
  EXPECT_EQ(fields->millisecond, 123);
  // Zone offsets in quarter hours keep the minute's remainder: at +5:45 the minute 7 becomes 52,
  // and 52 % 15 is still 7.
  EXPECT_EQ(fields->minute % 15, 7);
  // FileTimeToSystemTime takes no time at or beyond 2^63 ticks.
  EXPECT_FALSE(time.LocalTimeOfFileTime(FileTime{1} << 63).has_value());
}

TEST(Win32Time, TheSeparatorsAreTheOnesTheUsersDateAndTimeTextsUse) {
  win32::Win32TimeServices time;
  const DateTimeSeparators separators = time.Separators();
  SYSTEMTIME when{};
  when.wYear = 2024;
  when.wMonth = 11;
  when.wDay = 25;
  when.wHour = 13;
  when.wMinute = 45;
  when.wSecond = 56;
  char date[64] = {};
  char clock[64] = {};
  ASSERT_NE(
      ::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &when, nullptr, date, sizeof date), 0);
  ASSERT_NE(::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &when, nullptr, clock, sizeof clock), 0);
  EXPECT_NE(std::string(date).find(separators.date), std::string::npos) << date;
  EXPECT_NE(std::string(clock).find(separators.time), std::string::npos) << clock;
  // The searches above would also succeed for a digit or letter, such as '1' in "13:45:56", so
  // those are ruled out here.
  EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(separators.date)));
  EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(separators.time)));
}

}  // namespace
}  // namespace tarnwick
