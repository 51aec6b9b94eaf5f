// SPDX-License-Identifier: GPL-3.0-or-later
// The attribute services on real kernel drivers, run inside the test guest:
// FAT (vfat, msdos) and exFAT through the FAT ioctls, NTFS through ntfs3's
// attribute word, and an SMB share through the cifs client. The same tree is
// built on each volume and scanned; the rows must be those of the same tree
// kept in user.DOSATTRIB on the guest's tmpfs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/drive_table.h"
#include "core/entry_actions.h"
#include "core/recorded_unhide.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "core/scan.h"
#include "guest/guest_volume.h"
#include "platform/native.h"
#include "platform/posix/mount_volumes.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "platform/unhide_journal_file.h"
#include "support/recording_hooks.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::GuestVolume;
using testing::VolumeKind;

constexpr Attributes RO = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory;
constexpr Attributes kUserBits = RO | H | S | D;

// One entry of the tree every volume gets; names fit 8.3 and lower case, so
// that msdos keeps them as they are.
struct TreeEntry {
  const char* path;
  bool directory;
  Attributes attrs;
};
// Folders come before what they hold; a folder's own bits are set after its
// contents exist (read-only folders still take new files on every driver).
const std::vector<TreeEntry> kTree = {
    {"visible.txt", false, 0},   {"hidden.txt", false, H},      {"system.sys", false, S},
    {"readonly.txt", false, RO}, {"hs.exe", false, H | S},      {"hro.doc", false, H | RO},
    {"hdir", true, H},           {"hdir/inner.txt", false, H},  {"hdir/plain.txt", false, 0},
    {"sdir", true, S},           {"sdir/secret.txt", false, H}, {"hsdir", true, H | S},
    {"hsdir/x.txt", false, 0},   {"rodir", true, RO},           {"rodir/h.txt", false, H},
};

std::string Describe(const ResultRow& row, const std::string& root) {
  return row.path.substr(root.size()) + "|" + std::to_string(static_cast<int>(row.kind)) + "|" +
         std::to_string(row.imageIndex);
}

class OnVolume : public ::testing::TestWithParam<VolumeKind> {
 protected:
  void SetUp() override {
    if (volume_.Unavailable()) GTEST_SKIP() << volume_.Problem();
    ASSERT_TRUE(volume_.Mounted()) << volume_.Problem();
  }

  // Makes the tree on the volume; attributes go through the file-system service.
  void BuildTree() {
    for (const TreeEntry& e : kTree) {
      const std::string path = volume_.Path(e.path);
      if (e.directory) {
        ASSERT_TRUE(fs_.ForceDirectories(path)) << path;
      } else {
        ASSERT_TRUE(testing::MakeFile(path)) << path;
      }
    }
    for (auto e = kTree.rbegin(); e != kTree.rend(); ++e) {
      const Attributes want = e->attrs | (e->directory ? D : 0);
      ASSERT_TRUE(testing::WriteAttributesAt(fs_, volume_.Path(e->path), want)) << e->path;
    }
  }

  std::vector<std::string> Scan(const std::string& root) {
    testing::RecordingHooks hooks;
    posix::PosixTimeServices time;
    Scanner scanner(fs_, time, hooks);
    scanner.Start();
    scanner.RecursiveScan(root);
    std::vector<std::string> rows;
    for (const ResultRow& row : hooks.rows) rows.push_back(Describe(row, root));
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  GuestVolume volume_{GetParam()};
  posix::PosixFileSystem fs_;
};

TEST_P(OnVolume, AttributesRoundTripOnFilesAndFolders) {
  ASSERT_TRUE(fs_.ForceDirectories(volume_.Path("folder")));
  ASSERT_TRUE(testing::MakeFile(volume_.Path("file.txt")));
  const Attributes wanted[] = {H, S, RO, H | S, H | S | RO, RO, 0};
  for (const char* name : {"file.txt", "folder"}) {
    const std::string path = volume_.Path(name);
    const Attributes type = std::string(name) == "folder" ? D : 0;
    const Attributes kept = type && !GetParam().keepsReadOnlyFolders ? ~RO : ~Attributes{0};
    for (const Attributes want : wanted) {
      ASSERT_TRUE(testing::WriteAttributesAt(fs_, path, want | type)) << name << " " << want;
      EXPECT_EQ(fs_.ReadAttributes(path) & kUserBits, (want | type) & kept) << name << " " << want;
    }
  }
}

TEST_P(OnVolume, ScanListsWhatTheSameTreeListsInDosAttrib) {
  BuildTree();
  testing::TempTree reference;
  ASSERT_TRUE(testing::UserXattrsWork(reference.Root()));
  for (const TreeEntry& e : kTree) {
    if (e.directory) {
      reference.Dir(e.path);
    } else {
      reference.File(e.path, "data");
    }
    reference.SetDos(e.path, e.attrs & (H | S));
    if (e.attrs & RO) reference.Chmod(e.path, e.directory ? 0555 : 0444);
  }
  std::vector<std::string> expected = Scan(reference.Root());
  ASSERT_FALSE(expected.empty());
  if (GetParam().hidesHiddenEntries) {
    // The driver leaves every hidden entry out of its listings: nothing
    // hidden can be found, which is why the drive list warns about it. It
    // filters on the copy of the attributes in the folder's index, which is
    // brought up to date when the volume is written out.
    ASSERT_TRUE(volume_.Unmount());
    ASSERT_TRUE(volume_.Mount()) << volume_.Problem();
    EXPECT_THAT(Scan(volume_.MountPoint()), ::testing::IsEmpty());
    return;
  }
  EXPECT_EQ(Scan(volume_.MountPoint()), expected);
}

TEST_P(OnVolume, UnhideKeepsTheOtherBitsAndDeleteRemovesHiddenEntries) {
  if (GetParam().hidesHiddenEntries)
    GTEST_SKIP() << "the same driver as ntfs3, which has this test";
  BuildTree();
  struct Case {
    const char* path;
    Attributes after;
  };
  for (const Case& c : {Case{"hidden.txt", 0}, Case{"hro.doc", RO}, Case{"hs.exe", S},
                        Case{"hsdir", S | D}, Case{"hdir/inner.txt", 0}}) {
    const std::string path = volume_.Path(c.path);
    const auto details = fs_.FindEntry(path);
    ASSERT_TRUE(details) << c.path;
    EXPECT_TRUE(UnhideEntry(fs_, path, details->identity)) << c.path;
    EXPECT_EQ(fs_.ReadAttributes(path) & kUserBits, c.after) << c.path;
  }
  for (const char* name : {"hro.doc", "hdir", "hsdir", "rodir", "system.sys"}) {
    const std::string path = volume_.Path(name);
    const auto details = fs_.FindEntry(path);
    ASSERT_TRUE(details) << name;
    EXPECT_TRUE(DeleteEntry(fs_, path, details->identity)) << name;
    EXPECT_FALSE(fs_.FindEntry(path)) << name;
  }
}

// The undo puts back what the volume stored (the FAT word, the NTFS word, the
// server's word) exactly as it was before the unhide.
TEST_P(OnVolume, UndoPutsBackWhatTheUnhideChanged) {
  if (GetParam().hidesHiddenEntries)
    GTEST_SKIP() << "the same driver as ntfs3, which has this test";
  BuildTree();
  const std::vector<std::string> names = {"hidden.txt", "hro.doc", "hs.exe", "hsdir",
                                          "hdir/inner.txt"};
  std::vector<UnhideTarget> targets;
  std::vector<Attributes> before;
  for (const std::string& name : names) {
    const auto details = fs_.FindEntry(volume_.Path(name));
    ASSERT_TRUE(details) << name;
    targets.push_back({volume_.Path(name), details->identity});
    before.push_back(fs_.ReadAttributes(volume_.Path(name)));
  }
  testing::TempTree state;
  const std::string journalPath = state.Path("last-unhide.journal");
  std::string error;
  const auto writer = platform::BeginUnhideJournal(journalPath, error);
  ASSERT_TRUE(writer) << error;
  const RecordedUnhide done = UnhideRecorded(fs_, targets, writer.get());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(done.unhidden[i]) << names[i];
    EXPECT_EQ(fs_.ReadAttributes(volume_.Path(names[i])) & H, 0u) << names[i];
  }
  const JournalParse parsed = ParseJournal(platform::ReadUnhideJournal(journalPath).text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  ASSERT_EQ(parsed.journal->entries.size(), names.size());
  for (const UndoResult& r : UndoUnhide(fs_, *parsed.journal)) {
    EXPECT_EQ(r.outcome, UndoOutcome::kRestored) << r.path;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(fs_.ReadAttributes(volume_.Path(names[i])), before[i]) << names[i];
  }
}

TEST_P(OnVolume, DriveTableReadsLabelAndType) {
  posix::MountVolumeSource source;
  const std::vector<Drive> drives = GetDrives(source);
  const std::string root = volume_.MountPoint() + "/";
  const auto drive =
      std::find_if(drives.begin(), drives.end(), [&](const Drive& d) { return d.root == root; });
  ASSERT_NE(drive, drives.end()) << root;
  EXPECT_EQ(drive->fileSystem, GetParam().fileSystem);
  const bool share = GetParam() == testing::kCifs;
  EXPECT_EQ(drive->label, share ? "" : GuestVolume::kLabel);
  const auto& volumes = source.Volumes();
  const auto volume =
      std::find_if(volumes.begin(), volumes.end(), [&](const auto& v) { return v.root == root; });
  ASSERT_NE(volume, volumes.end());
  const auto expected = GetParam().hidesHiddenEntries ? HiddenEntryVisibility::kLeftOut
                                                      : HiddenEntryVisibility::kListed;
  EXPECT_EQ(volume->hiddenEntries, expected);
  const auto atPath = platform::HiddenEntriesAt(volume_.MountPoint());
  EXPECT_EQ(atPath.visibility, expected);
  EXPECT_EQ(atPath.root, root);
}

TEST_P(OnVolume, ScannerWarnsWhereTheMountHidesHiddenEntries) {
  const auto run = testing::RunTool({TARNWICK_SCAN_EXE, volume_.MountPoint()});
  const bool warned =
      run.output.find("is mounted so that hidden entries are not listed") != std::string::npos;
  EXPECT_EQ(warned, GetParam().hidesHiddenEntries) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Guest, OnVolume,
                         ::testing::Values(testing::kVfat, testing::kMsdos, testing::kExfat,
                                           testing::kNtfs3, testing::kNtfs3NoHidden,
                                           testing::kCifs),
                         [](const auto& param) { return std::string(param.param.name); });

// The root of a FAT volume has no directory entry, so no attributes: the
// driver answers EINVAL, and the root reads as a plain folder.
TEST(FatRoot, HasNoAttributesAndTakesNone) {
  for (const VolumeKind& kind : {testing::kVfat, testing::kExfat}) {
    GuestVolume volume(kind);
    if (volume.Unavailable()) GTEST_SKIP() << volume.Problem();
    ASSERT_TRUE(volume.Mounted()) << volume.Problem();
    posix::PosixFileSystem fs;
    EXPECT_EQ(fs.ReadAttributes(volume.MountPoint()), D) << kind.name;
    testing::WriteAttributesAt(fs, volume.MountPoint(), D | H);
    EXPECT_EQ(fs.ReadAttributes(volume.MountPoint()), D) << kind.name;
  }
}

}  // namespace
}  // namespace tarnwick
