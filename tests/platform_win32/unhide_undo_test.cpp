// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of an Unhide through the Win32 backend: the journal in a real folder,
// every attribute word put back exactly, entries changed or replaced since
// left alone, and the state folder under %LOCALAPPDATA%.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/recorded_unhide.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "platform/unhide_journal_file.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "win_tree.h"

namespace tarnwick {
namespace {

using testing::WinTree;

constexpr DWORD kR = FILE_ATTRIBUTE_READONLY, kH = FILE_ATTRIBUTE_HIDDEN,
                kS = FILE_ATTRIBUTE_SYSTEM, kA = FILE_ATTRIBUTE_ARCHIVE;

class UnhideUndoWin32 : public ::testing::Test {
 protected:
  UnhideJournal UnhideAll(const std::vector<std::string>& names) {
    std::vector<UnhideTarget> targets;
    for (const std::string& name : names) {
      const auto details = fs.FindEntry(tree.Path(name));
      EXPECT_TRUE(details) << name;
      targets.push_back({tree.Path(name), details ? details->identity : FileIdentity{}});
    }
    std::string error;
    const auto writer = platform::BeginUnhideJournal(journalPath, error);
    EXPECT_TRUE(writer) << error;
    const RecordedUnhide done = UnhideRecorded(fs, targets, writer.get());
    EXPECT_TRUE(done.journalKept);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(done.unhidden[i]) << names[i];
    const platform::JournalFileText file = platform::ReadUnhideJournal(journalPath);
    const JournalParse parsed = ParseJournal(file.text);
    EXPECT_TRUE(parsed.journal) << parsed.error << file.error;
    return parsed.journal.value_or(UnhideJournal{});
  }

  WinTree tree;
  std::string journalPath = tree.Path("state\\tarnwick\\last-unhide.journal");
  win32::Win32FileSystem fs;
};

TEST_F(UnhideUndoWin32, UndoPutsBackTheWholeAttributeWord) {
  const struct Case {
    const char* name;
    DWORD before;
    bool directory;
  } cases[] = {
      {"hidden.txt", kH | kA, false},
      {"hidden-readonly.txt", kH | kR | kA, false},
      {"hidden-system.sys", kH | kS, false},
      {"Folder", kH | kS, true},
      {"caf\xc3\xa9 \xe6\x97\xa5.txt", kH, false},
  };
  std::vector<std::string> names;
  // The words as the system keeps them (Wine, for one, adds archive to every file).
  std::vector<DWORD> before;
  for (const Case& c : cases) {
    if (c.directory) {
      tree.Dir(c.name);
    } else {
      tree.File(c.name, "x");
    }
    tree.SetAttributes(c.name, c.before);
    names.push_back(c.name);
    before.push_back(tree.Attributes(c.name));
    EXPECT_EQ(before.back() & c.before, c.before) << c.name;
  }
  const UnhideJournal journal = UnhideAll(names);
  ASSERT_EQ(journal.entries.size(), names.size());
  for (const Case& c : cases) EXPECT_EQ(tree.Attributes(c.name) & kH, 0u) << c.name;
  for (const UndoResult& r : UndoUnhide(fs, journal)) {
    EXPECT_EQ(r.outcome, UndoOutcome::kRestored) << r.path;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(tree.Attributes(names[i]), before[i]) << names[i];
  }
}

TEST_F(UnhideUndoWin32, EntriesChangedOrReplacedSinceAreSkipped) {
  for (const char* name : {"kept.txt", "changed.txt", "replaced.txt", "removed.txt"}) {
    tree.File(name, "x");
    tree.SetAttributes(name, kH | kA);
  }
  const UnhideJournal journal =
      UnhideAll({"kept.txt", "changed.txt", "replaced.txt", "removed.txt"});
  tree.SetAttributes("changed.txt", kS | kA);
  tree.File("new.txt", "y");
  tree.SetAttributes("new.txt", kA);
  ASSERT_TRUE(::MoveFileExW(win32::WidePath(tree.Path("new.txt")).c_str(),
                            win32::WidePath(tree.Path("replaced.txt")).c_str(),
                            MOVEFILE_REPLACE_EXISTING));
  tree.SetAttributes("removed.txt", kA);
  ASSERT_TRUE(::DeleteFileW(win32::WidePath(tree.Path("removed.txt")).c_str()));
  std::map<std::string, UndoOutcome> outcomes;
  for (const UndoResult& r : UndoUnhide(fs, journal)) outcomes[r.path] = r.outcome;
  EXPECT_EQ(outcomes.at(tree.Path("kept.txt")), UndoOutcome::kRestored);
  EXPECT_EQ(outcomes.at(tree.Path("changed.txt")), UndoOutcome::kChanged);
  EXPECT_EQ(outcomes.at(tree.Path("replaced.txt")), UndoOutcome::kGone);
  EXPECT_EQ(outcomes.at(tree.Path("removed.txt")), UndoOutcome::kGone);
  EXPECT_EQ(tree.Attributes("kept.txt"), kH | kA);
  EXPECT_EQ(tree.Attributes("changed.txt"), kS | kA);
  EXPECT_EQ(tree.Attributes("replaced.txt"), kA);
}

TEST_F(UnhideUndoWin32, AnUndoRemovesOnlyTheJournalItRead) {
  tree.File("first", "data");
  tree.SetAttributes("first", kH);
  tree.File("second", "data");
  tree.SetAttributes("second", kH);
  UnhideAll({"first"});
  const platform::JournalFileText read = platform::ReadUnhideJournal(journalPath);
  ASSERT_EQ(read.status, platform::JournalFileText::Status::kRead) << read.error;
  EXPECT_TRUE(read.identity.known);
  // Another Unhide begins its journal while the undo runs: it stays.
  UnhideAll({"second"});
  EXPECT_TRUE(platform::RemoveUnhideJournal(journalPath, read));
  const JournalParse newer = ParseJournal(platform::ReadUnhideJournal(journalPath).text);
  ASSERT_TRUE(newer.journal) << newer.error;
  ASSERT_EQ(newer.journal->entries.size(), 1u);
  EXPECT_EQ(newer.journal->entries[0].path, tree.Path("second"));
  // The journal read is removed.
  EXPECT_TRUE(platform::RemoveUnhideJournal(journalPath, platform::ReadUnhideJournal(journalPath)));
  EXPECT_EQ(platform::ReadUnhideJournal(journalPath).status,
            platform::JournalFileText::Status::kNone);
}

TEST_F(UnhideUndoWin32, TheStateFolderIsUnderLocalAppData) {
  wchar_t saved[32768];
  const DWORD length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", saved, 32768);
  ASSERT_TRUE(::SetEnvironmentVariableW(L"LOCALAPPDATA", L"C:\\Users\\anna\\AppData\\Local\\"));
  EXPECT_EQ(platform::StateFolder(), "C:\\Users\\anna\\AppData\\Local\\tarnwick");
  EXPECT_EQ(platform::UnhideJournalPath(),
            "C:\\Users\\anna\\AppData\\Local\\tarnwick\\last-unhide.journal");
  ::SetEnvironmentVariableW(L"LOCALAPPDATA", length > 0 ? saved : nullptr);
  // Without the variable, the shell's folder of the same name.
  ::SetEnvironmentVariableW(L"LOCALAPPDATA", nullptr);
  const std::string folder = platform::StateFolder();
  EXPECT_TRUE(folder.ends_with("\\tarnwick")) << folder;
  ::SetEnvironmentVariableW(L"LOCALAPPDATA", length > 0 ? saved : nullptr);
}

}  // namespace
}  // namespace tarnwick
