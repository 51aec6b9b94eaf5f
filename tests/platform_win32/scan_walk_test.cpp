// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden-entry walk over a real tree whose entries were hidden with
// SetFileAttributesA: the rows it makes, with Windows paths, kinds, sizes,
// row images and the local last-write time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/scan.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_time.h"
#include "support/recording_hooks.h"
#include "win_tree.h"

namespace tarnwick {
namespace {

using testing::WinTree;

struct ExpectedRow {
  EntryKind kind;
  std::uint64_t size;
  int image;
};

std::map<std::string, ExpectedRow> RowsByPath(const std::vector<ResultRow>& rows) {
  std::map<std::string, ExpectedRow> byPath;
  for (const ResultRow& row : rows) {
    EXPECT_EQ(byPath.count(row.path), 0u) << "listed twice: " << row.path;
    byPath[row.path] = {row.kind, row.size, row.imageIndex};
  }
  return byPath;
}

std::vector<std::string> Paths(const std::vector<ResultRow>& rows) {
  std::vector<std::string> paths;
  for (const ResultRow& row : rows) paths.push_back(row.path);
  return paths;
}

bool operator==(const ExpectedRow& a, const ExpectedRow& b) {
  return a.kind == b.kind && a.size == b.size && a.image == b.image;
}

void PrintTo(const ExpectedRow& row, std::ostream* out) {
  *out << "{kind " << int(row.kind) << ", size " << row.size << ", image " << row.image << "}";
}

class ScanWalk : public ::testing::Test {
 protected:
  std::vector<ResultRow> Scan(ScanFilters filters = {}) {
    hooks.filters = filters;
    Scanner scanner(fs, time, hooks);
    scanner.Start();
    scanner.RecursiveScan(tree.Root());
    return hooks.rows;
  }

  testing::RecordingHooks hooks;

  WinTree tree;
  win32::Win32FileSystem fs;
  win32::Win32TimeServices time;
};

TEST_F(ScanWalk, ListsEveryHiddenEntryAtAnyDepthWithItsKindSizeAndImage) {
  tree.File("visible.txt", "seen");
  tree.File("hidden.txt", "hello");
  tree.SetAttributes("hidden.txt", FILE_ATTRIBUTE_HIDDEN);
  tree.File("setup.exe", "MZ..");
  tree.SetAttributes("setup.exe", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  tree.File("helper.DLL", "abc");
  tree.SetAttributes("helper.DLL", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
  tree.File("onlysystem.sys", "x");
  tree.SetAttributes("onlysystem.sys", FILE_ATTRIBUTE_SYSTEM);
  tree.File("Secret/inner.txt", "inner!");
  tree.File("Secret/plain.txt", "x");
  tree.SetAttributes("Secret/inner.txt", FILE_ATTRIBUTE_HIDDEN);
  tree.SetAttributes("Secret", FILE_ATTRIBUTE_HIDDEN);
  tree.Dir("SysDir");
  tree.SetAttributes("SysDir", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  tree.File("folder/deeper/deep.bin", "1234567");
  tree.SetAttributes("folder/deeper/deep.bin", FILE_ATTRIBUTE_HIDDEN);

  const std::map<std::string, ExpectedRow> expected = {
      {tree.Path("hidden.txt"), {EntryKind::kHiddenFile, 5, kImagePlain}},
      {tree.Path("setup.exe"), {EntryKind::kSystem, 4, kImageExecutable}},
      {tree.Path("helper.DLL"), {EntryKind::kHiddenFile, 3, kImageLibrary}},
      {tree.Path("Secret"), {EntryKind::kDirectory, 0, kImagePlain}},
      {tree.Path("Secret\\inner.txt"), {EntryKind::kHiddenFile, 6, kImagePlain}},
      {tree.Path("SysDir"), {EntryKind::kSystem, 0, kImagePlain}},
      {tree.Path("folder\\deeper\\deep.bin"), {EntryKind::kHiddenFile, 7, kImagePlain}},
  };
  EXPECT_EQ(RowsByPath(Scan()), expected);
}

TEST_F(ScanWalk, TheModifiedColumnIsTheLocalLastWriteTime) {
  tree.File("stamped.txt", "x");
  tree.SetAttributes("stamped.txt", FILE_ATTRIBUTE_HIDDEN);
  tree.SetLocalMtime("stamped.txt", 2024, 3, 5, 14, 7, 9);
  const auto rows = Scan();
  ASSERT_THAT(Paths(rows), ::testing::ElementsAre(tree.Path("stamped.txt")));
  const DateTimeSeparators s = time.Separators();
  const std::string expected =
      std::string("03") + s.date + "05" + s.date + "2024 02" + s.time + "07 09 pm";
  EXPECT_EQ(rows[0].modifiedText, expected);
  EXPECT_TRUE(rows[0].identity.known);
  EXPECT_EQ(rows[0].identity, fs.FindEntry(tree.Path("stamped.txt"))->identity);
}

TEST_F(ScanWalk, LeavingOutHiddenDirectoriesStillWalksInsideThem) {
  tree.File("Secret/inner.txt", "x");
  tree.SetAttributes("Secret/inner.txt", FILE_ATTRIBUTE_HIDDEN);
  tree.SetAttributes("Secret", FILE_ATTRIBUTE_HIDDEN);
  ScanFilters filters;
  filters.excludeDirectories = true;
  EXPECT_THAT(Paths(Scan(filters)), ::testing::ElementsAre(tree.Path("Secret\\inner.txt")));
}

// A folder opened by another program that shares nothing: FindFirstFileW in
// it fails with a sharing violation, as in a folder the user may not read.
testing::Handle HoldFolder(const std::string& path) {
  return testing::Handle(::CreateFileW(win32::WidePath(path).c_str(), GENERIC_READ, 0, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

TEST_F(ScanWalk, AFolderThatCannotBeListedIsToldWithTheSystemsReasonAndTheWalkGoesOn) {
  tree.File("Open/seen.txt", "x");
  tree.SetAttributes("Open/seen.txt", FILE_ATTRIBUTE_HIDDEN);
  tree.File("Locked/unseen.txt", "x");
  tree.SetAttributes("Locked/unseen.txt", FILE_ATTRIBUTE_HIDDEN);
  const auto held = HoldFolder(tree.Path("Locked"));
  ASSERT_TRUE(held.Valid());
  EXPECT_THAT(Paths(Scan()), ::testing::ElementsAre(tree.Path("Open\\seen.txt")));
  ASSERT_EQ(hooks.problems.size(), 1u);
  EXPECT_EQ(hooks.problems[0].kind, ScanProblem::Kind::kFolderNotListed);
  EXPECT_EQ(hooks.problems[0].path, tree.Path("Locked"));
  EXPECT_EQ(hooks.problems[0].error.code, ERROR_SHARING_VIOLATION);
  EXPECT_FALSE(hooks.problems[0].error.text.empty());
}

TEST_F(ScanWalk, AStartingFolderThatCannotBeListedIsTold) {
  tree.File("Locked/unseen.txt", "x");
  tree.SetAttributes("Locked/unseen.txt", FILE_ATTRIBUTE_HIDDEN);
  const auto held = HoldFolder(tree.Path("Locked"));
  ASSERT_TRUE(held.Valid());
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  scanner.RecursiveScan(tree.Path("Locked"));
  EXPECT_TRUE(hooks.rows.empty());
  ASSERT_EQ(hooks.problems.size(), 1u);
  EXPECT_EQ(hooks.problems[0].path, tree.Path("Locked"));
  EXPECT_EQ(hooks.problems[0].error.code, ERROR_SHARING_VIOLATION);
}

TEST_F(ScanWalk, AFolderThatVanishesBeforeItIsEnteredIsNoProblem) {
  tree.File("Going/gone.txt", "x");
  hooks.onEvents = [&](int) { testing::RemoveTree(tree.Path("Going")); };
  Scan();
  EXPECT_TRUE(hooks.problems.empty());
}

// Several readers hand out what one does: the same rows in the same order,
// the same counters and the same reports.
TEST_F(ScanWalk, SeveralReadersHandOutTheRowsCountersAndReportsOfOne) {
  const DWORD H = FILE_ATTRIBUTE_HIDDEN, S = FILE_ATTRIBUTE_SYSTEM;
  const DWORD kinds[] = {0, H, H | S, 0, S, H};
  std::string deep;
  for (int level = 0; level < 8; ++level) {
    deep += (level ? "\\" : "") + std::string("Level") + std::to_string(level);
    tree.File(deep + "\\file.txt", "x");
    tree.SetAttributes(deep + "\\file.txt", kinds[level % 6]);
    if (level % 3 == 1) tree.SetAttributes(deep, H);
  }
  for (int folder = 0; folder < 12; ++folder) {
    const std::string wide = "Wide" + std::to_string(folder);
    for (int i = 0; i < 25; ++i) {
      const std::string name = wide + "\\f" + std::to_string(i) + (i % 4 ? ".txt" : ".exe");
      tree.File(name, std::string(static_cast<std::size_t>(i), 'x'));
      tree.SetAttributes(name, kinds[(folder + i) % 6]);
    }
    if (folder % 4 == 0) tree.SetAttributes(wide, H | S);
  }
  tree.File("Wide5\\Locked\\unseen.txt", "x");
  const auto held = HoldFolder(tree.Path("Wide5\\Locked"));
  ASSERT_TRUE(held.Valid());

  struct Walk {
    std::vector<ResultRow> rows;
    std::vector<ScanProblem> problems;
    ScanCounters counters;
  };
  const auto walk = [&](unsigned readers) {
    testing::RecordingHooks recorded;
    Scanner scanner(fs, time, recorded);
    scanner.SetReaders(readers);
    scanner.Start();
    scanner.RecursiveScan(tree.Root());
    return Walk{recorded.rows, recorded.problems, scanner.Counters()};
  };
  const Walk one = walk(1);
  ASSERT_GT(one.rows.size(), 100u);
  ASSERT_EQ(one.problems.size(), 1u);
  for (const unsigned readers : {2u, 4u}) {
    for (int repeat = 0; repeat < 3; ++repeat) {
      SCOPED_TRACE(::testing::Message() << readers << " readers, run " << repeat);
      const Walk several = walk(readers);
      EXPECT_EQ(Paths(several.rows), Paths(one.rows));
      EXPECT_EQ(RowsByPath(several.rows), RowsByPath(one.rows));
      ASSERT_EQ(several.problems.size(), 1u);
      EXPECT_EQ(several.problems[0].path, one.problems[0].path);
      EXPECT_EQ(several.problems[0].error.code, one.problems[0].error.code);
      EXPECT_EQ(several.counters.scanned, one.counters.scanned);
      EXPECT_EQ(several.counters.hidden, one.counters.hidden);
      EXPECT_EQ(several.counters.system, one.counters.system);
      EXPECT_EQ(several.counters.directories, one.counters.directories);
    }
  }
}

}  // namespace
}  // namespace tarnwick
