// SPDX-License-Identifier: GPL-3.0-or-later
// Restore on real kernel drivers, run inside the test guest: every family's
// stick restored and undone on FAT, exFAT, ntfs3 and an SMB share, and the
// faults a stick brings: a FAT16 root with no room for the quarantine folder,
// and a volume remounted read-only after the plan was made.
#include <sys/mount.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "core/recorded_restore.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "guest/guest_volume.h"
#include "platform/posix/posix_file_system.h"
#include "platform/unhide_journal_file.h"
#include "support/stick_families.h"
#include "support/stick_restore_check.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::GuestVolume;
using testing::VolumeKind;

class RestoreOnVolume : public ::testing::TestWithParam<VolumeKind> {};

TEST_P(RestoreOnVolume, EveryFamilyIsRestoredAndUndone) {
  testing::TempTree state;
  for (const testing::StickFamily& family : testing::StickFamilies()) {
    SCOPED_TRACE(family.name);
    GuestVolume volume(GetParam());
    if (volume.Unavailable()) GTEST_SKIP() << volume.Problem();
    ASSERT_TRUE(volume.Mounted()) << volume.Problem();
    // The drivers of these kinds give every file the modes of the mount.
    testing::RestoreAndUndo(family, volume.MountPoint(), state.Path("tarnwick/last-unhide.journal"),
                            false);
  }
}

INSTANTIATE_TEST_SUITE_P(Guest, RestoreOnVolume,
                         ::testing::Values(testing::kVfat, testing::kExfat, testing::kNtfs3,
                                           testing::kCifs),
                         [](const ::testing::TestParamInfo<VolumeKind>& param) {
                           return std::string(param.param.name);
                         });

// A decoy program named like the hidden folder beside it, at the root of `volume`.
void MakeStick(GuestVolume& volume, FileSystem& fs) {
  ASSERT_TRUE(fs.ForceDirectories(volume.Path("photos")));
  std::ofstream(volume.Path("photos/a.txt")) << "mine";
  std::ofstream(volume.Path("photos.exe"), std::ios::binary) << "MZ";
  ASSERT_TRUE(testing::WriteAttributesAt(fs, volume.Path("photos"), kAttrDirectory | kAttrHidden));
}

// Carries out the whole plan of the stick at `volume`'s root; the journal goes to `journalPath`.
RecordedRestore RestoreWhole(GuestVolume& volume, FileSystem& fs, const std::string& journalPath,
                             const std::function<void()>& beforeCarryingOut = {}) {
  RestorePlan plan{volume.MountPoint(), volume.Path("Tarnwick Quarantine"), "m", {}};
  const auto identity = [&](const std::string& path) {
    const auto details = fs.FindEntry(path);
    return details ? details->identity : FileIdentity{};
  };
  plan.lines.push_back({volume.Path("photos.exe"), identity(volume.Path("photos.exe")),
                        RestoreStep::kQuarantine, "decoy: test", true, false});
  plan.lines.push_back({volume.Path("photos"), identity(volume.Path("photos")),
                        RestoreStep::kUnhide, "hidden by the virus: test", true, true});
  if (beforeCarryingOut) beforeCarryingOut();
  std::string error;
  const auto journal = platform::BeginUnhideJournal(journalPath, error);
  EXPECT_TRUE(journal) << error;
  return journal ? RestoreRecorded(fs, plan, *journal) : RecordedRestore{};
}

TEST(RestoreFaults, AFat16RootWithNoRoomLeftMovesNothingAndSaysWhy) {
  GuestVolume volume(testing::kVfat);
  if (volume.Unavailable()) GTEST_SKIP() << volume.Problem();
  ASSERT_TRUE(volume.Mounted()) << volume.Problem();
  posix::PosixFileSystem fs;
  MakeStick(volume, fs);
  // FAT16's root holds a fixed number of entries: filled up, it takes no new folder.
  int made = 0;
  for (;; ++made) {
    const std::string name = volume.Path("f" + std::to_string(made));
    std::FILE* file = std::fopen(name.c_str(), "w");
    if (!file) {
      ASSERT_EQ(errno, ENOSPC) << "the root should fill up";
      break;
    }
    std::fclose(file);
  }
  ASSERT_GT(made, 0);
  const auto before = testing::VolumeSnapshot(volume.MountPoint());
  testing::TempTree state;
  const RecordedRestore done = RestoreWhole(volume, fs, state.Path("tarnwick/last-unhide.journal"));
  ASSERT_EQ(done.lines.size(), 2u);
  EXPECT_FALSE(done.lines[0].done);
  EXPECT_NE(done.lines[0].why.find("the quarantine folder could not be made"), std::string::npos)
      << done.lines[0].why;
  EXPECT_EQ(done.moved, 0);
  // The unhide needs no room: it is done, and the undo takes it back.
  EXPECT_TRUE(done.lines[1].done) << done.lines[1].why;
  const JournalParse parsed =
      ParseJournal(platform::ReadUnhideJournal(state.Path("tarnwick/last-unhide.journal")).text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  UndoUnhide(fs, *parsed.journal);
  EXPECT_EQ(testing::VolumeSnapshot(volume.MountPoint()), before);
}

TEST(RestoreFaults, AVolumeRemountedReadOnlyAfterThePlanLosesNothing) {
  GuestVolume volume(testing::kVfat);
  if (volume.Unavailable()) GTEST_SKIP() << volume.Problem();
  ASSERT_TRUE(volume.Mounted()) << volume.Problem();
  posix::PosixFileSystem fs;
  MakeStick(volume, fs);
  const auto before = testing::VolumeSnapshot(volume.MountPoint());
  testing::TempTree state;
  const RecordedRestore done =
      RestoreWhole(volume, fs, state.Path("tarnwick/last-unhide.journal"), [&] {
        ASSERT_EQ(
            ::mount(nullptr, volume.MountPoint().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
            0)
            << std::strerror(errno);
      });
  ASSERT_EQ(done.lines.size(), 2u);
  EXPECT_EQ(done.moved + done.unhidden, 0);
  EXPECT_EQ(done.failed, 2);
  for (const RestoreLineResult& line : done.lines) EXPECT_FALSE(line.why.empty());
  EXPECT_NE(done.lines[0].why.find("Read-only file system"), std::string::npos)
      << done.lines[0].why;
  EXPECT_EQ(testing::VolumeSnapshot(volume.MountPoint()), before);
}

}  // namespace
}  // namespace tarnwick
