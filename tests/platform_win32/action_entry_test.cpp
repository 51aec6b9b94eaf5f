// SPDX-License-Identifier: GPL-3.0-or-later
// Every action on a row goes through one handle on the entry that was
// scanned: the row's kind and name (any script, any length) make no
// difference, an entry that replaced the scanned one is refused untouched, a
// name taken by a newcomer meanwhile does not redirect the change, and a link
// to a folder outside is acted on as itself or not at all, never through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/entry_actions.h"
#include "core/scan.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_time.h"
#include "support/recording_hooks.h"
#include "win_tree.h"

namespace tarnwick {
namespace {

using testing::FolderLink;
using testing::WinTree;
using win32::WidePath;

constexpr DWORD kR = FILE_ATTRIBUTE_READONLY, kH = FILE_ATTRIBUTE_HIDDEN,
                kS = FILE_ATTRIBUTE_SYSTEM, kA = FILE_ATTRIBUTE_ARCHIVE,
                kD = FILE_ATTRIBUTE_DIRECTORY;

// The bits the actions deal in.
DWORD Bits(DWORD attrs) { return attrs & (kR | kH | kS | kA | kD); }

// Four folder levels of 70 letters: beyond MAX_PATH wherever the temp folder is.
const std::string kLong = std::string(70, 'p') + "/" + std::string(70, 'q') + "/" +
                          std::string(70, 'r') + "/" + std::string(70, 's');

class ActionEntryWin32 : public ::testing::Test {
 protected:
  // The rows of a scan of the whole tree, by path.
  std::map<std::string, ResultRow> Scan() {
    testing::RecordingHooks hooks;
    Scanner scanner(fs, time, hooks);
    scanner.Start();
    scanner.RecursiveScan(tree.Root());
    std::map<std::string, ResultRow> byPath;
    for (ResultRow& row : hooks.rows) byPath[row.path] = std::move(row);
    return byPath;
  }

  // Renames `from` to `to` (same folder), so that a newcomer can take its name.
  void Move(const std::string& from, const std::string& to) {
    ASSERT_TRUE(::MoveFileW(WidePath(tree.Path(from)).c_str(), WidePath(tree.Path(to)).c_str()));
  }

  WinTree tree;
  win32::Win32FileSystem fs;
  win32::Win32TimeServices time;
};

struct KindCase {
  const char* label;
  std::string relative;  // '/' between folders
  bool folder;           // a folder holding a read-only file and a subfolder
  DWORD bits;            // besides the directory bit
};

TEST_F(ActionEntryWin32, EveryKindOfRowIsUnhiddenThenDeletedByTheScannedIdentity) {
  const std::vector<KindCase> cases = {
      {"file, Greek name", "Ελληνικό αρχείο.txt", false, kH | kA},
      {"read-only file in a Japanese folder", "日本語/読み取り専用.txt", false, kH | kR | kA},
      {"folder, Latin-1 name", "Dossier caché àéîõü ÿ", true, kH},
      {"read-only system folder", "Système", true, kH | kS | kR},
      {"system file beyond MAX_PATH", kLong + "/tief versteckt.sys", false, kH | kS | kA},
      {"read-only Greek folder beyond MAX_PATH", kLong + "/Φάκελος", true, kH | kR},
  };
  // What the system kept of the bits set (Wine keeps no read-only bit on a
  // folder, and gives every file the archive bit).
  std::map<std::string, DWORD> stored;
  for (const KindCase& c : cases) {
    if (c.folder) {
      tree.File(c.relative + "/locked.txt", "x");
      tree.SetAttributes(c.relative + "/locked.txt", kR | kA);
      tree.File(c.relative + "/sub/inner.txt", "x");
    } else {
      tree.File(c.relative, "content");
    }
    tree.SetAttributes(c.relative, c.bits | (c.folder ? kD : 0));
    stored[c.relative] = Bits(tree.Attributes(c.relative));
    ASSERT_EQ(stored[c.relative] & kH, kH) << c.label;
  }
  const auto rows = Scan();
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = tree.Path(c.relative);
    const auto row = rows.find(path);
    ASSERT_NE(row, rows.end()) << "not listed: " << path;
    ASSERT_TRUE(row->second.identity.known);

    EXPECT_TRUE(UnhideEntry(fs, path, row->second.identity));
    EXPECT_EQ(Bits(tree.Attributes(c.relative)), stored[c.relative] & ~kH);
    if (c.folder) {
      EXPECT_EQ(Bits(tree.Attributes(c.relative + "/locked.txt")), kR | kA);
    }

    EXPECT_TRUE(DeleteEntry(fs, path, row->second.identity));
    EXPECT_FALSE(tree.Exists(c.relative));
  }
}

struct ReplacedCase {
  const char* label;
  bool folder;
  DWORD bits;  // of the scanned entry and of its successor
};

TEST_F(ActionEntryWin32, AnEntryReplacedBetweenScanAndActionIsRefusedAndNothingChanges) {
  const ReplacedCase cases[] = {
      {"file", false, kH | kA},
      {"read-only file", false, kH | kR},
      {"folder", true, kH},
      {"read-only system folder", true, kH | kS | kR},
  };
  for (const ReplacedCase& c : cases) {
    SCOPED_TRACE(c.label);
    WinTree own;
    const auto make = [&](const std::string& name) {
      if (c.folder) {
        own.File(name + "/inside.txt", name);
        own.SetAttributes(name, c.bits | kD);
      } else {
        own.File(name, name);
        own.SetAttributes(name, c.bits);
      }
    };
    make("row");
    const DWORD stored = Bits(own.Attributes("row"));
    const auto scanned = fs.FindEntry(own.Path("row"));
    ASSERT_TRUE(scanned && scanned->identity.known);
    // The scanned entry moves away (its number stays taken) and another takes its name.
    ASSERT_TRUE(
        ::MoveFileW(WidePath(own.Path("row")).c_str(), WidePath(own.Path("moved")).c_str()));
    make("row");

    EXPECT_EQ(fs.OpenForAction(own.Path("row"), scanned->identity), nullptr);
    EXPECT_FALSE(UnhideEntry(fs, own.Path("row"), scanned->identity));
    EXPECT_FALSE(DeleteEntry(fs, own.Path("row"), scanned->identity));
    for (const char* name : {"row", "moved"}) {
      EXPECT_EQ(Bits(own.Attributes(name)), stored) << name;
      if (c.folder) {
        EXPECT_TRUE(own.Exists(std::string(name) + "/inside.txt")) << name;
      }
    }
    // The moved entry is still the scanned one, and acts under its new name.
    EXPECT_NE(fs.OpenForAction(own.Path("moved"), scanned->identity), nullptr);
  }
}

TEST_F(ActionEntryWin32, ChangesReachTheEntryHeldAndNeverANewcomerUnderItsName) {
  tree.File("row.txt", "scanned");
  tree.SetAttributes("row.txt", kH | kA);
  auto entry = fs.OpenForAction(tree.Path("row.txt"), {});
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(Bits(entry->FoundAttributes()), kH | kA);
  // Between opening and changing, the entry moves away and a newcomer takes its name.
  Move("row.txt", "moved.txt");
  tree.File("row.txt", "newcomer");
  tree.SetAttributes("row.txt", kH | kS | kA);

  EXPECT_TRUE(entry->WriteAttributes(kA));
  EXPECT_EQ(Bits(tree.Attributes("moved.txt")), kA);
  EXPECT_EQ(Bits(tree.Attributes("row.txt")), kH | kS | kA);

  // The name now holds another file: the delete is refused and both stay.
  EXPECT_FALSE(entry->DeleteFile());
  entry.reset();
  EXPECT_EQ(Bits(tree.Attributes("row.txt")), kH | kS | kA);
  EXPECT_EQ(Bits(tree.Attributes("moved.txt")), kA);
}

TEST_F(ActionEntryWin32, AFolderIsNotDeletedAsAFileNorAFileRemovedAsAFolder) {
  tree.Dir("Folder");
  tree.File("file.txt", "x");
  auto folder = fs.OpenForAction(tree.Path("Folder"), {});
  auto file = fs.OpenForAction(tree.Path("file.txt"), {});
  ASSERT_TRUE(folder && file);
  EXPECT_FALSE(folder->DeleteFile());
  EXPECT_FALSE(file->RemoveDirectory());
  EXPECT_TRUE(tree.Exists("Folder"));
  EXPECT_TRUE(tree.Exists("file.txt"));
  EXPECT_TRUE(folder->RemoveDirectory());
  EXPECT_TRUE(file->DeleteFile());
  folder.reset();
  file.reset();
  EXPECT_FALSE(tree.Exists("Folder"));
  EXPECT_FALSE(tree.Exists("file.txt"));
}

TEST_F(ActionEntryWin32, AReadOnlyFileGoesOnlyOnceItsBitIsClearedThroughTheHandle) {
  tree.File("locked.txt", "x");
  tree.SetAttributes("locked.txt", kR | kH | kA);
  auto entry = fs.OpenForAction(tree.Path("locked.txt"), {});
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->DeleteFile());
  EXPECT_EQ(Bits(tree.Attributes("locked.txt")), kR | kH | kA);
  EXPECT_TRUE(entry->WriteAttributes(kH));
  EXPECT_TRUE(entry->DeleteFile());
  entry.reset();
  EXPECT_FALSE(tree.Exists("locked.txt"));
}

TEST_F(ActionEntryWin32, AFolderThatIsNotEmptyIsNotRemoved) {
  tree.File("Full/inside.txt", "x");
  auto entry = fs.OpenForAction(tree.Path("Full"), {});
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->RemoveDirectory());
  entry.reset();
  EXPECT_TRUE(tree.Exists("Full/inside.txt"));
}

// A folder outside the selection, with hidden and read-only entries, and
// what it held before: after any action it must be exactly so.
class LinkToOutside : public ActionEntryWin32 {
 protected:
  void SetUp() override {
    tree.File("Outside/precious.txt", "keep me");
    tree.File("Outside/Sub/deeper.txt", "keep me too");
    tree.SetAttributes("Outside/precious.txt", kH | kR | kA);
    tree.SetAttributes("Outside", kH | kD);
  }
  void TearDown() override {
    for (const auto& [link, kind] : links_) testing::RemoveFolderLink(link, kind);
  }

  // A link at `relative` to the outside folder; skips the test where none can be made.
  FolderLink Link(const std::string& relative) {
    const FolderLink kind = testing::MakeFolderLink(tree.Path(relative), tree.Path("Outside"));
    if (kind != FolderLink::kNone) links_.emplace_back(tree.Path(relative), kind);
    return kind;
  }

  void ExpectOutsideUntouched() {
    EXPECT_EQ(Bits(tree.Attributes("Outside")), kH | kD);
    EXPECT_EQ(Bits(tree.Attributes("Outside/precious.txt")), kH | kR | kA);
    EXPECT_TRUE(tree.Exists("Outside/Sub/deeper.txt"));
  }

 private:
  std::vector<std::pair<std::string, FolderLink>> links_;
};

TEST_F(LinkToOutside, ALinkRowIsUnhiddenAndDeletedAsItselfOrNotAtAll) {
  const FolderLink kind = Link("link");
  if (kind == FolderLink::kNone) GTEST_SKIP() << "this system makes no links to folders";
  const auto scanned = fs.FindEntry(tree.Path("link"));
  ASSERT_TRUE(scanned && scanned->identity.known);

  const bool unhidden = UnhideEntry(fs, tree.Path("link"), scanned->identity);
  ExpectOutsideUntouched();
  const bool deleted = DeleteEntry(fs, tree.Path("link"), scanned->identity);
  ExpectOutsideUntouched();
  if (kind == FolderLink::kWindows) {
    EXPECT_TRUE(unhidden);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(tree.Exists("link"));
  } else {
    // Wine opens what a Unix link points to: such a handle is refused.
    EXPECT_FALSE(unhidden);
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(tree.Exists("link/precious.txt"));
  }
}

TEST_F(LinkToOutside, EmptyingAFolderNeverEntersALinkInsideIt) {
  tree.File("Victim/file.txt", "x");
  tree.Dir("Victim/Plain");
  const FolderLink kind = Link("Victim/Plain/link");
  if (kind == FolderLink::kNone) GTEST_SKIP() << "this system makes no links to folders";
  tree.SetAttributes("Victim", kH | kD);
  const auto scanned = fs.FindEntry(tree.Path("Victim"));
  ASSERT_TRUE(scanned);

  const bool deleted = DeleteEntry(fs, tree.Path("Victim"), scanned->identity);
  ExpectOutsideUntouched();
  EXPECT_FALSE(tree.Exists("Victim/file.txt"));
  // Windows removes the link as itself; Wine's Unix link cannot be removed
  // through a Windows handle and stays, and so does every folder above it.
  EXPECT_EQ(deleted, kind == FolderLink::kWindows);
  EXPECT_EQ(tree.Exists("Victim"), kind == FolderLink::kUnix);
}

}  // namespace
}  // namespace tarnwick
