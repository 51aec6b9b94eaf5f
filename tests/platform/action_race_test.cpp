// SPDX-License-Identifier: GPL-3.0-or-later
// Every action on an entry against a racing thread that swaps the entry, a
// child of it or a folder above it with a symbolic link to a tree outside, or
// its folder with the outside folder itself (renameat2 with RENAME_EXCHANGE,
// in a loop). Whatever the timing, the
// outside tree keeps every entry, mode and xattr: a single change fails.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "core/entry_actions.h"
#include "core/recorded_restore.h"
#include "core/recorded_unhide.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "platform/posix/posix_file_system.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"
#include "support/memory_journal.h"

namespace tarnwick {
namespace {

using testing::MemoryJournal;
using testing::TempTree;

constexpr Attributes H = kAttrHidden;
constexpr int kRoundsPerCase = 20;

// What an outside tree holds: type and mode, and the user.DOSATTRIB bytes, of every entry.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    const std::string path = item.path().string();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) continue;
    char value[256];
    const ssize_t n = ::lgetxattr(path.c_str(), "user.DOSATTRIB", value, sizeof value);
    entries[path.substr(root.size())] =
        std::to_string(st.st_mode) + " " +
        (n >= 0 ? std::string(value, static_cast<std::size_t>(n)) : "-");
  }
  return entries;
}

// Swaps two names back and forth until it is destroyed.
class Racer {
 public:
  Racer(std::string a, std::string b) : a_(std::move(a)), b_(std::move(b)) {
    thread_ = std::thread([this] {
      while (!stop_.load(std::memory_order_relaxed)) {
        if (::renameat2(AT_FDCWD, a_.c_str(), AT_FDCWD, b_.c_str(), RENAME_EXCHANGE) == 0) {
          swaps_.fetch_add(1, std::memory_order_relaxed);
        }
      }
    });
    // The action starts only once the swapping has.
    while (swaps_.load(std::memory_order_relaxed) == 0) std::this_thread::yield();
  }
  ~Racer() {
    stop_ = true;
    thread_.join();
    // Each name back in its place: an odd number of swaps is undone once more.
    if (swaps_.load() % 2 == 1)
      ::renameat2(AT_FDCWD, a_.c_str(), AT_FDCWD, b_.c_str(), RENAME_EXCHANGE);
  }
  Racer(const Racer&) = delete;
  Racer& operator=(const Racer&) = delete;

 private:
  std::string a_, b_;
  std::atomic<bool> stop_{false};
  std::atomic<long> swaps_{0};
  std::thread thread_;
};

// kParentForOutside swaps the selected entry's folder with the outside folder
// itself, no link involved: only the entry's identity tells the two apart.
// kQuarantine swaps the quarantine folder at the root with a link to outside.
enum class Swapped { kItself, kChild, kParent, kParentForOutside, kQuarantine };

struct RaceCase {
  const char* name;
  const char* entry;  // the selected entry, below inside/p
  Swapped swapped;
  std::function<void(FileSystem&, const std::string& path, const FileIdentity& row)> action;
};

class ActionRace : public ::testing::TestWithParam<RaceCase> {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    // Outside: the twins of the inside entries, hidden and read-only, so that
    // any action that reached them would change them.
    MakeEntries("outside");
  }

  // victim (a file), victimdir (a folder with a file, a subfolder and a file
  // in that) and autorun.inf; all hidden and read-only.
  void MakeEntries(const std::string& at) {
    for (const char* file : {"victim", "autorun.inf", "victimdir/child", "victimdir/sub/leaf"}) {
      tree.File(at + "/" + file, "precious");
      tree.SetDos(at + "/" + file, H);
      tree.Chmod(at + "/" + file, 0444);
    }
    for (const char* dir : {"victimdir/sub", "victimdir"}) {
      tree.SetDos(at + "/" + dir, H);
      tree.Chmod(at + "/" + dir, 0555);
    }
  }

  // A fresh inside tree, with the links that the racer swaps in.
  void MakeInside() {
    testing::RemoveTree(tree.Path("inside"));
    MakeEntries("inside/p");
    tree.Chmod("inside/p/victimdir", 0755);
    tree.Link("inside/p/file-link", tree.Path("outside/victim"));
    tree.Link("inside/p/dir-link", tree.Path("outside/victimdir"));
    tree.Link("inside/p/victimdir/child-link", tree.Path("outside/victimdir"));
    tree.Chmod("inside/p/victimdir", 0555);
    tree.Link("inside/p-link", tree.Path("outside"));
    // Only inside: put back into the outside folder, it would show there.
    tree.File("inside/p/decoy.lnk", "shortcut");
    tree.Dir("inside/Tarnwick Quarantine");
    tree.Link("inside/q-link", tree.Path("outside"));
  }

  std::pair<std::string, std::string> SwapPair(const RaceCase& c) {
    const std::string entry = c.entry;
    switch (c.swapped) {
      case Swapped::kItself:
        return {tree.Path("inside/p/" + entry),
                tree.Path(entry == "victimdir" ? "inside/p/dir-link" : "inside/p/file-link")};
      case Swapped::kChild:
        return {tree.Path("inside/p/victimdir/sub"), tree.Path("inside/p/victimdir/child-link")};
      case Swapped::kParentForOutside:
        return {tree.Path("inside/p"), tree.Path("outside")};
      case Swapped::kQuarantine:
        return {tree.Path("inside/Tarnwick Quarantine"), tree.Path("inside/q-link")};
      case Swapped::kParent:
        break;
    }
    return {tree.Path("inside/p"), tree.Path("inside/p-link")};
  }

  TempTree tree;
  posix::PosixFileSystem fs;
};

TEST_P(ActionRace, NothingOutsideChanges) {
  const RaceCase& c = GetParam();
  const auto outside = Snapshot(tree.Path("outside"));
  int changedRounds = 0;
  for (int round = 0; round < kRoundsPerCase; ++round) {
    MakeInside();
    const std::string path = tree.Path(std::string("inside/p/") + c.entry);
    // Every other round as a scanned row, with the identity the scan saw.
    FileIdentity row;
    if (round % 2 == 1) {
      if (const auto details = fs.FindEntry(path)) row = details->identity;
    }
    const auto [a, b] = SwapPair(c);
    {
      Racer racer(a, b);
      c.action(fs, path, row);
    }
    if (Snapshot(tree.Path("outside")) != outside) {
      ++changedRounds;
      // Put the outside tree back for the rounds that follow.
      testing::RemoveTree(tree.Path("outside"));
      MakeEntries("outside");
    }
  }
  EXPECT_EQ(changedRounds, 0) << "rounds that changed the outside tree, of " << kRoundsPerCase;
}

void Unhide(FileSystem& fs, const std::string& path, const FileIdentity& row) {
  UnhideEntry(fs, path, row);
}
void Delete(FileSystem& fs, const std::string& path, const FileIdentity& row) {
  DeleteEntry(fs, path, row);
}
// The window's and tarnwick-scan's actions on a listed row: a row whose
// identity was never read names nothing it can prove.
void UnhideListed(FileSystem& fs, const std::string& path, const FileIdentity& row) {
  UnhideRecorded(fs, {{path, row}}, nullptr);
}
void DeleteListed(FileSystem& fs, const std::string& path, const FileIdentity& row) {
  DeleteListedEntry(fs, path, row);
}
// A Restore whose plan moves the entry into the quarantine at the root of "inside".
RecordedRestore RestoreOne(FileSystem& fs, const std::string& path, const FileIdentity& row,
                           MemoryJournal& journal) {
  const std::string root = path.substr(0, path.rfind("/p/"));
  RestorePlan plan{root, root + "/Tarnwick Quarantine", "m", {}};
  plan.lines.push_back({path, row, RestoreStep::kQuarantine, "decoy: test", true, false});
  return RestoreRecorded(fs, plan, journal);
}
void Quarantine(FileSystem& fs, const std::string& path, const FileIdentity& row) {
  MemoryJournal journal;
  RestoreOne(fs, path, row, journal);
}
// The racer runs through the Restore and its undo alike.
void QuarantineAndUndo(FileSystem& fs, const std::string& path, const FileIdentity& row) {
  MemoryJournal journal;
  RestoreOne(fs, path, row, journal);
  if (const JournalParse parsed = ParseJournal(journal.text); parsed.journal) {
    UndoUnhide(fs, *parsed.journal);
  }
}
// One selection that names the entry again and again: the actions after the
// first reuse the folders the first opened, while the racer swaps them.
void UnhideListedThrice(FileSystem& fs, const std::string& path, const FileIdentity& row) {
  UnhideRecorded(fs, {{path, row}, {path, row}, {path, row}}, nullptr);
}
void UnhideAndUndoListed(FileSystem& fs, const std::string& path, const FileIdentity& row) {
  MemoryJournal journal;
  UnhideRecorded(fs, {{path, row}, {path, row}}, &journal);
  if (const JournalParse parsed = ParseJournal(journal.text); parsed.journal) {
    UndoUnhide(fs, *parsed.journal);
  }
}
void Empty(FileSystem& fs, const std::string& path, const FileIdentity&) {
  testing::ClearDirectoryAt(fs, path, true);
}
void AutorunUnhide(FileSystem& fs, const std::string& path, const FileIdentity&) {
  UnhideAutorunFile(fs, path);
}
void AutorunDelete(FileSystem& fs, const std::string& path, const FileIdentity&) {
  DeleteAutorunFile(fs, path);
}

INSTANTIATE_TEST_SUITE_P(
    SwappedForALink, ActionRace,
    ::testing::Values(
        RaceCase{"UnhideFile_Itself", "victim", Swapped::kItself, Unhide},
        RaceCase{"UnhideFile_Parent", "victim", Swapped::kParent, Unhide},
        RaceCase{"UnhideFolder_Itself", "victimdir", Swapped::kItself, Unhide},
        RaceCase{"UnhideFolder_Parent", "victimdir", Swapped::kParent, Unhide},
        RaceCase{"DeleteFile_Itself", "victim", Swapped::kItself, Delete},
        RaceCase{"DeleteFile_Parent", "victim", Swapped::kParent, Delete},
        RaceCase{"DeleteFolder_Itself", "victimdir", Swapped::kItself, Delete},
        RaceCase{"DeleteFolder_Child", "victimdir", Swapped::kChild, Delete},
        RaceCase{"DeleteFolder_Parent", "victimdir", Swapped::kParent, Delete},
        RaceCase{"EmptyFolder_Itself", "victimdir", Swapped::kItself, Empty},
        RaceCase{"EmptyFolder_Child", "victimdir", Swapped::kChild, Empty},
        RaceCase{"EmptyFolder_Parent", "victimdir", Swapped::kParent, Empty},
        RaceCase{"AutorunUnhide_Itself", "autorun.inf", Swapped::kItself, AutorunUnhide},
        RaceCase{"AutorunUnhide_Parent", "autorun.inf", Swapped::kParent, AutorunUnhide},
        RaceCase{"AutorunDelete_Itself", "autorun.inf", Swapped::kItself, AutorunDelete},
        RaceCase{"AutorunDelete_Parent", "autorun.inf", Swapped::kParent, AutorunDelete},
        RaceCase{"UnhideListedFile_ParentForOutside", "victim", Swapped::kParentForOutside,
                 UnhideListed},
        RaceCase{"UnhideListedFolder_ParentForOutside", "victimdir", Swapped::kParentForOutside,
                 UnhideListed},
        RaceCase{"DeleteListedFile_ParentForOutside", "victim", Swapped::kParentForOutside,
                 DeleteListed},
        RaceCase{"QuarantineFile_Itself", "victim", Swapped::kItself, Quarantine},
        RaceCase{"QuarantineFile_Parent", "victim", Swapped::kParent, Quarantine},
        RaceCase{"QuarantineFile_ParentForOutside", "victim", Swapped::kParentForOutside,
                 Quarantine},
        RaceCase{"QuarantineFile_QuarantineFolder", "victim", Swapped::kQuarantine, Quarantine},
        RaceCase{"QuarantineFolder_Itself", "victimdir", Swapped::kItself, Quarantine},
        RaceCase{"QuarantineFolder_QuarantineFolder", "victimdir", Swapped::kQuarantine,
                 Quarantine},
        RaceCase{"QuarantineAndUndoFile_Parent", "decoy.lnk", Swapped::kParent, QuarantineAndUndo},
        RaceCase{"QuarantineAndUndoFile_ParentForOutside", "decoy.lnk", Swapped::kParentForOutside,
                 QuarantineAndUndo},
        RaceCase{"QuarantineAndUndoFolder_ParentForOutside", "victimdir",
                 Swapped::kParentForOutside, QuarantineAndUndo},
        RaceCase{"UnhideListedThriceFile_Parent", "victim", Swapped::kParent, UnhideListedThrice},
        RaceCase{"UnhideListedThriceFile_ParentForOutside", "victim", Swapped::kParentForOutside,
                 UnhideListedThrice},
        RaceCase{"UnhideAndUndoListedFile_Parent", "victim", Swapped::kParent, UnhideAndUndoListed},
        RaceCase{"UnhideAndUndoListedFile_ParentForOutside", "victim", Swapped::kParentForOutside,
                 UnhideAndUndoListed},
        RaceCase{"UnhideAndUndoListedFolder_ParentForOutside", "victimdir",
                 Swapped::kParentForOutside, UnhideAndUndoListed}),
    [](const ::testing::TestParamInfo<RaceCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tarnwick
