// SPDX-License-Identifier: GPL-3.0-or-later
// Unhide and delete of result rows through the Win32 backend, and the
// emptying of directories in its two passes, on real Windows semantics:
// read-only is refused by DeleteFileA, an open file cannot go, a junction is
// removed as a link and never entered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/entry_actions.h"
#include "core/scan.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_time.h"
#include "support/forwarding_file_system.h"
#include "support/recording_hooks.h"
#include "win_tree.h"
// After <windows.h>:
#include <winioctl.h>

namespace tarnwick {
namespace {

using testing::WinTree;

// These tests set attribute bits on real files and folders, call UnhideEntry, DeleteEntry or the
// two emptying passes, and read back what is left on disk. Success and failure are both checked by
// the state they leave, because a refused delete may still have changed bits or removed part of a
// tree. Some tests hold a file open to force a failure, and the junction tests build a real
// reparse point, skipping where the system makes none.
constexpr DWORD kR = FILE_ATTRIBUTE_READONLY, kH = FILE_ATTRIBUTE_HIDDEN,
                kS = FILE_ATTRIBUTE_SYSTEM, kA = FILE_ATTRIBUTE_ARCHIVE;

// The bits the actions deal in.
DWORD Bits(DWORD attrs) { return attrs & (kR | kH | kS | kA | FILE_ATTRIBUTE_DIRECTORY); }

// GoogleTest builds a new fixture for each test, so the tree and the file system object are not
// shared between tests.
class EntryActionsWin32 : public ::testing::Test {
 protected:
  WinTree tree;
  win32::Win32FileSystem fs;
};

TEST_F(EntryActionsWin32, UnhideTakesAwayTheHiddenBitAndNothingElse) {
  struct Case {
    const char* name;
    DWORD before;
    DWORD after;
  };
  // The expected value is the old one without kH: kH | kS | kR | kA becomes kS | kR | kA. An entry
  // that was not hidden counts as success and keeps its bits, while a missing one fails.
  const Case cases[] = {
      {"hidden.txt", kH | kA, kA},
      {"hidden-readonly.txt", kH | kR | kA, kR | kA},
      {"hidden-system.sys", kH | kS | kA, kS | kA},
      {"everything.dll", kH | kS | kR | kA, kS | kR | kA},
      {"not-hidden.txt", kS | kA, kS | kA},
  };
  for (const Case& c : cases) {
    tree.File(c.name, "x");
    tree.SetAttributes(c.name, c.before);
    EXPECT_TRUE(UnhideEntry(fs, tree.Path(c.name))) << c.name;
    EXPECT_EQ(Bits(tree.Attributes(c.name)), c.after) << c.name;
  }
  EXPECT_FALSE(UnhideEntry(fs, tree.Path("missing.txt")));
}

TEST_F(EntryActionsWin32, UnhidingADirectoryLeavesTheEntriesInsideAsTheyWere) {
  tree.File("Secret/inner.txt", "x");
  tree.SetAttributes("Secret/inner.txt", kH | kS);
  // The directory bit is not passed here, yet the check below expects it: Windows does not let an
  // attribute change turn a folder into a file.
  tree.SetAttributes("Secret", kH);
  EXPECT_TRUE(UnhideEntry(fs, tree.Path("Secret")));
  EXPECT_EQ(Bits(tree.Attributes("Secret")), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(Bits(tree.Attributes("Secret/inner.txt")) & (kH | kS), kH | kS);
}

TEST_F(EntryActionsWin32, AnEntryReplacedSinceTheScanIsLeftUntouched) {
  tree.File("row.txt", "scanned");
  tree.SetAttributes("row.txt", kH);
  const auto scanned = fs.FindEntry(tree.Path("row.txt"));
  ASSERT_TRUE(scanned && scanned->identity.known);
  // The scanned file moves away (so its number cannot be reused) and another takes its name.
  ASSERT_TRUE(::MoveFileA(tree.Path("row.txt").c_str(), tree.Path("moved.txt").c_str()));
  tree.File("row.txt", "newcomer");
  tree.SetAttributes("row.txt", kH);
  // Both files are hidden and have had the same name, so only the identity taken at the scan can
  // tell them apart.
  EXPECT_FALSE(UnhideEntry(fs, tree.Path("row.txt"), scanned->identity));
  EXPECT_FALSE(DeleteEntry(fs, tree.Path("row.txt"), scanned->identity));
  EXPECT_EQ(Bits(tree.Attributes("row.txt")) & kH, kH);
  // The moved file is the scanned one: under its new name it is found as itself.
  EXPECT_EQ(fs.FindEntry(tree.Path("moved.txt"))->identity, scanned->identity);
  // Success with the same identity shows that the refusals above came from the mismatch and not
  // from an unusable identity.
  EXPECT_TRUE(UnhideEntry(fs, tree.Path("moved.txt"), scanned->identity));
}

TEST_F(EntryActionsWin32, DeleteRemovesHiddenReadOnlyAndSystemFiles) {
  const DWORD kinds[] = {kH, kH | kR, kH | kS, kH | kS | kR};
  for (const DWORD attrs : kinds) {
    // The attribute value makes each name distinct: kH alone gives "file-2.txt", and kH | kS | kR
    // gives "file-7.txt".
    const std::string name = "file-" + std::to_string(attrs) + ".txt";
    tree.File(name, "x");
    tree.SetAttributes(name, attrs);
    EXPECT_TRUE(DeleteEntry(fs, tree.Path(name))) << name;
    EXPECT_FALSE(tree.Exists(name)) << name;
  }
}

TEST_F(EntryActionsWin32, AReadOnlyFileThatCannotGoStaysWithoutItsReadOnlyBit) {
  tree.File("busy.txt", "x");
  tree.SetAttributes("busy.txt", kH | kR);
  {
    // The inner block ends the hold before the attributes are read back, and the delete has to run
    // inside it to fail.
    const auto held = testing::HoldExclusively(tree.Path("busy.txt"));
    ASSERT_TRUE(held.Valid());
    EXPECT_FALSE(DeleteEntry(fs, tree.Path("busy.txt")));
  }
  ASSERT_TRUE(tree.Exists("busy.txt"));
  // The read-only bit is gone because it has to be cleared before a delete can work, and a failed
  // delete does not put it back. The hidden bit survives.
  EXPECT_EQ(Bits(tree.Attributes("busy.txt")) & (kR | kH), kH);
}

TEST_F(EntryActionsWin32, DeletingADirectoryWithoutHiddenSubdirectoriesRemovesTheWholeTree) {
  tree.File("Victim/a.txt", "x");
  tree.File("Victim/sub/b.txt", "x");
  tree.File("Victim/sub/deeper/c.txt", "x");
  tree.SetAttributes("Victim/a.txt", kR | kH | kS);
  tree.SetAttributes("Victim/sub/b.txt", kR);
  tree.SetAttributes("Victim/sub/deeper/c.txt", kH);
  // Read-only alone does not protect a subfolder; only the hidden or system bit does. The hidden
  // bit on Victim does not protect it either, since it is the entry being deleted.
  tree.SetAttributes("Victim/sub/deeper", kR);
  tree.SetAttributes("Victim", kH | kR);
  EXPECT_TRUE(DeleteEntry(fs, tree.Path("Victim")));
  EXPECT_FALSE(tree.Exists("Victim"));
}

TEST_F(EntryActionsWin32, AHiddenOrSystemSubdirectoryStaysAndSoDoesEveryDirectoryAboveIt) {
  for (const DWORD attrs : {kH, kS}) {
    SCOPED_TRACE(attrs);
    tree.File("Victim/top.txt", "x");
    tree.File("Victim/plain/gone.txt", "x");
    tree.File("Victim/middle/Kept/kept.txt", "x");
    tree.File("Victim/middle/loose.txt", "x");
    tree.SetAttributes("Victim/middle/Kept", attrs);
    tree.SetAttributes("Victim", kH);
    // The delete fails as a whole but still removes what it can: top.txt, plain and loose.txt go.
    // Kept stays with its file, so middle and then Victim are not empty and cannot be removed.
    EXPECT_FALSE(DeleteEntry(fs, tree.Path("Victim")));
    EXPECT_FALSE(tree.Exists("Victim/top.txt"));
    EXPECT_FALSE(tree.Exists("Victim/plain"));
    EXPECT_FALSE(tree.Exists("Victim/middle/loose.txt"));
    EXPECT_TRUE(tree.Exists("Victim/middle/Kept/kept.txt"));
    // Each directory on the way down was given the plain directory bits.
    EXPECT_EQ(Bits(tree.Attributes("Victim/middle")), FILE_ATTRIBUTE_DIRECTORY);
    // Both rounds build the same paths, so the remains of the first must go before the second sets
    // up its own.
    testing::RemoveTree(tree.Path("Victim"));
  }
}

TEST_F(EntryActionsWin32, AFileThatCannotBeDeletedIsStrippedOfItsBitsAndStays) {
  tree.File("Folder/busy.txt", "x");
  tree.File("Folder/free.txt", "x");
  tree.SetAttributes("Folder/busy.txt", kR | kH);
  {
    const auto held = testing::HoldExclusively(tree.Path("Folder/busy.txt"));
    ASSERT_TRUE(held.Valid());
    // The first pass deletes files and the second removes the folders left empty. The hold spans
    // both, so busy.txt is still there when the second pass tries to remove Folder.
    testing::ClearDirectoryAt(fs, tree.Path("Folder"), true);
    EXPECT_FALSE(testing::RemoveDirectoryAt(fs, tree.Path("Folder")));
  }
  EXPECT_FALSE(tree.Exists("Folder/free.txt"));
  ASSERT_TRUE(tree.Exists("Folder/busy.txt"));
  // Emptying a folder clears the hidden bit too, unlike a direct DeleteEntry on a busy file, which
  // leaves it set.
  EXPECT_EQ(Bits(tree.Attributes("Folder/busy.txt")) & (kR | kH | kS), 0u);
}

TEST_F(EntryActionsWin32, EmptyingWithoutRecursionTakesOnlyTheFiles) {
  tree.File("Folder/a.txt", "x");
  tree.File("Folder/sub/b.txt", "x");
  tree.SetAttributes("Folder/a.txt", kH | kR);
  // With false, the pass stays at the top level: a.txt goes in spite of its hidden and read-only
  // bits, and nothing under sub is touched.
  testing::ClearDirectoryAt(fs, tree.Path("Folder"), false);
  EXPECT_FALSE(tree.Exists("Folder/a.txt"));
  EXPECT_TRUE(tree.Exists("Folder/sub/b.txt"));
}

// A junction at `link` to `target` (an absolute folder); false where the
// system cannot make one (Wine keeps no junctions).
bool MakeJunction(const std::string& link, const std::string& target) {
  if (!::CreateDirectoryA(link.c_str(), nullptr)) return false;
  // Backup semantics are required to open a directory at all, and the reparse flag makes the
  // handle refer to the link itself and not to a target.
  const testing::Handle handle(
      ::CreateFileA(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!handle.Valid()) return false;
  // The mount-point form of the reparse data: substitute name "\??\target", empty print name.
  std::wstring substitute = L"\\??\\";
  // Each byte becomes one wide character, which is right for ASCII paths. The cast through
  // unsigned char stops bytes above 127 from being sign-extended.
  for (const char c : target) substitute += static_cast<wchar_t>(static_cast<unsigned char>(c));
  const auto nameBytes = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
  // The layout must match what the system reads: an 8-byte header up to reserved, four WORDs, then
  // the names. Zero initialisation supplies the substitute offset, the empty print name and both
  // string terminators.
  struct {
    DWORD tag;
    WORD dataLength;
    WORD reserved;
    WORD substituteOffset, substituteLength, printOffset, printLength;
    wchar_t names[MAX_PATH * 2];
  } data{};
  data.tag = IO_REPARSE_TAG_MOUNT_POINT;
  data.substituteLength = nameBytes;
  // Offsets and lengths are in bytes, and the print name starts after the substitute's terminator.
  // For the target "C:\T" the substitute has 8 characters, so its length is 16 and this offset is
  // 18.
  data.printOffset = static_cast<WORD>(nameBytes + sizeof(wchar_t));
  substitute.copy(data.names, substitute.size());
  // Counts the four WORDs, the substitute name and two terminators, but not the 8-byte header,
  // which is added in the call below. For "C:\T" that is 8 + 16 + 4 = 28, and 36 bytes are passed.
  data.dataLength = static_cast<WORD>(4 * sizeof(WORD) + nameBytes + 2 * sizeof(wchar_t));
  DWORD returned = 0;
  const bool made = ::DeviceIoControl(handle.Get(), FSCTL_SET_REPARSE_POINT, &data,
                                      data.dataLength + 8u, nullptr, 0, &returned, nullptr);
  if (!made) ::RemoveDirectoryA(link.c_str());
  return made;
}

TEST_F(EntryActionsWin32, AJunctionIsRemovedAsALinkAndWhatItPointsToStays) {
  tree.File("Elsewhere/precious.txt", "keep me");
  tree.Dir("Victim");
  if (!MakeJunction(tree.Path("Victim\\link"), tree.Path("Elsewhere"))) {
    GTEST_SKIP() << "this system makes no junctions (Wine keeps none)";
  }
  tree.File("Victim/file.txt", "x");
  tree.SetAttributes("Victim", kH);
  // The junction is neither hidden nor system, so it does not keep Victim in place the way a
  // hidden subfolder would.
  EXPECT_TRUE(DeleteEntry(fs, tree.Path("Victim")));
  EXPECT_FALSE(tree.Exists("Victim"));
  EXPECT_TRUE(tree.Exists("Elsewhere/precious.txt"));
}

TEST_F(EntryActionsWin32, TheWalkListsAHiddenJunctionButDoesNotEnterIt) {
  tree.File("Elsewhere/hidden.txt", "x");
  tree.SetAttributes("Elsewhere/hidden.txt", kH);
  tree.Dir("Walked");
  if (!MakeJunction(tree.Path("Walked\\link"), tree.Path("Elsewhere"))) {
    GTEST_SKIP() << "this system makes no junctions (Wine keeps none)";
  }
  // The hidden bit goes on the junction itself, so that the walk has a reason to report it.
  ASSERT_TRUE(::SetFileAttributesA(tree.Path("Walked\\link").c_str(),
                                   kH | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
  win32::Win32TimeServices time;
  testing::RecordingHooks hooks;
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  scanner.RecursiveScan(tree.Path("Walked"));
  std::vector<std::string> paths;
  for (const ResultRow& row : hooks.rows) paths.push_back(row.path);
  // The list must match exactly: had the walk entered the junction, the hidden file in Elsewhere
  // would appear as a second row.
  EXPECT_THAT(paths, ::testing::ElementsAre(tree.Path("Walked\\link")));
}

}  // namespace
}  // namespace tarnwick
