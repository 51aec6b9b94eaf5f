// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and writes of the Win32 backend on real files: the reader
// that refuses anything but a regular file, the replacing write that keeps a
// file's attributes and leaves no temporary file, and the regional date text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "win_tree.h"

namespace tarnwick {
namespace {

using platform::FileWriteResult;
using testing::WinTree;
using Status = FileWriteResult::Status;

std::string ReadAll(const std::string& path) {
  platform::RegularFileReader file(path);
  EXPECT_TRUE(file.IsOpen()) << path << ": " << file.FailureReason();
  std::string text;
  char buffer[3];  // small, so that a read stops in the middle of the file
  while (const std::optional<std::size_t> n = file.Read(buffer, sizeof buffer)) {
    if (*n == 0) break;
    text.append(buffer, *n);
  }
  return text;
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAA data{};
  const HANDLE find = ::FindFirstFileA((folder + "\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = data.cFileName;
    if (name != "." && name != "..") names.insert(name);
  } while (::FindNextFileA(find, &data));
  ::FindClose(find);
  return names;
}

TEST(RegularFileReaderWin32, ReadsTheWholeFileAndKnowsItsSize) {
  WinTree tree;
  tree.File("a.inf", "[autorun]\r\nopen=x.exe\r\n");
  platform::RegularFileReader file(tree.Path("a.inf"));
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Size(), 23u);
  EXPECT_EQ(ReadAll(tree.Path("a.inf")), "[autorun]\r\nopen=x.exe\r\n");
}

TEST(RegularFileReaderWin32, AFolderOrAMissingFileIsRefusedWithTheSystemsWords) {
  WinTree tree;
  tree.Dir("autorun.inf");
  for (const std::string& path : {tree.Path("autorun.inf"), tree.Path("missing.inf")}) {
    platform::RegularFileReader file(path);
    EXPECT_FALSE(file.IsOpen()) << path;
    const std::string& reason = file.FailureReason();
    ASSERT_FALSE(reason.empty()) << path;
    EXPECT_NE(reason.back(), '.') << reason;
    EXPECT_NE(reason.back(), '\n') << reason;
    char buffer[4];
    EXPECT_EQ(file.Read(buffer, sizeof buffer), std::nullopt);
  }
}

TEST(ReplaceFileContentsWin32, CreatesOrReplacesAndLeavesNoTemporaryFile) {
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file yet
    const char* bytes;
  };
  const Case cases[] = {
      {"new file", nullptr, "one,two\r\n"},
      {"longer file before", "a much longer text than the new one\r\n", "short\r\n"},
      {"empty result", "text\r\n", ""},
  };
  for (const Case& c : cases) {
    WinTree tree;
    if (c.before) tree.File("list.txt", c.before);
    const FileWriteResult result = platform::ReplaceFileContents(tree.Path("list.txt"), c.bytes);
    EXPECT_EQ(result.status, Status::kWritten) << c.name;
    EXPECT_EQ(ReadAll(tree.Path("list.txt")), c.bytes) << c.name;
    EXPECT_THAT(NamesIn(tree.Root()), ::testing::ElementsAre("list.txt")) << c.name;
  }
}

TEST(ReplaceFileContentsWin32, AHiddenFileIsReplacedAndStaysHidden) {
  WinTree tree;
  tree.File("list.txt", "old contents\r\n");
  tree.SetAttributes("list.txt", FILE_ATTRIBUTE_HIDDEN);
  const FileWriteResult result = platform::ReplaceFileContents(tree.Path("list.txt"), "new\r\n");
  EXPECT_EQ(result.status, Status::kWritten);
  EXPECT_EQ(ReadAll(tree.Path("list.txt")), "new\r\n");
  EXPECT_NE(tree.Attributes("list.txt") & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_THAT(NamesIn(tree.Root()), ::testing::ElementsAre("list.txt"));
}

TEST(ReplaceFileContentsWin32, AMissingFolderIsRefusedWithTheSystemsWords) {
  WinTree tree;
  const FileWriteResult result =
      platform::ReplaceFileContents(tree.Path("no such folder\\list.txt"), "x");
  EXPECT_EQ(result.status, Status::kCannotCreate);
  ASSERT_FALSE(result.reason.empty());
  EXPECT_NE(result.reason.back(), '.') << result.reason;
  EXPECT_TRUE(NamesIn(tree.Root()).empty());
}

TEST(ReplaceFileContentsWin32, AReadOnlyFileIsRefusedAndStaysWhole) {
  WinTree tree;
  tree.File("locked.txt", "keep me\r\n");
  tree.SetAttributes("locked.txt", FILE_ATTRIBUTE_READONLY);
  {
    const testing::Handle probe(::CreateFileA(tree.Path("locked.txt").c_str(), GENERIC_WRITE,
                                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    // Wine keeps the flag as Unix permissions, which do not bind root.
    if (probe.Valid()) GTEST_SKIP() << "this system lets the read-only file be written";
  }
  const FileWriteResult result = platform::ReplaceFileContents(tree.Path("locked.txt"), "x");
  EXPECT_EQ(result.status, Status::kCannotCreate);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_EQ(ReadAll(tree.Path("locked.txt")), "keep me\r\n");
  EXPECT_THAT(NamesIn(tree.Root()), ::testing::ElementsAre("locked.txt"));
}

TEST(RegionalDateTimeTextWin32, TheTimeFollowsTheDateUnlessItIsMidnight) {
  const CalendarTime midnight{2024, 3, 5, 0, 0, 0, 0};
  const CalendarTime afternoon{2024, 3, 5, 14, 7, 9, 0};
  const std::string date = platform::RegionalDateTimeText(midnight);
  const std::string both = platform::RegionalDateTimeText(afternoon);
  ASSERT_FALSE(date.empty());
  EXPECT_THAT(date, ::testing::HasSubstr("2024"));
  ASSERT_GT(both.size(), date.size() + 1);
  EXPECT_EQ(both.substr(0, date.size() + 1), date + " ");
  EXPECT_THAT(both.substr(date.size() + 1), ::testing::HasSubstr("07"));
}

}  // namespace
}  // namespace tarnwick
