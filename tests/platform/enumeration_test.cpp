// SPDX-License-Identifier: GPL-3.0-or-later
// The filtered enumeration and the path operations of the file-system service
// on a real folder: which entries the masks 63, 47 and 16 deliver, what
// DeleteFile and RemoveDirectory refuse, the file size by handle and the
// creation of folder chains.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "platform/posix/posix_file_system.h"
#include "support/listed_entries.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::TempTree;
using ::testing::UnorderedElementsAreArray;

// Short names so that expected attribute values can be written as sums of bits, such as D | H for
// a hidden directory.
constexpr Attributes H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory;

// GoogleTest builds a new fixture object for each test, so each starts with its own tree and
// service. That is why tests can reuse names such as "five.txt" without clearing up after each
// other.
class Enumeration : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running. It therefore covers the whole fixture,
    // including tests that set no DOS attributes at all.
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // Name -> attributes of every entry a listing of `folder` with `mask` delivers.
  std::map<std::string, Attributes> List(const std::string& folder, EnumMask mask) {
    return testing::ListedEntries(fs, folder, mask);
  }

  // Keeps only the keys, so a mask can be judged by which names it delivers. They come out in map
  // order, which the unordered matchers ignore.
  std::vector<std::string> Names(const std::map<std::string, Attributes>& listed) {
    std::vector<std::string> names;
    for (const auto& [name, attrs] : listed) names.push_back(name);
    return names;
  }

  // Removes whatever `relative` is now: a tree, a file or a link.
  void Discard(const std::string& relative) {
    // Two steps because "x" may be a tree, a file or a link. The results are ignored: after a
    // successful delete nothing is left to remove. The table tests call this after each case,
    // since the next one makes "x" anew.
    testing::RemoveTree(tree.Path(relative));
    ::unlink(tree.Path(relative).c_str());
  }

  // One entry of every sort the masks tell apart.
  void BuildFolder() {
    // The expected lists are matched exactly, so an entry added here must also be added to each
    // list in MasksDecideWhichEntriesAreDelivered whose mask lets it through.
    tree.File("plain.txt", "plain");
    tree.File("hidden.txt");
    tree.SetDos("hidden.txt", H);
    tree.File("system.sys");
    tree.SetDos("system.sys", S);
    tree.File("both.dll");
    tree.SetDos("both.dll", H | S);
    tree.File("archive.txt");
    tree.SetDos("archive.txt", kAttrArchive);
    tree.File("readonly.txt");
    tree.Chmod("readonly.txt", 0444);
    // A leading dot does not make an entry hidden: kMaskPlain is expected to deliver this one.
    tree.File(".dotfile");
    tree.Dir("subdir");
    tree.Dir("hiddendir");
    tree.SetDos("hiddendir", H);
    tree.Dir("sysdir");
    tree.SetDos("sysdir", S);
    // The target is hidden but the link is not, so kMaskPlain delivers "file-link" while leaving
    // out "hidden.txt".
    tree.Link("file-link", "hidden.txt");
    tree.Link("dir-link", "subdir");
  }

  // Members are destroyed in reverse order, so the service goes before the tree does.
  TempTree tree;
  posix::PosixFileSystem fs;
};

TEST_F(Enumeration, MasksDecideWhichEntriesAreDelivered) {
  BuildFolder();
  const struct Case {
    EnumMask mask;
    std::vector<std::string> names;
  } cases[] = {
      {kMaskAll,
       {".", "..", "plain.txt", "hidden.txt", "system.sys", "both.dll", "archive.txt",
        "readonly.txt", ".dotfile", "subdir", "hiddendir", "sysdir", "file-link", "dir-link"}},
      // Links are entries without the directory bit, whatever they point at.
      {kMaskAllButDirectories,
       {"plain.txt", "hidden.txt", "system.sys", "both.dll", "archive.txt", "readonly.txt",
        ".dotfile", "file-link", "dir-link"}},
      {kMaskPlain,
       {".", "..", "plain.txt", "archive.txt", "readonly.txt", ".dotfile", "subdir", "file-link",
        "dir-link"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    // Both a missing and an extra name fail. For example, "hiddendir" is expected with kMaskAll
    // alone: one other mask drops it as a directory, the other as hidden.
    EXPECT_THAT(Names(List(tree.Root(), c.mask)), UnorderedElementsAreArray(c.names));
  }

  // The listing's attributes: hidden, system and directory bits exact; a link is none of them.
  const auto all = List(tree.Root(), kMaskAll);
  // These compare whole values, not single bits, so a stray archive or read-only bit would fail
  // too. A name missing from the listing makes at() throw, which also fails the test.
  EXPECT_EQ(all.at("hidden.txt"), H);
  EXPECT_EQ(all.at("both.dll"), H | S);
  EXPECT_EQ(all.at("hiddendir"), D | H);
  EXPECT_EQ(all.at("sysdir"), D | S);
  EXPECT_EQ(all.at("subdir"), D);
  EXPECT_EQ(all.at("dir-link"), 0u);
  EXPECT_EQ(all.at("file-link"), 0u);
}

TEST_F(Enumeration, AnEmptyFolderDeliversDotAndDotDot) {
  tree.Dir("empty");
  for (const EnumMask mask : {kMaskAll, kMaskPlain}) {
    SCOPED_TRACE(mask);
    EXPECT_THAT(Names(List(tree.Path("empty"), mask)), UnorderedElementsAreArray({".", ".."}));
  }
  // The dot entries count as directories, so a mask without directories leaves nothing to deliver
  // here.
  EXPECT_TRUE(List(tree.Path("empty"), kMaskAllButDirectories).empty());
}

TEST_F(Enumeration, AHiddenSubdirectoryIsNeverDeliveredWithMaskPlain) {
  // Whatever else it carries, and however deep: a hidden or system
  // subdirectory stays out of a plain listing, and so all below it.
  tree.Dir("top/h");
  tree.SetDos("top/h", H);
  tree.Dir("top/hro");
  tree.SetDos("top/hro", H | kAttrReadOnly | kAttrArchive);
  tree.Dir("top/hs");
  tree.SetDos("top/hs", H | S);
  // "visible" comes into being only as the parent of "h2" and gets no attributes, so it is the one
  // child of "top" that a plain listing shows.
  tree.Dir("top/visible/h2");
  tree.SetDos("top/visible/h2", H);
  EXPECT_THAT(Names(List(tree.Path("top"), kMaskPlain)),
              UnorderedElementsAreArray({".", "..", "visible"}));
  EXPECT_THAT(Names(List(tree.Path("top/visible"), kMaskPlain)),
              UnorderedElementsAreArray({".", ".."}));
}

TEST_F(Enumeration, ListingsOpenOnlyRealDirectories) {
  BuildFolder();
  tree.File("subdir/inside.txt");
  auto listing = fs.ListFolder(tree.Root(), kMaskAll);
  ASSERT_NE(listing, nullptr);
  std::map<std::string, bool> opened;
  ListedEntry entry;
  // OpenEntry takes no name: it acts on the entry Next delivered last, so it has to be called
  // before the loop steps on.
  while (listing->Next(entry)) {
    if (entry.name == "." || entry.name == "..") continue;
    // The key is a copy of the name because the next step fills the same entry again. Only whether
    // the opening gave a listing is kept.
    opened[std::string(entry.name)] = listing->OpenEntry(kMaskAll) != nullptr;
  }
  EXPECT_TRUE(opened.at("subdir"));
  EXPECT_TRUE(opened.at("hiddendir"));
  // Its target "subdir" does open, so the refusal comes from the link itself. A walk that descends
  // through OpenEntry thus does not follow links.
  EXPECT_FALSE(opened.at("dir-link"));
  EXPECT_FALSE(opened.at("plain.txt"));

  EXPECT_EQ(fs.ListFolder(tree.Path("plain.txt"), kMaskAll), nullptr);
  EXPECT_EQ(fs.ListFolder(tree.Path("missing"), kMaskAll), nullptr);
}

TEST_F(Enumeration, DetailsOfAnEntry) {
  tree.File("five.txt", "12345");
  tree.Dir("dir");
  tree.File("dir/x", "content");
  const auto file = fs.FindEntry(tree.Path("five.txt"));
  const auto dir = fs.FindEntry(tree.Path("dir"));
  ASSERT_TRUE(file && dir);
  EXPECT_EQ(file->size, 5u);
  // A directory reports 0 although it holds a file of 7 bytes.
  EXPECT_EQ(dir->size, 0u);
  EXPECT_TRUE(file->identity.known);
  EXPECT_NE(file->identity, dir->identity);
  EXPECT_FALSE(fs.FindEntry(tree.Path("missing")).has_value());

  // The listing's details describe the same entry as the find step.
  auto listing = fs.ListFolder(tree.Root(), kMaskAllButDirectories);
  ASSERT_NE(listing, nullptr);
  ListedEntry entry;
  // The mask drops "dir", "." and "..", and "dir/x" lies a level deeper. So "five.txt" is the only
  // entry: the first step must deliver it and the second must report the end.
  ASSERT_TRUE(listing->Next(entry));
  EXPECT_EQ(entry.name, "five.txt");
  const auto listed = listing->EntryDetailsNow();
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->identity, file->identity);
  EXPECT_EQ(listed->lastWriteTime, file->lastWriteTime);
  EXPECT_FALSE(listing->Next(entry));
}

TEST_F(Enumeration, DeleteFileRefusesReadOnlyFilesAndDirectories) {
  // The link cases point at these two. They stand outside "x" so that a delete which followed the
  // link would show up in the checks after the loop.
  tree.File("outside/target.txt", "keep");
  tree.Dir("outside/target-dir");
  const struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; the tree reaches
    // them as the argument.
    void (*make)(TempTree&);
    bool deleted;
  } cases[] = {
      {"plain", [](TempTree& t) { t.File("x"); }, true},
      {"hidden system",
       [](TempTree& t) {
         t.File("x");
         t.SetDos("x", H | S);
       },
       true},
      {"read-only",
       [](TempTree& t) {
         t.File("x");
         t.Chmod("x", 0444);
       },
       false},
      {"read-only though group may write",
       [](TempTree& t) {
         t.File("x");
         // In 0464 the owner has 4 (read), the group 6 (read and write). The refusal shows that
         // the owner's write bit decides.
         t.Chmod("x", 0464);
       },
       false},
      {"stored read-only bit, owner may write",
       [](TempTree& t) {
         t.File("x");
         // The reverse case: the attribute says read-only, but the mode still lets the owner
         // write, and the file is deleted. The mode counts, not the stored bit.
         t.SetDos("x", kAttrReadOnly | H);
       },
       true},
      {"empty directory", [](TempTree& t) { t.Dir("x"); }, false},
      {"link to a file", [](TempTree& t) { t.Link("x", "outside/target.txt"); }, true},
      {"link to a directory", [](TempTree& t) { t.Link("x", "outside/target-dir"); }, true},
      {"dangling link", [](TempTree& t) { t.Link("x", "nowhere"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(tree);
    EXPECT_EQ(testing::DeleteFileAt(fs, tree.Path("x")), c.deleted);
    // The returned value and the state on disk must agree, so a refusal that still removed the
    // entry would fail.
    EXPECT_EQ(tree.Exists("x"), !c.deleted);
    Discard("x");
  }
  // What the links pointed at is still there.
  EXPECT_TRUE(tree.Exists("outside/target.txt"));
  EXPECT_TRUE(tree.Exists("outside/target-dir"));
  EXPECT_FALSE(testing::DeleteFileAt(fs, tree.Path("missing")));
}

TEST_F(Enumeration, RemoveDirectoryRemovesOnlyAnEmptyDirectory) {
  const struct Case {
    const char* name;
    void (*make)(TempTree&);
    bool removed;
  } cases[] = {
      {"empty", [](TempTree& t) { t.Dir("x"); }, true},
      {"empty, hidden and system",
       [](TempTree& t) {
         t.Dir("x");
         t.SetDos("x", H | S);
       },
       true},
      {"holds a file", [](TempTree& t) { t.File("x/f"); }, false},
      {"holds an empty directory", [](TempTree& t) { t.Dir("x/d"); }, false},
      {"a file", [](TempTree& t) { t.File("x"); }, false},
      {"a link to an empty directory", [](TempTree& t) { t.Link("x", "empty-target"); }, false},
  };
  // Made before the loop and left empty, so the link case can only be refused for being a link,
  // not for a missing or filled target.
  tree.Dir("empty-target");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(tree);
    EXPECT_EQ(testing::RemoveDirectoryAt(fs, tree.Path("x")), c.removed);
    EXPECT_EQ(tree.Exists("x"), !c.removed);
    Discard("x");
  }
  EXPECT_TRUE(tree.Exists("empty-target"));
  EXPECT_FALSE(testing::RemoveDirectoryAt(fs, tree.Path("missing")));
}

TEST_F(Enumeration, FileSizeByName) {
  tree.File("five.txt", "12345");
  tree.File("empty.txt");
  tree.File("readonly.txt", "abc");
  tree.Chmod("readonly.txt", 0444);
  tree.Dir("dir");
  tree.File("huge.bin");
  // The size is 5368709123, past 32 bits; cut to 32 bits it would read 1073741827. The LL suffix
  // is needed because 5 << 30 overflows an int.
  ASSERT_EQ(::truncate(tree.Path("huge.bin").c_str(), (5LL << 30) + 3), 0);  // sparse
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, "\xffa" would be a single escape out of range. The byte 0xff is never valid in
  // UTF-8.
  const std::string strange =
      "n\xff"
      "a,me";
  tree.File(strange, "xy");
  // Opening a FIFO for reading would wait for a writer: it has no size either.
  ASSERT_EQ(::mkfifo(tree.Path("fifo").c_str(), 0644), 0);

  EXPECT_EQ(fs.FileSizeByName(tree.Path("five.txt")), 5);
  // An empty file gives 0, which callers can tell from the -1 for no size.
  EXPECT_EQ(fs.FileSizeByName(tree.Path("empty.txt")), 0);
  EXPECT_EQ(fs.FileSizeByName(tree.Path("readonly.txt")), 3);
  EXPECT_EQ(fs.FileSizeByName(tree.Path("huge.bin")), (5LL << 30) + 3);
  EXPECT_EQ(fs.FileSizeByName(tree.Path(strange)), 2);
  EXPECT_EQ(fs.FileSizeByName(tree.Path("dir")), -1);
  EXPECT_EQ(fs.FileSizeByName(tree.Path("fifo")), -1);
  EXPECT_EQ(fs.FileSizeByName(tree.Path("missing")), -1);
  // The path runs through a regular file, so it cannot be resolved and counts as having no size.
  EXPECT_EQ(fs.FileSizeByName(tree.Path("five.txt/below")), -1);
}

TEST_F(Enumeration, ForceDirectoriesMakesEveryMissingFolder) {
  const std::string deep = tree.Path("a/b\xff/c");
  EXPECT_TRUE(fs.ForceDirectories(deep));
  struct stat st {};
  // Asks the system directly with the same bytes, so a folder made under a converted name would
  // not pass.
  ASSERT_EQ(::stat(deep.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // Already there, or written with a trailing delimiter: still true.
  EXPECT_TRUE(fs.ForceDirectories(deep));
  EXPECT_TRUE(fs.ForceDirectories(tree.Path("a/d/")));
  EXPECT_TRUE(tree.Exists("a/d"));

  // A file in the way: false, and nothing made beyond it.
  tree.File("blocker");
  EXPECT_FALSE(fs.ForceDirectories(tree.Path("blocker/x/y")));
  // An existing file as the last part is refused as well: existing is not enough, it has to be a
  // folder.
  EXPECT_FALSE(fs.ForceDirectories(tree.Path("blocker")));
  struct stat blocker {};
  // The blocker must still be a regular file, neither removed nor replaced by a folder.
  ASSERT_EQ(::stat(tree.Path("blocker").c_str(), &blocker), 0);
  EXPECT_TRUE(S_ISREG(blocker.st_mode));
}

}  // namespace
}  // namespace tarnwick
