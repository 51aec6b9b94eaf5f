// SPDX-License-Identifier: GPL-3.0-or-later
// A Restore through the Win32 backend and its undo: the decoys and payloads
// renamed into a hidden quarantine through the handles held, a hidden folder
// unhidden, names in several scripts; the undo puts back every name, content
// and attribute word and removes the quarantine. A link in place of the
// quarantine, a name taken and another volume move nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/recorded_restore.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "win_tree.h"
#include "support/memory_journal.h"

namespace tarnwick {
namespace {

using testing::FolderLink;
using testing::MemoryJournal;
using testing::WinTree;

constexpr DWORD kH = FILE_ATTRIBUTE_HIDDEN, kS = FILE_ATTRIBUTE_SYSTEM, kA = FILE_ATTRIBUTE_ARCHIVE,
                kD = FILE_ATTRIBUTE_DIRECTORY;

constexpr char kMoment[] = "2026-12-18 09.00.00";
const std::string kQuarantine = std::string(kQuarantineFolderName) + "/" + kMoment;

// One entry as the volume keeps it.
struct Kept {
  DWORD attributes;
  std::string content;  // of a file
  FileTime lastWriteTime;
  friend bool operator==(const Kept&, const Kept&) = default;
};

// Every entry below `folder`, by its path relative to `base`.
void Snapshot(win32::Win32FileSystem& fs, const std::string& base, const std::string& relative,
              std::map<std::string, Kept>& into) {
  const std::string folder = relative.empty() ? base : base + "\\" + relative;
  for (const std::string& name : testing::FolderNames(folder)) {
    const std::string path = folder + "\\" + name;
    const std::string below = relative.empty() ? name : relative + "\\" + name;
    const DWORD attrs = ::GetFileAttributesW(win32::WidePath(path).c_str());
    if (attrs & kD) {
      // A folder's write time follows what is made and removed in it.
      into[below] = {attrs, {}, 0};
      Snapshot(fs, base, below, into);
    } else {
      const auto details = fs.FindEntry(path);
      into[below] = {attrs, testing::ReadAll(path), details ? details->lastWriteTime : 0};
    }
  }
}

class RestoreWin32 : public ::testing::Test {
 protected:
  std::map<std::string, Kept> Volume() {
    std::map<std::string, Kept> kept;
    Snapshot(fs, tree.Root(), "", kept);
    return kept;
  }

  RestorePlan Plan() const {
    RestorePlan plan;
    plan.root = tree.Root();
    plan.quarantineFolder = tree.Path(std::string(kQuarantineFolderName));
    plan.quarantineName = kMoment;
    return plan;
  }

  void AddLine(RestorePlan& plan, const std::string& relative, RestoreStep step) {
    const auto details = fs.FindEntry(tree.Path(relative));
    ASSERT_TRUE(details && details->identity.known) << relative;
    RestorePlanLine line;
    line.path = tree.Path(relative);
    line.identity = details->identity;
    line.step = step;
    line.ticked = true;
    line.isDirectory = (tree.Attributes(relative) & kD) != 0;
    plan.lines.push_back(line);
  }

  WinTree tree;
  win32::Win32FileSystem fs;
};

TEST_F(RestoreWin32, DecoysGoToAHiddenQuarantineAndTheUndoPutsEverythingBack) {
  const std::string payloadFolder = "\xe8\xb3\x87\xe6\x96\x99";  // 資料
  // What the virus left: a decoy shortcut at the root, a payload hidden in a
  // folder, a hidden payload folder with a script in it.
  const std::vector<std::string> moves = {
      "R\xc3\xa9sum\xc3\xa9 \xc3\xa9t\xc3\xa9.lnk",                        // Résumé été.lnk
      payloadFolder + "/\xd9\x88\xd8\xab\xd9\x8a\xd9\x82\xd8\xa9.exe",     // 資料/وثيقة.exe
      "\xce\xb1\xcf\x85\xcf\x84\xcf\x8c\xce\xbc\xce\xb1\xcf\x84\xce\xbf",  // αυτόματο
  };
  // The user's folder, hidden by the virus, with a file inside it.
  const std::string userFolder =
      "\xd0\x94\xd0\xbe\xd0\xba\xd1\x83\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd1\x8b";
  tree.File(moves[0], "shortcut to the payload");
  tree.File(moves[1], "MZ payload");
  tree.File(moves[2] + "/run.vbs", "script");
  tree.File(userFolder + "/\xe5\x86\x99\xe7\x9c\x9f 2026.jpg",
            "the user's photo");  // 写真 2026.jpg
  tree.SetAttributes(moves[1], kH | kS | kA);
  tree.SetAttributes(moves[2], kH | kS | kD);
  tree.SetAttributes(userFolder, kH | kS | kD);
  const std::map<std::string, Kept> before = Volume();

  RestorePlan plan = Plan();
  for (const std::string& move : moves) AddLine(plan, move, RestoreStep::kQuarantine);
  AddLine(plan, userFolder, RestoreStep::kUnhide);
  MemoryJournal journal;
  const RecordedRestore done = RestoreRecorded(fs, plan, journal);
  for (const RestoreLineResult& line : done.lines) EXPECT_TRUE(line.done) << line.why;
  EXPECT_EQ(done.moved, 3);
  EXPECT_EQ(done.unhidden, 1);
  EXPECT_EQ(done.failed, 0);
  EXPECT_TRUE(done.journalKept);

  // Moved with their contents and attribute words, renamed; the quarantine hidden.
  const std::map<std::string, Kept> after = Volume();
  const auto relative = [&](const std::string& path) {
    return tree.Path(path).substr(tree.Root().size() + 1);
  };
  for (const std::string& move : moves) {
    const std::string to = kQuarantine + "/" + move + ".quarantined";
    EXPECT_FALSE(tree.Exists(move)) << move;
    ASSERT_TRUE(tree.Exists(to)) << to;
    EXPECT_EQ(after.at(relative(to)), before.at(relative(move))) << to;
  }
  EXPECT_EQ(after.at(relative(kQuarantine + "/" + moves[2] + ".quarantined/run.vbs")),
            before.at(relative(moves[2] + "/run.vbs")));
  EXPECT_EQ(tree.Attributes(std::string(kQuarantineFolderName)) & (kH | kD), kH | kD);
  EXPECT_EQ(tree.Attributes(userFolder) & (kH | kS), kS);
  EXPECT_TRUE(tree.Exists(payloadFolder));

  const JournalParse parsed = ParseJournal(journal.text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  EXPECT_EQ(parsed.journal->entries.size(), 4u);
  // The quarantine, this Restore's folder in it, and the payload's folder there.
  EXPECT_EQ(parsed.journal->folders.size(), 3u);
  for (const UndoResult& r : UndoUnhide(fs, *parsed.journal)) {
    EXPECT_EQ(r.outcome, UndoOutcome::kRestored) << r.path;
  }
  EXPECT_EQ(Volume(), before);
}

TEST_F(RestoreWin32, TheUndoNeverMovesAnEntryOverANewcomerWithItsName) {
  tree.File("decoy.lnk", "decoy");
  RestorePlan plan = Plan();
  AddLine(plan, "decoy.lnk", RestoreStep::kQuarantine);
  MemoryJournal journal;
  ASSERT_EQ(RestoreRecorded(fs, plan, journal).moved, 1);
  tree.File("decoy.lnk", "the user's new file");

  const JournalParse parsed = ParseJournal(journal.text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  const std::vector<UndoResult> undone = UndoUnhide(fs, *parsed.journal);
  ASSERT_EQ(undone.size(), 1u);
  EXPECT_EQ(undone[0].outcome, UndoOutcome::kNameTaken);
  EXPECT_EQ(testing::ReadAll(tree.Path("decoy.lnk")), "the user's new file");
  EXPECT_EQ(testing::ReadAll(tree.Path(kQuarantine + "/decoy.lnk.quarantined")), "decoy");
}

// Links to a folder outside the tree, removed after the test.
class RestoreWin32Links : public RestoreWin32 {
 protected:
  void SetUp() override { tree.Dir("Outside"); }
  void TearDown() override {
    for (const auto& [link, kind] : links_) testing::RemoveFolderLink(link, kind);
  }
  FolderLink Link(const std::string& relative) {
    const FolderLink kind = testing::MakeFolderLink(tree.Path(relative), tree.Path("Outside"));
    if (kind != FolderLink::kNone) links_.emplace_back(tree.Path(relative), kind);
    return kind;
  }

 private:
  std::vector<std::pair<std::string, FolderLink>> links_;
};

TEST_F(RestoreWin32Links, ALinkInPlaceOfTheQuarantineIsRefusedAndNothingMoves) {
  tree.File("decoy.lnk", "x");
  if (Link(std::string(kQuarantineFolderName)) == FolderLink::kNone) {
    GTEST_SKIP() << "this system makes no links to folders";
  }
  SystemError why;
  const auto root = fs.OpenFolderForAction(tree.Root(), why);
  ASSERT_TRUE(root) << why.text;
  const MadeFolder made = root->MakeFolder(kQuarantineFolderName, true, true);
  EXPECT_TRUE(made.taken);
  EXPECT_FALSE(made.made);
  EXPECT_EQ(made.folder, nullptr);

  RestorePlan plan = Plan();
  AddLine(plan, "decoy.lnk", RestoreStep::kQuarantine);
  MemoryJournal journal;
  const RecordedRestore done = RestoreRecorded(fs, plan, journal);
  EXPECT_EQ(done.moved, 0);
  EXPECT_EQ(done.failed, 1);
  EXPECT_TRUE(tree.Exists("decoy.lnk"));
  EXPECT_TRUE(testing::FolderNames(tree.Path("Outside")).empty());
}

TEST_F(RestoreWin32Links, AFolderHeldThatLeftItsPathTakesNothingAndNeitherDoesALinkThere) {
  tree.File("decoy.lnk", "decoy");
  tree.Dir("Quarantine");
  SystemError why;
  const auto held = fs.OpenFolderForAction(tree.Path("Quarantine"), why);
  ASSERT_TRUE(held) << why.text;
  // The folder goes elsewhere and a link to the outside takes its name.
  ASSERT_TRUE(::MoveFileW(win32::WidePath(tree.Path("Quarantine")).c_str(),
                          win32::WidePath(tree.Path("Elsewhere")).c_str()));
  if (Link("Quarantine") == FolderLink::kNone) {
    GTEST_SKIP() << "this system makes no links to folders";
  }
  const auto entry = fs.OpenForAction(tree.Path("decoy.lnk"), {});
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->MoveInto(*held, "decoy.lnk.quarantined", why));
  EXPECT_FALSE(held->MakeFolder("made", false, true).folder);
  EXPECT_EQ(testing::ReadAll(tree.Path("decoy.lnk")), "decoy");
  EXPECT_TRUE(testing::FolderNames(tree.Path("Elsewhere")).empty());
  EXPECT_TRUE(testing::FolderNames(tree.Path("Outside")).empty());
}

TEST_F(RestoreWin32Links, ALinkIsNoFolderToMoveInto) {
  if (Link("link") == FolderLink::kNone) {
    GTEST_SKIP() << "this system makes no links to folders";
  }
  SystemError why;
  EXPECT_EQ(fs.OpenFolderForAction(tree.Path("link"), why), nullptr);
  EXPECT_NE(why.code, 0);
}

TEST_F(RestoreWin32, AMoveNeverReplacesAnEntryAndAFileIsNoFolder) {
  tree.File("decoy.lnk", "decoy");
  tree.File("Into/decoy.lnk", "the user's own");
  tree.File("Into/file", "a file");
  SystemError why;
  const auto into = fs.OpenFolderForAction(tree.Path("Into"), why);
  ASSERT_TRUE(into) << why.text;
  const auto entry = fs.OpenForAction(tree.Path("decoy.lnk"), {});
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->MoveInto(*into, "decoy.lnk", why));
  EXPECT_EQ(why.code, ERROR_ALREADY_EXISTS) << why.text;
  EXPECT_EQ(testing::ReadAll(tree.Path("decoy.lnk")), "decoy");
  EXPECT_EQ(testing::ReadAll(tree.Path("Into/decoy.lnk")), "the user's own");

  // A name taken by a file: not made, and held only as a folder of its own.
  EXPECT_TRUE(into->MakeFolder("file", false, false).taken);
  EXPECT_TRUE(into->MakeFolder("file", false, true).taken);
  EXPECT_EQ(fs.OpenFolderForAction(tree.Path("Into/file"), why), nullptr);

  // Once moved, later actions reach the entry at its new place.
  ASSERT_TRUE(entry->MoveInto(*into, "moved.lnk", why)) << why.text;
  EXPECT_EQ(testing::ReadAll(tree.Path("Into/moved.lnk")), "decoy");
  EXPECT_TRUE(entry->WriteAttributes(entry->FoundAttributes() | kH));
  EXPECT_EQ(tree.Attributes("Into/moved.lnk") & kH, kH);
  EXPECT_TRUE(entry->DeleteFile());
  EXPECT_FALSE(tree.Exists("Into/moved.lnk"));
}

TEST_F(RestoreWin32, AnEntrySwappedBeforeItsMoveStaysAndSoDoesTheNewcomer) {
  tree.File("decoy.lnk", "decoy");
  tree.Dir("Into");
  SystemError why;
  const auto into = fs.OpenFolderForAction(tree.Path("Into"), why);
  ASSERT_TRUE(into) << why.text;
  const auto entry = fs.OpenForAction(tree.Path("decoy.lnk"), {});
  ASSERT_TRUE(entry);
  ASSERT_TRUE(::MoveFileW(win32::WidePath(tree.Path("decoy.lnk")).c_str(),
                          win32::WidePath(tree.Path("held.lnk")).c_str()));
  tree.File("decoy.lnk", "the newcomer");
  EXPECT_FALSE(entry->MoveInto(*into, "decoy.lnk.quarantined", why));
  EXPECT_TRUE(testing::FolderNames(tree.Path("Into")).empty());
  EXPECT_EQ(testing::ReadAll(tree.Path("decoy.lnk")), "the newcomer");
  EXPECT_EQ(testing::ReadAll(tree.Path("held.lnk")), "decoy");
}

TEST_F(RestoreWin32, AFolderIsMadeAndHeldAtADrivesRoot) {
  // Where the undo puts back what lay at the root of a stick ("E:\\").
  const std::string drive = tree.Root().substr(0, 3);
  ASSERT_EQ(drive.substr(1), ":\\");
  SystemError why;
  const auto root = fs.OpenFolderForAction(drive, why);
  ASSERT_TRUE(root) << why.text;
  const std::string name = tree.Root().substr(tree.Root().find_last_of('\\') + 1) + "-at-root";
  MadeFolder made = root->MakeFolder(name, false, false);
  if (!made.folder && made.why.code == ERROR_ACCESS_DENIED) {
    GTEST_SKIP() << "the drive's root is not writable here";
  }
  ASSERT_TRUE(made.folder) << made.why.text;
  EXPECT_TRUE(made.made);
  made.folder.reset();
  const MadeFolder again = root->MakeFolder(name, false, true);
  EXPECT_TRUE(again.folder && !again.made) << again.why.text;
  EXPECT_TRUE(::RemoveDirectoryW(win32::WidePath(drive + name).c_str()));
}

TEST_F(RestoreWin32, NothingMovesToAnotherVolume) {
  // Wine's drive Z: is the Linux root, a volume of its own beside the temp folder's.
  if (::GetFileAttributesW(L"Z:\\tmp") == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "no second volume here";
  }
  testing::TempTree other("Z:\\tmp");
  tree.File("decoy.lnk", "x");
  SystemError why;
  const auto there = fs.OpenFolderForAction(other.Root(), why);
  const auto here = fs.OpenFolderForAction(tree.Root(), why);
  if (!there || !here || there->Identity().device == here->Identity().device) {
    GTEST_SKIP() << "no second volume here";
  }
  const auto entry = fs.OpenForAction(tree.Path("decoy.lnk"), {});
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->MoveInto(*there, "decoy.lnk", why));
  EXPECT_EQ(why.code, ERROR_NOT_SAME_DEVICE) << why.text;
  EXPECT_TRUE(tree.Exists("decoy.lnk"));
  EXPECT_TRUE(testing::FolderNames(other.Root()).empty());
}

}  // namespace
}  // namespace tarnwick
