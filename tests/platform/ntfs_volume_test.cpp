// SPDX-License-Identifier: GPL-3.0-or-later
// A real NTFS volume mounted with ntfs-3g: the drive table lists it with its
// label and real type, attributes live in system.ntfs_attrib_be, the walk
// finds the hidden entries, and unhide and delete work there.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/drive_table.h"
#include "core/entry_actions.h"
#include "core/scan.h"
#include "platform/posix/mount_volumes.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/ntfs_volume.h"
#include "support/recording_hooks.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::NtfsVolume;
using testing::RecordingHooks;
using ::testing::UnorderedElementsAreArray;

// Runs the drive table, the scanner and the unhide and delete actions against mounted NTFS
// volumes. The drive-table tests each mount their own volume and look it up by its root; the
// others share a fixture that mounts a new volume for each test. Entries are prepared with
// MakeFile, MakeDir and SetWord, and results are checked mainly through Word, which reads the
// attribute word without going through the file system class under test.
constexpr Attributes RO = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory,
                     A = kAttrArchive;
// NTFS bits a user does not change with these actions: temporary and not content indexed.
constexpr Attributes kTemporary = 0x100, kNotIndexed = 0x2000;
constexpr const char* kNtfsAttrib = "system.ntfs_attrib_be";

// Never empty: ntfs-3g shows an empty file with the system bit as a FIFO (Interix emulation).
void MakeFile(const std::string& path, const std::string& content = "data") {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // A failed assertion returns from this helper only; the calling test records the failure and
  // goes on.
  ASSERT_GE(fd, 0) << path;
  EXPECT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
  ::close(fd);
}

void MakeDir(const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path; }

bool Exists(const std::string& path) {
  // lstat does not follow links, so a dangling link exists, while an entry that cannot be reached
  // for whatever reason counts as absent.
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// The NTFS attribute word, set and read the way any tool does: the 4-byte big-endian xattr.
void SetWord(const std::string& path, std::uint32_t word) {
  // The highest byte goes first whatever the machine's byte order: H | A | kNotIndexed is 0x2022
  // and is stored as 00 00 20 22.
  const std::array<unsigned char, 4> be{
      static_cast<unsigned char>(word >> 24), static_cast<unsigned char>(word >> 16),
      static_cast<unsigned char>(word >> 8), static_cast<unsigned char>(word)};
  ASSERT_EQ(::lsetxattr(path.c_str(), kNtfsAttrib, be.data(), be.size(), 0), 0) << path;
}

std::uint32_t Word(const std::string& path) {
  std::array<unsigned char, 4> be{};
  // A fatal assertion cannot be used in a function that returns a value, so a failed read is
  // recorded and the zeroed buffer yields 0.
  EXPECT_EQ(::lgetxattr(path.c_str(), kNtfsAttrib, be.data(), be.size()), 4) << path;
  // Each byte is widened before the shift, as a byte of 0x80 or more moved up by 24 would not fit
  // a signed int.
  return static_cast<std::uint32_t>(be[0]) << 24 | static_cast<std::uint32_t>(be[1]) << 16 |
         static_cast<std::uint32_t>(be[2]) << 8 | be[3];
}

const posix::MountedVolume* FindVolume(const std::vector<posix::MountedVolume>& volumes,
                                       const std::string& root) {
  for (const auto& volume : volumes) {
    if (volume.root == root) return &volume;
  }
  return nullptr;
}

// The drive-table entries whose root is `root`.
std::vector<Drive> DrivesAt(const std::string& root) {
  posix::MountVolumeSource source;
  // All matches are kept rather than the first, so that callers can tell a volume listed twice
  // from one listed once.
  std::vector<Drive> found;
  for (const Drive& drive : GetDrives(source)) {
    if (drive.root == root) found.push_back(drive);
  }
  return found;
}

void ExpectListedAsNtfs(const NtfsVolume& volume) {
  const std::string root = volume.MountPoint() + "/";
  const auto drives = DrivesAt(root);
  // Must be fatal, since the lines below index the first drive.
  ASSERT_EQ(drives.size(), 1u) << "the volume is listed exactly once";
  EXPECT_EQ(drives[0].label, NtfsVolume::kLabel);
  EXPECT_EQ(drives[0].fileSystem, "ntfs");
  EXPECT_EQ(DriveListText(drives[0]), "TARNTEST (" + root + ") - ntfs");
  const auto volumes = posix::ReadMountedVolumes();
  const auto* mounted = FindVolume(volumes, root);
  ASSERT_NE(mounted, nullptr);
  EXPECT_EQ(mounted->hiddenEntries, HiddenEntryVisibility::kListed);
}

TEST(NtfsDriveTable, ListsAnImageMountedByNtfs3g) {
  NtfsVolume volume;
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  ExpectListedAsNtfs(volume);
}

TEST(NtfsDriveTable, ListsALoopDeviceMountedByNtfs3g) {
  NtfsVolume::Options options;
  options.loopDevice = true;
  NtfsVolume volume(options);
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  ExpectListedAsNtfs(volume);
}

TEST(NtfsDriveTable, AVolumeMountedTwiceIsListedOnce) {
  NtfsVolume volume;
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  testing::TempTree elsewhere;
  // A bind mount shows the same file system at a second path, so the mount table holds two entries
  // for one volume.
  if (::mount(volume.MountPoint().c_str(), elsewhere.Root().c_str(), nullptr, MS_BIND, nullptr) !=
      0) {
    GTEST_SKIP() << "cannot bind-mount here";
  }
  // Declared after the volume and the temp folder, so it is destroyed before them and the second
  // mount is detached while both still exist.
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{elsewhere.Root()};
  const auto first = DrivesAt(volume.MountPoint() + "/");
  const auto second = DrivesAt(elsewhere.Root() + "/");
  // Together with the next check this proves that the second mount point is not listed at all.
  EXPECT_EQ(first.size() + second.size(), 1u);
  EXPECT_EQ(first.size(), 1u) << "listed where it was mounted first";
}

class NtfsVolumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    volume = std::make_unique<NtfsVolume>();
    // A skip in SetUp also keeps the test body from running, so the tests can use `volume` without
    // checking it.
    if (!volume->Mounted()) GTEST_SKIP() << volume->SkipReason();
  }

  std::string Path(const std::string& relative) const { return volume->Path(relative); }

  Attributes Read(const std::string& relative) { return fs.ReadAttributes(Path(relative)); }

  // Rows of a walk over the whole volume as "relative path|kind|image".
  std::vector<std::string> WalkRows(ScanCounters* counters = nullptr) {
    RecordingHooks hooks;
    posix::PosixTimeServices time;
    Scanner scanner(fs, time, hooks);
    scanner.Start();
    scanner.RecursiveScan(volume->MountPoint());
    if (counters) *counters = scanner.Counters();
    std::vector<std::string> rows;
    for (const ResultRow& row : hooks.rows) {
      // The extra 1 drops the slash after the mount point: with "/mnt/v", six characters long,
      // "/mnt/v/hdir/inner.dll" is cut at 7 and becomes "hdir/inner.dll".
      rows.push_back(row.path.substr(volume->MountPoint().size() + 1) + "|" +
                     std::to_string(static_cast<int>(row.kind)) + "|" +
                     std::to_string(row.imageIndex));
    }
    return rows;
  }

  std::unique_ptr<NtfsVolume> volume;
  posix::PosixFileSystem fs;
};

TEST_F(NtfsVolumeTest, TheWalkFindsHiddenEntriesWithTheirKinds) {
  // Hidden through the file-system service...
  MakeFile(Path("a.txt"), "abc");
  ASSERT_TRUE(testing::WriteAttributesAt(fs, Path("a.txt"), H));
  MakeDir(Path("hdir"));
  ASSERT_TRUE(testing::WriteAttributesAt(fs, Path("hdir"), H));
  MakeFile(Path("Setup.EXE"));
  ASSERT_TRUE(testing::WriteAttributesAt(fs, Path("Setup.EXE"), H | S | A));
  // ...and directly in the NTFS attribute word, as Windows leaves it.
  MakeFile(Path("hdir/inner.dll"));
  SetWord(Path("hdir/inner.dll"), H | A);
  MakeDir(Path("sdir"));
  SetWord(Path("sdir"), D | H | S);
  MakeFile(Path("sdir/under.txt"));
  SetWord(Path("sdir/under.txt"), H | RO | A);
  MakeFile(Path("plain.txt"));
  MakeFile(Path("system-only.sys"));
  // System without hidden: the entry is scanned but must give no row, just like plain.txt.
  SetWord(Path("system-only.sys"), S | A);

  // The word the service wrote is the one NTFS keeps.
  EXPECT_EQ(Word(Path("a.txt")), H);
  // Only H was passed for this directory, yet the directory bit must be in the word as well. Other
  // bits are masked out and not checked.
  EXPECT_EQ(Word(Path("hdir")) & (H | D), H | D);
  EXPECT_EQ(Read("sdir/under.txt"), H | RO | A);

  ScanCounters counters;
  // The kind is 0 for a hidden file, 2 for a hidden directory and 1 for anything that is also
  // system, file or directory. The image follows the name for files: 4 for the .EXE and 3 for the
  // .dll, while the .txt files and the directories get 2.
  EXPECT_THAT(WalkRows(&counters),
              UnorderedElementsAreArray({"a.txt|0|2", "hdir|2|2", "hdir/inner.dll|0|3",
                                         "Setup.EXE|1|4", "sdir|1|2", "sdir/under.txt|0|2"}));
  // Six hidden entries plus plain.txt and system-only.sys. Each row falls under one counter below,
  // 3 + 2 + 1 = 6: sdir counts as system and not as a directory.
  EXPECT_EQ(counters.scanned, 8);
  EXPECT_EQ(counters.hidden, 3);
  EXPECT_EQ(counters.system, 2);
  EXPECT_EQ(counters.directories, 1);
}

TEST_F(NtfsVolumeTest, UnhideClearsOnlyTheHiddenBitOfTheNtfsWord) {
  // The whole word is compared, so a lost bit shows up: in the first case 0x2022 must become
  // 0x2020, not 0x20.
  const struct Case {
    const char* name;
    bool directory;
    std::uint32_t before;
    std::uint32_t after;
  } cases[] = {
      {"hidden file with bits beyond the four", false, H | A | kNotIndexed, A | kNotIndexed},
      {"hidden system read-only file stays read-only", false, H | S | RO | A, S | RO | A},
      {"temporary file", false, H | kTemporary, kTemporary},
      {"hidden system directory", true, D | H | S, D | S},
      {"no longer hidden: unchanged", false, S | A | kTemporary, S | A | kTemporary},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "entry" + std::to_string(n++);
    if (c.directory) {
      MakeDir(Path(name));
      MakeFile(Path(name + "/inside.txt"));
      SetWord(Path(name + "/inside.txt"), H | A);
    } else {
      MakeFile(Path(name));
    }
    SetWord(Path(name), c.before);
    // Success is expected for the last case too, where the entry is not hidden and the word stays
    // as it was.
    EXPECT_TRUE(UnhideEntry(fs, Path(name)));
    EXPECT_EQ(Word(Path(name)), c.after);
    if (c.directory) {
      // Unhiding a directory does not reach into it: the hidden file inside keeps its word.
      EXPECT_EQ(Word(Path(name + "/inside.txt")), H | A);
    }
  }
}

TEST_F(NtfsVolumeTest, DeleteOfAHiddenDirectoryTree) {
  MakeDir(Path("victim"));
  // The hidden bit on the directory named for deletion does not stop it; only a hidden directory
  // further down does, as the second half shows.
  SetWord(Path("victim"), D | H);
  MakeFile(Path("victim/ro.txt"), "x");
  SetWord(Path("victim/ro.txt"), RO | A);
  MakeFile(Path("victim/hidden.txt"));
  SetWord(Path("victim/hidden.txt"), H);
  MakeFile(Path("victim/system.sys"));
  SetWord(Path("victim/system.sys"), H | S | RO);
  MakeDir(Path("victim/sub"));
  // Read-only but not hidden, so this subdirectory must go along with the read-only file in it.
  SetWord(Path("victim/sub"), D | RO | A);
  MakeFile(Path("victim/sub/deep.txt"));
  SetWord(Path("victim/sub/deep.txt"), H | RO);
  MakeFile(Path("keep.txt"));

  // On NTFS read-only is the word's bit, whatever the permissions ntfs-3g shows.
  EXPECT_EQ(Read("victim/ro.txt"), RO | A);
  // Deleting the read-only file directly is refused, so the tree delete below succeeds only if it
  // gets past that bit itself.
  EXPECT_FALSE(testing::DeleteFileAt(fs, Path("victim/ro.txt")));

  EXPECT_TRUE(DeleteEntry(fs, Path("victim")));
  EXPECT_FALSE(Exists(Path("victim")));
  EXPECT_TRUE(Exists(Path("keep.txt")));

  // A hidden subdirectory stays with its contents, and so does the directory above it.
  MakeDir(Path("second"));
  MakeFile(Path("second/f.txt"));
  MakeDir(Path("second/hsub"));
  SetWord(Path("second/hsub"), D | H);
  MakeFile(Path("second/hsub/g.txt"));
  // A false result does not mean that nothing happened: f.txt is already gone, and only the hidden
  // subdirectory's contents are kept.
  EXPECT_FALSE(DeleteEntry(fs, Path("second")));
  EXPECT_FALSE(Exists(Path("second/f.txt")));
  EXPECT_TRUE(Exists(Path("second/hsub/g.txt")));
}

}  // namespace
}  // namespace tarnwick
