// SPDX-License-Identifier: GPL-3.0-or-later
// "Created" is where the volume keeps the creation time: the birth time on
// ext4, a Samba user.DOSATTRIB record that says it holds one, ntfs-3g's
// system.ntfs_crtime; where there is none it is empty, never the change time.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

#include "core/attributes.h"
#include "platform/posix/dos_attrib_create_time.h"
#include "platform/posix/posix_file_system.h"
#include "support/ntfs_volume.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::TempTree;

FileTime BirthTime(const std::string& path) {
  struct statx sx {};
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &sx) != 0 ||
      !(sx.stx_mask & STATX_BTIME)) {
    return 0;
  }
  return FileTimeFromUnix(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec);
}

FileTime ChangeTime(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return 0;
  return FileTimeFromUnix(st.st_ctim.tv_sec, static_cast<std::uint32_t>(st.st_ctim.tv_nsec));
}

void PutLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Samba's version-5 record: an empty hex string, version and level 5, then
// valid_flags, the attribute word and the creation time.
std::string SambaV5(std::uint32_t validFlags, std::uint32_t word, std::uint64_t created) {
  std::string value(2, '\0');  // "" and its NUL, padded to 2
  PutLittleEndian(value, 5, 2);
  PutLittleEndian(value, 5, 2);
  value.append(2, '\0');  // padded to 4
  PutLittleEndian(value, validFlags, 4);
  PutLittleEndian(value, word, 4);
  PutLittleEndian(value, created, 8);
  return value;
}

constexpr std::uint32_t kAttribValid = 0x1, kCreateTimeValid = 0x10;
constexpr std::uint64_t kSambaCreated = 133000000000000000ULL;  // 2022-06-18

TEST(CreationTime, SambaRecordsGiveTheirTimeOnlyWhenTheySayItIsThere) {
  const struct {
    const char* name;
    std::string value;
    std::optional<std::uint64_t> created;
  } cases[] = {
      {"version 5, time valid",
       SambaV5(kAttribValid | kCreateTimeValid, kAttrHidden, kSambaCreated), kSambaCreated},
      {"version 5, time not valid", SambaV5(kAttribValid, kAttrHidden, kSambaCreated),
       std::nullopt},
      {"version 5, valid but zero", SambaV5(kAttribValid | kCreateTimeValid, kAttrHidden, 0),
       std::nullopt},
      {"version 5, cut short",
       SambaV5(kAttribValid | kCreateTimeValid, kAttrHidden, 1).substr(0, 14), std::nullopt},
      {"text form", "0x22", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(posix::DosAttribCreateTime(c.value), c.created) << c.name;
  }
}

class CreationTimeOnExt4 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    tree.File("file.txt", "x");
    if (BirthTime(tree.Path("file.txt")) == 0)
      GTEST_SKIP() << "the temp folder keeps no birth time";
  }
  TempTree tree;
  posix::PosixFileSystem fs;
};

TEST_F(CreationTimeOnExt4, TheBirthTimeStaysWhenAttributesChange) {
  const FileTime born = BirthTime(tree.Path("file.txt"));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("file.txt"), kAttrHidden));
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("file.txt"), 0));
  ASSERT_NE(ChangeTime(tree.Path("file.txt")), born);
  const auto details = fs.FindEntry(tree.Path("file.txt"));
  ASSERT_TRUE(details);
  EXPECT_EQ(details->creationTime, born);
}

TEST_F(CreationTimeOnExt4, ASambaRecordThatHoldsATimeWins) {
  tree.SetDosRaw("file.txt", SambaV5(kAttribValid | kCreateTimeValid, kAttrHidden, kSambaCreated));
  EXPECT_EQ(fs.FindEntry(tree.Path("file.txt"))->creationTime, kSambaCreated);
  tree.SetDosRaw("file.txt", SambaV5(kAttribValid, kAttrHidden, kSambaCreated));
  EXPECT_EQ(fs.FindEntry(tree.Path("file.txt"))->creationTime, BirthTime(tree.Path("file.txt")));
}

TEST(CreationTime, AVolumeWithoutBirthTimesGivesNone) {
  // ext4 with 128-byte inodes has no room for a birth time.
  if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  const std::string mkfs = testing::FindProgram("mkfs.ext4");
  if (mkfs.empty()) GTEST_SKIP() << "mkfs.ext4 is not installed";
  TempTree work;
  const std::string image = work.Path("small.img");
  {
    const int fd = ::open(image.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 8 << 20), 0);
    ::close(fd);
  }
  if (testing::RunProgram({mkfs, "-q", "-F", "-I", "128", image}, work.Path("log")) != 0) {
    GTEST_SKIP() << "mkfs.ext4 failed";
  }
  work.Dir("mnt");
  const std::string mountTool = testing::FindProgram("mount");
  if (mountTool.empty() || testing::RunProgram({mountTool, "-o", "loop", image, work.Path("mnt")},
                                               work.Path("log")) != 0) {
    GTEST_SKIP() << "cannot loop-mount an ext4 image here";
  }
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{work.Path("mnt")};
  const std::string file = work.Path("mnt/file.txt");
  ::close(::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
  ASSERT_EQ(BirthTime(file), 0u) << "this ext4 keeps birth times after all";
  posix::PosixFileSystem fs;
  const auto details = fs.FindEntry(file);
  ASSERT_TRUE(details);
  EXPECT_EQ(details->creationTime, std::nullopt);
}

TEST(CreationTime, Ntfs3gGivesItsCreationTime) {
  testing::NtfsVolume volume;
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  const std::string file = volume.Path("file.txt");
  const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "data", 4), 4);
  ::close(fd);
  std::array<unsigned char, 8> le{};
  for (std::size_t i = 0; i < le.size(); ++i)
    le[i] = static_cast<unsigned char>(kSambaCreated >> (8 * i));
  ASSERT_EQ(::lsetxattr(file.c_str(), "system.ntfs_crtime", le.data(), le.size(), 0), 0);
  posix::PosixFileSystem fs;
  ASSERT_TRUE(
      testing::WriteAttributesAt(fs, file, kAttrHidden));  // changes the change time, not this
  const auto details = fs.FindEntry(file);
  ASSERT_TRUE(details);
  EXPECT_EQ(details->creationTime, kSambaCreated);
  EXPECT_NE(details->creationTime, ChangeTime(file));
}

}  // namespace
}  // namespace tarnwick
