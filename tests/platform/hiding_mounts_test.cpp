// SPDX-License-Identifier: GPL-3.0-or-later
// Volumes mounted so that hidden entries are left out of listings are known:
// ntfs-3g's hide_hid_files from its own command line, which the mount table
// never shows; and where that cannot be read, it is said that they may be.
#include <sys/mount.h>
#include <sys/wait.h>
#include <sched.h>
#include <grp.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/native.h"
#include "platform/posix/fuse_server_options.h"
#include "platform/posix/mount_volumes.h"
#include "support/ntfs_volume.h"

namespace tarnwick {
namespace {

using ::testing::ElementsAre;
using testing::NtfsVolume;

// Checks how a mount command line is taken apart, then which hidden-entry visibility is reported
// for NTFS volumes that are really mounted. The volume tests read the list of mounted volumes and
// pick theirs with Find, by a root that ends in a slash. Where no volume can be mounted they are
// skipped with the reason the volume gives.
TEST(MountCommandLine, OptionsAndOperandsInAnyOrder) {
  // The program name is dropped, one -o value is split at its commas, and several -o values add up
  // in order. After "--" the word "-odd-name" is an operand, not -o with the value "dd-name".
  const struct {
    std::vector<std::string> argv;
    std::vector<std::string> options, operands;
  } cases[] = {
      {{"ntfs-3g", "-o", "ro,hide_hid_files", "/dev/sdb1", "/mnt/usb"},
       {"ro", "hide_hid_files"},
       {"/dev/sdb1", "/mnt/usb"}},
      {{"/sbin/mount.ntfs-3g", "/dev/sdb1", "/mnt/usb", "-o", "rw,uid=1000"},
       {"rw", "uid=1000"},
       {"/dev/sdb1", "/mnt/usb"}},
      {{"ntfs-3g", "-ohide_hid_files", "-n", "img", "dir", "-o", "windows_names"},
       {"hide_hid_files", "windows_names"},
       {"img", "dir"}},
      {{"ntfs-3g", "--", "-odd-name", "dir"}, {}, {"-odd-name", "dir"}},
  };
  for (const auto& c : cases) {
    const posix::MountCommandLine line = posix::ParseMountCommandLine(c.argv);
    EXPECT_EQ(line.options, c.options);
    EXPECT_EQ(line.operands, c.operands);
  }
}

// The result points into `volumes`, so the caller must keep that list alive while using it.
const posix::MountedVolume* Find(const std::vector<posix::MountedVolume>& volumes,
                                 const std::string& root) {
  for (const auto& volume : volumes) {
    if (volume.root == root) return &volume;
  }
  return nullptr;
}

TEST(HidingMounts, Ntfs3gWithAndWithoutHideHidFiles) {
  for (const bool hiding : {false, true}) {
    SCOPED_TRACE(hiding ? "hide_hid_files" : "plain");
    NtfsVolume::Options options;
    options.loopDevice = hiding;  // both ways of mounting
    if (hiding) options.mountOptions = "hide_hid_files";
    NtfsVolume volume(options);
    if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
    const auto expected = hiding ? HiddenEntryVisibility::kLeftOut : HiddenEntryVisibility::kListed;
    const auto volumes = posix::ReadMountedVolumes();
    const auto* mounted = Find(volumes, volume.MountPoint() + "/");
    ASSERT_NE(mounted, nullptr);
    EXPECT_EQ(mounted->hiddenEntries, expected);
    const platform::VolumeHiddenEntries at = platform::HiddenEntriesAt(volume.MountPoint());
    EXPECT_EQ(at.root, volume.MountPoint() + "/");
    EXPECT_EQ(at.visibility, expected);
  }
}

TEST(HidingMounts, AServerWhoseCommandLineCannotBeReadMayHideThem) {
  NtfsVolume::Options options;
  options.loopDevice = true;
  NtfsVolume volume(options);
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  const std::string root = volume.MountPoint() + "/";
  // A child that sees only its own processes, as another user does under hidepid.
  const pid_t child = ::fork();
  // The child leaves only through _exit, so it never runs its copy of the volume's destructor. Its
  // exit status is the answer: 100 for a failed setup, 101 for a volume not listed, else the
  // visibility value.
  if (child == 0) {
    // Mounts are made private before the new /proc is mounted, or it could spread to the parent's
    // namespace.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("proc", "/proc", "proc", 0, "hidepid=2") != 0) {
      ::_exit(100);
    }
    // Groups are changed before the user id, because giving up root first would take away the
    // right to change them.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
        ::setresuid(65534, 65534, 65534) != 0) {
      ::_exit(100);
    }
    const auto volumes = posix::ReadMountedVolumes();
    const auto* mounted = Find(volumes, root);
    ::_exit(mounted ? static_cast<int>(mounted->hiddenEntries) : 101);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "cannot mount a private /proc with hidepid";
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(HiddenEntryVisibility::kMaybeLeftOut));
}

}  // namespace
}  // namespace tarnwick
