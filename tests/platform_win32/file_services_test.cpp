// SPDX-License-Identifier: GPL-3.0-or-later
// The file-system services of the Win32 backend on real folders: which
// entries the masks 63, 47 and 16 deliver, "." and "..", the existence test,
// the file size by handle, what DeleteFileA and RemoveDirectoryA refuse, the
// find step on one path and the creation of folder chains.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/attributes.h"
#include "platform/win32/win32_file_system.h"
#include "support/forwarding_file_system.h"
#include "support/listed_entries.h"
#include "win_tree.h"
// After <windows.h>:
#include <winioctl.h>

namespace tarnwick {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::UnorderedElementsAre;
using testing::WinTree;

constexpr Attributes R = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory;

class FileServices : public ::testing::Test {
 protected:
  // Name -> attribute bits of every entry a listing of `folder` with `mask` delivers.
  std::map<std::string, Attributes> List(const std::string& folder, EnumMask mask) {
    return testing::ListedEntries(fs, folder, mask);
  }

  static std::set<std::string> Names(const std::map<std::string, Attributes>& listed) {
    std::set<std::string> names;
    for (const auto& [name, attrs] : listed) names.insert(name);
    return names;
  }

  WinTree tree;
  win32::Win32FileSystem fs;
};

// One entry of each kind the masks tell apart, with the bits SetFileAttributesA gave it.
struct Kind {
  const char* name;
  bool directory;
  DWORD attrs;
};
constexpr Kind kKinds[] = {
    {"plain.txt", false, FILE_ATTRIBUTE_NORMAL},
    {"readonly.txt", false, FILE_ATTRIBUTE_READONLY},
    {"archived.txt", false, FILE_ATTRIBUTE_ARCHIVE},
    {"hidden.txt", false, FILE_ATTRIBUTE_HIDDEN},
    {"system.sys", false, FILE_ATTRIBUTE_SYSTEM},
    {"hidsys.dll", false, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
    {"folder", true, FILE_ATTRIBUTE_DIRECTORY},
    {"hiddenfolder", true, FILE_ATTRIBUTE_HIDDEN},
    {"systemfolder", true, FILE_ATTRIBUTE_SYSTEM},
    {"hidsysfolder", true, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
};

TEST_F(FileServices, EachMaskDeliversExactlyTheEntriesWhoseSpecialBitsItHas) {
  for (const Kind& kind : kKinds) {
    if (kind.directory) {
      tree.Dir(kind.name);
    } else {
      tree.File(kind.name, "x");
    }
    tree.SetAttributes(kind.name, kind.attrs);
  }
  const std::string root = tree.Root();
  const auto all = List(root, kMaskAll);
  std::set<std::string> everything = {".", ".."};
  for (const Kind& kind : kKinds) everything.insert(kind.name);
  EXPECT_EQ(Names(all), everything);
  for (const Kind& kind : kKinds) {
    ASSERT_EQ(all.count(kind.name), 1u) << kind.name;
    const Attributes got = all.at(kind.name);
    EXPECT_EQ(got & (R | H | S | D), (kind.attrs & (R | H | S)) | (kind.directory ? D : 0))
        << kind.name;
  }

  EXPECT_THAT(Names(List(root, kMaskAllButDirectories)),
              UnorderedElementsAre("plain.txt", "readonly.txt", "archived.txt", "hidden.txt",
                                   "system.sys", "hidsys.dll"));
  EXPECT_THAT(
      Names(List(root, kMaskPlain)),
      UnorderedElementsAre(".", "..", "plain.txt", "readonly.txt", "archived.txt", "folder"));
  // Masks that have one special bit but not the other.
  EXPECT_THAT(Names(List(root, D | H)),
              UnorderedElementsAre(".", "..", "plain.txt", "readonly.txt", "archived.txt",
                                   "hidden.txt", "folder", "hiddenfolder"));
  EXPECT_THAT(Names(List(root, S)),
              UnorderedElementsAre("plain.txt", "readonly.txt", "archived.txt", "system.sys"));
}

TEST_F(FileServices, MaskSixteenNeverDeliversAHiddenDirectoryNorEntersIt) {
  tree.File("outer/hidden/inside.txt", "x");
  tree.File("outer/visible/inside.txt", "x");
  tree.SetAttributes("outer/hidden", FILE_ATTRIBUTE_HIDDEN);
  EXPECT_THAT(Names(List(tree.Path("outer"), kMaskPlain)),
              UnorderedElementsAre(".", "..", "visible"));
  // The walk's own listing (mask 63) sees it, and can open it.
  auto listing = fs.ListFolder(tree.Path("outer"), kMaskAll);
  ASSERT_NE(listing, nullptr);
  ListedEntry entry;
  std::unique_ptr<DirectoryListing> inside;
  while (!inside && listing->Next(entry)) {
    if (entry.name == "hidden") inside = listing->OpenEntry(kMaskPlain);
  }
  ASSERT_NE(inside, nullptr);
  // Inside it, "." is the hidden directory itself, with its bits: mask 16
  // leaves it out as well.
  std::set<std::string> names;
  while (inside->Next(entry)) names.insert(std::string(entry.name));
  EXPECT_THAT(names, Contains("inside.txt"));
  EXPECT_THAT(names, Not(Contains(".")));
  EXPECT_EQ(List(tree.Path("outer\\hidden"), kMaskAll).at(".") & H, H);
}

TEST_F(FileServices, AnEmptyFolderDeliversTheDotEntriesAsDirectories) {
  tree.Dir("empty");
  const auto listed = List(tree.Path("empty"), kMaskAll);
  EXPECT_THAT(Names(listed), ElementsAre(".", ".."));
  for (const auto& [name, attrs] : listed) EXPECT_NE(attrs & D, 0u) << name;
  // With mask 47 they are directories like any other, so nothing is left.
  EXPECT_THAT(Names(List(tree.Path("empty"), kMaskAllButDirectories)), ElementsAre());
}

TEST_F(FileServices, AFolderThatCannotBeListedGivesNoListing) {
  tree.File("file.txt", "x");
  EXPECT_EQ(fs.ListFolder(tree.Path("missing"), kMaskAll), nullptr);
  EXPECT_EQ(fs.ListFolder(tree.Path("file.txt"), kMaskAll), nullptr);
}

TEST_F(FileServices, TheExistenceTestIsTrueOnlyForAnEntryThatIsNoDirectory) {
  tree.File("file.txt", "x");
  tree.File("hidden.txt", "x");
  tree.SetAttributes("hidden.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  tree.Dir("folder");
  EXPECT_TRUE(fs.FileExists(tree.Path("file.txt")));
  EXPECT_TRUE(fs.FileExists(tree.Path("hidden.txt")));
  EXPECT_FALSE(fs.FileExists(tree.Path("folder")));
  EXPECT_FALSE(fs.FileExists(tree.Path("missing.txt")));
  EXPECT_EQ(fs.ReadAttributes(tree.Path("missing.txt")), kInvalidAttributes);
}

TEST_F(FileServices, TheSizeByHandleIsMinusOneWhileAnotherHandleAllowsNoSharing) {
  tree.File("data.bin", std::string(1234, 'z'));
  tree.Dir("folder");
  EXPECT_EQ(fs.FileSizeByName(tree.Path("data.bin")), 1234);
  {
    const auto held = testing::HoldExclusively(tree.Path("data.bin"));
    ASSERT_TRUE(held.Valid());
    EXPECT_EQ(fs.FileSizeByName(tree.Path("data.bin")), -1);
  }
  EXPECT_EQ(fs.FileSizeByName(tree.Path("data.bin")), 1234) << "once the handle is closed";
  EXPECT_EQ(fs.FileSizeByName(tree.Path("missing.bin")), -1);
  EXPECT_EQ(fs.FileSizeByName(tree.Path("folder")), -1);
  // The size does not open the file for writing: a read-only file has one too.
  tree.SetAttributes("data.bin", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(fs.FileSizeByName(tree.Path("data.bin")), 1234);
}

TEST_F(FileServices, TheSizeByHandleCountsBeyondFourGibibytes) {
  tree.File("big.bin");
  {
    // A sparse end far out costs no disk space.
    const testing::Handle file(::CreateFileA(tree.Path("big.bin").c_str(), GENERIC_WRITE, 0,
                                             nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(file.Valid());
    DWORD returned = 0;
    ::DeviceIoControl(file.Get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER end{};
    end.QuadPart = (std::int64_t{5} << 30) + 7;
    ASSERT_TRUE(::SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN));
    ASSERT_TRUE(::SetEndOfFile(file.Get()));
  }
  EXPECT_EQ(fs.FileSizeByName(tree.Path("big.bin")), (std::int64_t{5} << 30) + 7);
  const auto found = fs.FindEntry(tree.Path("big.bin"));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->size, (std::uint64_t{5} << 30) + 7);
}

TEST_F(FileServices, DeleteFileRefusesReadOnlyFilesAndDirectories) {
  struct Case {
    const char* name;
    bool directory;
    DWORD attrs;
    bool deleted;
  };
  const Case cases[] = {
      {"plain.txt", false, FILE_ATTRIBUTE_NORMAL, true},
      {"hidsys.txt", false, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, true},
      {"readonly.txt", false, FILE_ATTRIBUTE_READONLY, false},
      {"readonly-hidden.txt", false, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, false},
      {"folder", true, FILE_ATTRIBUTE_DIRECTORY, false},
  };
  for (const Case& c : cases) {
    if (c.directory) {
      tree.Dir(c.name);
    } else {
      tree.File(c.name, "x");
    }
    tree.SetAttributes(c.name, c.attrs);
    EXPECT_EQ(testing::DeleteFileAt(fs, tree.Path(c.name)), c.deleted) << c.name;
    EXPECT_EQ(tree.Exists(c.name), !c.deleted) << c.name;
  }
  EXPECT_FALSE(testing::DeleteFileAt(fs, tree.Path("missing.txt")));
}

TEST_F(FileServices, DeleteFileRefusesAFileThatIsOpenWithoutSharing) {
  tree.File("busy.txt", "x");
  {
    const auto held = testing::HoldExclusively(tree.Path("busy.txt"));
    ASSERT_TRUE(held.Valid());
    EXPECT_FALSE(testing::DeleteFileAt(fs, tree.Path("busy.txt")));
  }
  EXPECT_TRUE(tree.Exists("busy.txt"));
  EXPECT_TRUE(testing::DeleteFileAt(fs, tree.Path("busy.txt")));
}

TEST_F(FileServices, RemoveDirectoryTakesOnlyAnEmptyDirectory) {
  tree.File("full/file.txt", "x");
  tree.Dir("empty");
  tree.Dir("hidden-empty");
  tree.SetAttributes("hidden-empty", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  tree.File("file.txt", "x");
  EXPECT_FALSE(testing::RemoveDirectoryAt(fs, tree.Path("full")));
  EXPECT_TRUE(tree.Exists("full/file.txt"));
  EXPECT_FALSE(testing::RemoveDirectoryAt(fs, tree.Path("file.txt")));
  EXPECT_TRUE(tree.Exists("file.txt"));
  EXPECT_TRUE(testing::RemoveDirectoryAt(fs, tree.Path("empty")));
  EXPECT_FALSE(tree.Exists("empty"));
  EXPECT_TRUE(testing::RemoveDirectoryAt(fs, tree.Path("hidden-empty")));
  EXPECT_FALSE(tree.Exists("hidden-empty"));
}

TEST_F(FileServices, WriteAttributesReplacesEveryBit) {
  tree.File("file.txt", "x");
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("file.txt"), H | S | R));
  EXPECT_EQ(fs.ReadAttributes(tree.Path("file.txt")) & (R | H | S | D), H | S | R);
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("file.txt"), S));
  EXPECT_EQ(fs.ReadAttributes(tree.Path("file.txt")) & (R | H | S | D), S);
  // The directory bit is the entry's type, not a bit to write.
  tree.Dir("folder");
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("folder"), H));
  EXPECT_EQ(fs.ReadAttributes(tree.Path("folder")) & (R | H | S | D), H | D);
  EXPECT_FALSE(testing::WriteAttributesAt(fs, tree.Path("missing.txt"), H));
}

TEST_F(FileServices, TheFindStepOnOnePathGivesThatEntryAsTheListingDoes) {
  tree.File("a.txt", "12345");
  tree.File("b.txt", "1");
  tree.Dir("folder");
  const auto a = fs.FindEntry(tree.Path("a.txt"));
  const auto folder = fs.FindEntry(tree.Path("folder"));
  ASSERT_TRUE(a.has_value());
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(a->size, 5u);
  EXPECT_EQ(folder->size, 0u);
  EXPECT_TRUE(a->identity.known);
  EXPECT_NE(a->identity, folder->identity);

  auto listing = fs.ListFolder(tree.Root(), kMaskAll);
  ASSERT_NE(listing, nullptr);
  ListedEntry entry;
  std::map<std::string, EntryDetails> listed;
  while (listing->Next(entry)) {
    const auto details = listing->EntryDetailsNow();
    ASSERT_TRUE(details.has_value()) << entry.name;
    listed[std::string(entry.name)] = *details;
  }
  ASSERT_EQ(listed.count("a.txt"), 1u);
  EXPECT_EQ(listed["a.txt"].identity, a->identity);
  EXPECT_EQ(listed["a.txt"].lastWriteTime, a->lastWriteTime);
  EXPECT_EQ(listed["a.txt"].creationTime, a->creationTime);
  EXPECT_NE(listed["b.txt"].identity, a->identity);

  EXPECT_FALSE(fs.FindEntry(tree.Path("missing.txt")).has_value());
  // A pattern is not a path: it must not stand for whatever it matches.
  EXPECT_FALSE(fs.FindEntry(tree.Path("*.txt")).has_value());
  EXPECT_FALSE(fs.FindEntry(tree.Path("?.txt")).has_value());
}

TEST_F(FileServices, AnEntryThatVanishedAfterItWasListedHasNoDetails) {
  tree.File("going.txt", "x");
  auto listing = fs.ListFolder(tree.Root(), kMaskAllButDirectories);
  ASSERT_NE(listing, nullptr);
  ListedEntry entry;
  ASSERT_TRUE(listing->Next(entry));
  ASSERT_EQ(entry.name, "going.txt");
  ASSERT_TRUE(::DeleteFileA(tree.Path("going.txt").c_str()));
  EXPECT_FALSE(listing->EntryDetailsNow().has_value());
}

TEST_F(FileServices, ForceDirectoriesMakesEveryMissingFolderOfTheChain) {
  const std::string deep = tree.Path("one\\two\\three");
  EXPECT_TRUE(fs.ForceDirectories(deep));
  EXPECT_EQ(tree.Attributes("one\\two\\three") & D, D);
  EXPECT_TRUE(fs.ForceDirectories(deep)) << "all there already";
  EXPECT_TRUE(fs.ForceDirectories(tree.Path("one\\four\\"))) << "with a trailing delimiter";
  EXPECT_EQ(tree.Attributes("one\\four") & D, D);
  tree.File("blocker", "x");
  EXPECT_FALSE(fs.ForceDirectories(tree.Path("blocker\\below")));
  EXPECT_FALSE(tree.Exists("blocker\\below"));
}

}  // namespace
}  // namespace tarnwick
