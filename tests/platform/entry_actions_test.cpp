// SPDX-License-Identifier: GPL-3.0-or-later
// Unhide and delete of single entries, and the emptying of directories, on
// real trees: which bits change, what goes and what stays, and that nothing
// outside the selected entry is touched (links out of the tree, mounts inside
// it, paths that no longer name the scanned entry).
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/entry_actions.h"
#include "core/scan.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/recording_hooks.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::RecordingHooks;
using testing::TempTree;

constexpr Attributes RO = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory,
                     A = kAttrArchive;
constexpr Attributes kNotIndexed = 0x2000;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class EntryActions : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  Attributes Read(const std::string& relative) { return fs.ReadAttributes(tree.Path(relative)); }

  // The rows a scan of the whole tree lists, by path relative to the tree.
  std::map<std::string, ResultRow> Scan() {
    RecordingHooks hooks;
    posix::PosixTimeServices time;
    Scanner scanner(fs, time, hooks);
    scanner.Start();
    scanner.RecursiveScan(tree.Root());
    std::map<std::string, ResultRow> rows;
    for (ResultRow& row : hooks.rows) rows[row.path.substr(tree.Root().size() + 1)] = row;
    return rows;
  }

  TempTree tree;
  posix::PosixFileSystem fs;
};

TEST_F(EntryActions, UnhideClearsOnlyTheHiddenBit) {
  const struct Case {
    const char* name;
    unsigned mode;
    std::string stored;  // user.DOSATTRIB; empty for none
    Attributes after;
    unsigned modeAfter;
    const char* storedAfter;  // nullptr: where read-only is involved, the mode is what counts
  } cases[] = {
      {"hidden read-only file ends read-only, other bits kept", 0444, "0x2022",
       RO | A | kNotIndexed, 0444, nullptr},
      {"hidden system file keeps the system bit", 0644, "0x6", S, 0644, "0x4"},
      {"hidden system archive file", 0640, "0x26", S | A, 0640, "0x24"},
      {"no longer hidden: written back unchanged", 0644, "0x24", S | A, 0644, "0x24"},
      {"no longer hidden and read-only", 0444, "0x20", RO | A, 0444, nullptr},
      {"nothing stored at all: no value added", 0644, "", 0, 0644, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.File("f");
    if (!c.stored.empty()) tree.SetDosRaw("f", c.stored);
    tree.Chmod("f", c.mode);
    EXPECT_TRUE(UnhideEntry(fs, tree.Path("f")));
    EXPECT_EQ(Read("f"), c.after);
    EXPECT_EQ(ModeOf(tree.Path("f")), c.modeAfter);
    if (c.storedAfter) {
      EXPECT_EQ(tree.DosRaw("f"), c.storedAfter);
    }
    ASSERT_EQ(::unlink(tree.Path("f").c_str()), 0);
  }
  EXPECT_FALSE(UnhideEntry(fs, tree.Path("missing")));
}

TEST_F(EntryActions, UnhideOfADirectoryChangesItsOwnAttributesOnly) {
  tree.File("dir/inner.txt");
  tree.SetDos("dir/inner.txt", H | S);
  tree.Dir("dir/sub");
  tree.SetDos("dir/sub", H);
  tree.SetDos("dir", H | A);
  tree.Dir("ro-dir");
  tree.SetDos("ro-dir", H);
  tree.Chmod("ro-dir", 0555);

  EXPECT_TRUE(UnhideEntry(fs, tree.Path("dir")));
  EXPECT_EQ(Read("dir"), D | A);
  EXPECT_EQ(Read("dir/inner.txt"), H | S);
  EXPECT_EQ(Read("dir/sub"), D | H);

  EXPECT_TRUE(UnhideEntry(fs, tree.Path("ro-dir")));
  EXPECT_EQ(Read("ro-dir"), D | RO);
  EXPECT_EQ(ModeOf(tree.Path("ro-dir")), 0555u);
}

TEST_F(EntryActions, DeleteRemovesFilesWhateverTheirBits) {
  const struct Case {
    const char* name;
    unsigned mode;
    Attributes stored;
  } cases[] = {
      {"hidden read-only", 0444, H},
      {"hidden system", 0644, H | S},
      {"hidden, system, archive and read-only", 0400, H | S | A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.File("f", "data");
    tree.SetDos("f", c.stored);
    tree.Chmod("f", c.mode);
    EXPECT_TRUE(DeleteEntry(fs, tree.Path("f")));
    EXPECT_FALSE(tree.Exists("f"));
  }
  EXPECT_FALSE(DeleteEntry(fs, tree.Path("missing")));
}

TEST_F(EntryActions, DeleteRemovesAWholeTreeWithoutHiddenSubdirectories) {
  tree.File("victim/ro.txt", "1");
  tree.Chmod("victim/ro.txt", 0444);
  tree.File("victim/hidden.txt");
  tree.SetDos("victim/hidden.txt", H);
  tree.File("victim/system.sys");
  tree.SetDos("victim/system.sys", S);
  tree.File("victim/all.dll");
  tree.SetDos("victim/all.dll", H | S | A);
  tree.Chmod("victim/all.dll", 0400);
  tree.File("victim/sub/a.txt");
  tree.SetDos("victim/sub/a.txt", H);
  tree.File("victim/sub/deeper/c.txt");
  tree.SetDos("victim/sub/deeper/c.txt", S);
  tree.Chmod("victim/sub/deeper/c.txt", 0444);
  tree.SetDos("victim/sub", A);
  tree.Chmod("victim/sub", 0555);  // a read-only directory inside
  tree.Dir("victim/empty");
  tree.SetDos("victim", H);
  tree.File("sibling.txt");

  EXPECT_TRUE(DeleteEntry(fs, tree.Path("victim")));
  EXPECT_FALSE(tree.Exists("victim"));
  EXPECT_TRUE(tree.Exists("sibling.txt"));
}

TEST_F(EntryActions, AHiddenSubdirectoryKeepsItsTreeAndTheDeleteFails) {
  tree.File("victim/a.txt");
  tree.File("victim/b.txt");
  tree.SetDos("victim/b.txt", H);
  tree.File("victim/hsub/inner.txt");
  tree.SetDos("victim/hsub", H);
  tree.File("victim/plainsub/ssub/x.txt");
  tree.SetDos("victim/plainsub/ssub", S);
  tree.File("victim/plainsub/y.txt");
  tree.File("victim/gone/z.txt");
  tree.SetDos("victim/gone/z.txt", H);
  tree.SetDos("victim", H);

  EXPECT_FALSE(DeleteEntry(fs, tree.Path("victim")));
  // Files directly inside and a subtree without hidden or system directories go.
  EXPECT_FALSE(tree.Exists("victim/a.txt"));
  EXPECT_FALSE(tree.Exists("victim/b.txt"));
  EXPECT_FALSE(tree.Exists("victim/gone"));
  // The hidden subdirectory and what it holds stay, and so does every directory above a system one.
  EXPECT_TRUE(tree.Exists("victim/hsub/inner.txt"));
  EXPECT_EQ(Read("victim/hsub"), D | H);
  EXPECT_TRUE(tree.Exists("victim/plainsub/ssub/x.txt"));
  EXPECT_FALSE(tree.Exists("victim/plainsub/y.txt"));
  EXPECT_TRUE(tree.Exists("victim"));
}

TEST_F(EntryActions, LinksOutOfADeletedTreeLeaveTheirTargetsAlone) {
  tree.File("outside/keep.txt", "precious");
  tree.SetDos("outside/keep.txt", H);
  tree.Chmod("outside/keep.txt", 0444);
  tree.File("outside/keepdir/k.txt");
  tree.SetDos("outside/keepdir/k.txt", H | S);
  tree.SetDos("outside/keepdir", A);
  tree.Chmod("outside/keepdir", 0555);
  tree.File("victim/own.txt");
  tree.Link("victim/to-dir", tree.Path("outside"));
  tree.Link("victim/to-file", tree.Path("outside/keep.txt"));
  tree.Dir("victim/nested");
  tree.Link("victim/nested/to-dir", "../../outside/keepdir");
  tree.Link("victim/nested/up", "..");
  tree.SetDos("victim", H);

  EXPECT_TRUE(DeleteEntry(fs, tree.Path("victim")));
  EXPECT_FALSE(tree.Exists("victim"));
  EXPECT_TRUE(tree.Exists("outside/keep.txt"));
  EXPECT_EQ(tree.DosRaw("outside/keep.txt"), "0x2");
  EXPECT_EQ(ModeOf(tree.Path("outside/keep.txt")), 0444u);
  EXPECT_TRUE(tree.Exists("outside/keepdir/k.txt"));
  EXPECT_EQ(Read("outside/keepdir/k.txt"), H | S);
  EXPECT_EQ(tree.DosRaw("outside/keepdir"), "0x20");
  EXPECT_EQ(ModeOf(tree.Path("outside/keepdir")), 0555u);
}

TEST_F(EntryActions, ClearDirectory) {
  tree.File("d/f1");
  tree.SetDos("d/f1", H | S);
  tree.File("d/f2");
  tree.Chmod("d/f2", 0444);
  tree.File("d/sub/g");
  tree.File("outside/x");
  tree.Link("d/link", tree.Path("outside"));
  tree.Link("link-to-outside", tree.Path("outside"));

  // Without recursion only the files pass runs; a trailing delimiter changes nothing.
  testing::ClearDirectoryAt(fs, tree.Path("d/"), false);
  EXPECT_FALSE(tree.Exists("d/f1"));
  EXPECT_FALSE(tree.Exists("d/f2"));
  EXPECT_FALSE(tree.Exists("d/link"));
  EXPECT_TRUE(tree.Exists("d/sub/g"));

  // The directory named through a link is not emptied, with or without a trailing delimiter.
  testing::ClearDirectoryAt(fs, tree.Path("link-to-outside"), true);
  EXPECT_TRUE(tree.Exists("outside/x"));
  testing::ClearDirectoryAt(fs, tree.Path("link-to-outside/"), true);
  EXPECT_TRUE(tree.Exists("outside/x"));

  testing::ClearDirectoryAt(fs, tree.Path("d"), true);
  EXPECT_FALSE(tree.Exists("d/sub"));
  EXPECT_TRUE(tree.Exists("d"));
  EXPECT_TRUE(tree.Exists("outside/x"));
}

TEST_F(EntryActions, AMountInsideIsNotCrossed) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
  tree.File("victim/own.txt");
  tree.File("victim/plain/p.txt");
  tree.Dir("victim/mnt");
  tree.SetDos("victim", H);
  if (::mount("tarnwick-test", tree.Path("victim/mnt").c_str(), "tmpfs", 0, "size=1m,mode=0555") !=
      0) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{tree.Path("victim/mnt")};
  tree.File("victim/mnt/inside.txt", "other volume");
  const bool rootXattr =
      ::setxattr(tree.Path("victim/mnt").c_str(), "user.DOSATTRIB", "0x20", 4, 0) == 0;
  // A single file mounted over one inside: a read-only, hidden system file from elsewhere.
  tree.File("elsewhere.txt", "keep");
  tree.SetDos("elsewhere.txt", H | S);
  tree.Chmod("elsewhere.txt", 0444);
  tree.File("victim/bound.txt");
  ASSERT_EQ(::mount(tree.Path("elsewhere.txt").c_str(), tree.Path("victim/bound.txt").c_str(),
                    nullptr, MS_BIND, nullptr),
            0);
  Unmount unbind{tree.Path("victim/bound.txt")};

  EXPECT_FALSE(DeleteEntry(fs, tree.Path("victim")));
  EXPECT_FALSE(tree.Exists("victim/own.txt"));
  EXPECT_FALSE(tree.Exists("victim/plain"));
  // The other volume is untouched, its root's attributes included, and the directories above stay.
  EXPECT_TRUE(tree.Exists("victim/mnt/inside.txt"));
  EXPECT_EQ(ModeOf(tree.Path("victim/mnt")), 0555u);
  if (rootXattr) {
    EXPECT_EQ(tree.DosRaw("victim/mnt"), "0x20");
  }
  EXPECT_EQ(ModeOf(tree.Path("elsewhere.txt")), 0444u);
  EXPECT_EQ(tree.DosRaw("elsewhere.txt"), "0x6");
  EXPECT_TRUE(tree.Exists("victim"));
}

TEST_F(EntryActions, AHiddenMountPointRowIsNeverEmptied) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
  tree.Dir("stick");
  if (::mount("tarnwick-test", tree.Path("stick").c_str(), "tmpfs", 0, "size=1m") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{tree.Path("stick")};
  tree.File("stick/photo.jpg", "precious");
  tree.SetDos("stick", H);  // the mounted root itself carries the hidden bit
  EXPECT_FALSE(DeleteEntry(fs, tree.Path("stick")));
  EXPECT_TRUE(tree.Exists("stick/photo.jpg"));
}

TEST_F(EntryActions, ARowWhosePathNoLongerNamesTheScannedEntryFails) {
  tree.File("scanned/data.txt", "data");
  tree.SetDos("scanned/data.txt", H);
  tree.SetDos("scanned", H);
  tree.File("file.txt", "old");
  tree.SetDos("file.txt", H);
  tree.File("gone.txt");
  tree.SetDos("gone.txt", H);
  tree.File("same.txt");
  tree.SetDos("same.txt", H);
  const auto rows = Scan();
  ASSERT_EQ(rows.size(), 5u);

  // The directory moved away and a link to it put in its place: following
  // the link would reach the very entry that was scanned.
  ASSERT_EQ(::rename(tree.Path("scanned").c_str(), tree.Path("moved").c_str()), 0);
  tree.Link("scanned", "moved");
  // Another file renamed over the scanned one.
  tree.File("new.txt", "new");
  tree.SetDos("new.txt", H);
  ASSERT_EQ(::rename(tree.Path("new.txt").c_str(), tree.Path("file.txt").c_str()), 0);
  ASSERT_EQ(::unlink(tree.Path("gone.txt").c_str()), 0);

  for (const char* name : {"scanned", "file.txt", "gone.txt"}) {
    SCOPED_TRACE(name);
    const ResultRow& row = rows.at(name);
    ASSERT_TRUE(row.identity.known);
    EXPECT_FALSE(UnhideEntry(fs, row.path, row.identity));
    EXPECT_FALSE(DeleteEntry(fs, row.path, row.identity));
  }
  EXPECT_TRUE(tree.Exists("scanned"));
  EXPECT_EQ(Read("moved"), D | H);
  EXPECT_EQ(Read("moved/data.txt"), H);
  EXPECT_EQ(Read("file.txt"), H);
  EXPECT_TRUE(tree.Exists("file.txt"));

  // A row whose entry is still there is handled with the same identity check.
  const ResultRow& same = rows.at("same.txt");
  EXPECT_TRUE(UnhideEntry(fs, same.path, same.identity));
  EXPECT_EQ(Read("same.txt"), 0u);
  EXPECT_TRUE(DeleteEntry(fs, same.path, same.identity));
  EXPECT_FALSE(tree.Exists("same.txt"));
}

TEST_F(EntryActions, AReadOnlyFileThatCannotBeDeletedStaysWithoutReadOnly) {
  tree.File("locked/f.txt");
  tree.SetDos("locked/f.txt", H);
  tree.Chmod("locked/f.txt", 0444);
  // An immutable directory: its entries cannot be removed, but their own attributes still change.
  const int dir = ::open(tree.Path("locked").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dir, 0);
  int flags = 0;
  if (::ioctl(dir, FS_IOC_GETFLAGS, &flags) != 0) {
    ::close(dir);
    GTEST_SKIP() << "the temp folder's file system has no inode flags";
  }
  const int before = flags;
  flags |= FS_IMMUTABLE_FL;
  if (::ioctl(dir, FS_IOC_SETFLAGS, &flags) != 0) {
    ::close(dir);
    GTEST_SKIP() << "cannot make a directory immutable here (needs CAP_LINUX_IMMUTABLE)";
  }
  struct Restore {
    int fd;
    int flags;
    ~Restore() {
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      ::close(fd);
    }
  } restore{dir, before};

  EXPECT_FALSE(DeleteEntry(fs, tree.Path("locked/f.txt")));
  EXPECT_TRUE(tree.Exists("locked/f.txt"));
  EXPECT_EQ(Read("locked/f.txt"), H);
}

TEST_F(EntryActions, OnlyTheOwnersWriteBitEverChanges) {
  // Unhide ends every entry with the mode it had; Delete lifts read-only (the
  // owner's write bit) where it must, and nothing else of the mode moves. The
  // folders hold a hidden subfolder, so that their removal fails and the mode
  // they are left with shows.
  const struct Case {
    const char* name;
    bool folder;
    unsigned mode;
    unsigned modeAfterFailedDelete;
  } cases[] = {
      {"file 0644", false, 0644, 0},     {"file 0464", false, 0464, 0},
      {"file 0446", false, 0446, 0},     {"file 0444", false, 0444, 0},
      {"file 06755", false, 06755, 0},   {"folder 0755", true, 0755, 0755},
      {"folder 0555", true, 0555, 0755}, {"folder 01575", true, 01575, 01775},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.folder) {
      tree.Dir("e/kept");
      tree.SetDos("e/kept", H);
    } else {
      tree.File("e", "data");
    }
    tree.SetDos("e", H | A);
    tree.Chmod("e", c.mode);
    EXPECT_TRUE(UnhideEntry(fs, tree.Path("e")));
    EXPECT_EQ(ModeOf(tree.Path("e")), c.mode);
    EXPECT_EQ(Read("e") & (H | A), A);

    if (c.folder) {
      EXPECT_FALSE(DeleteEntry(fs, tree.Path("e")));
      EXPECT_EQ(ModeOf(tree.Path("e")), c.modeAfterFailedDelete);
      EXPECT_TRUE(tree.Exists("e/kept"));
      tree.Chmod("e", 0755);
      testing::RemoveTree(tree.Path("e"));
    } else {
      EXPECT_TRUE(DeleteEntry(fs, tree.Path("e")));
      EXPECT_FALSE(tree.Exists("e"));
    }
  }
}

TEST(ActionReport, Texts) {
  const struct Case {
    EntryAction action;
    int failures;
    const char* text;
  } cases[] = {
      {EntryAction::kUnhide, 0, "All selected files unhidden."},
      {EntryAction::kUnhide, 1, "Not all selected files could be unhidden!"},
      {EntryAction::kUnhide, 7, "Not all selected files could be unhidden!"},
      {EntryAction::kDelete, 0, "All selected files and directories deleted."},
      {EntryAction::kDelete, 1, "Not all selected files and directories could be deleted!"},
      {EntryAction::kDelete, 12, "Not all selected files and directories could be deleted!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionReportText(c.action, c.failures), c.text) << c.failures;
  }
}

}  // namespace
}  // namespace tarnwick
