// SPDX-License-Identifier: GPL-3.0-or-later
// A replacing write puts a complete new file in place or leaves the old one
// whole: on a disk filled to the brim (through a temporary file, and in
// place where the folder refuses one), on a read-only mount, over a
// read-only file even for root.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using platform::FileWriteResult;
using platform::ReplaceFileContents;
using testing::FolderNames;
using testing::ReadAll;
using testing::TempTree;
using Status = FileWriteResult::Status;

// A text of `size` bytes that differs from every other one made here.
std::string Text(std::size_t size, char fill) {
  std::string text(size, fill);
  for (std::size_t i = 0; i < size; i += 61) text[i] = '\n';
  return text;
}

// A 64 KiB tmpfs mounted on a fresh folder, unmounted at the end.
class SmallVolume {
 public:
  SmallVolume() {
    if (::geteuid() != 0) {
      skip_ = "mounting needs root";
      return;
    }
    tree_.Chmod("", 0755);  // reachable by the unprivileged child of one test
    tree_.Dir("mnt");
    if (::mount("tarnwick-small", tree_.Path("mnt").c_str(), "tmpfs", 0, "size=64k,mode=0755") !=
        0) {
      skip_ = "cannot mount a tmpfs here";
      return;
    }
    mounted_ = true;
  }
  ~SmallVolume() {
    if (mounted_) ::umount2(tree_.Path("mnt").c_str(), MNT_DETACH);
  }
  const std::string& Skip() const { return skip_; }
  std::string Path(const std::string& name) const { return tree_.Path("mnt/" + name); }

  // Fills every free byte with a file named "filler".
  void FillToTheBrim() {
    const int fd = ::open(Path("filler").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(512, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
    const int probe = ::open(Path("probe").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(probe, 0);
    EXPECT_EQ(::write(probe, "x", 1), -1) << "the volume still takes bytes";
    ::close(probe);
    ::unlink(Path("probe").c_str());
  }

  void RemountReadOnly() {
    ASSERT_EQ(::mount(nullptr, tree_.Path("mnt").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
              0);
  }

 private:
  TempTree tree_;
  std::string skip_;
  bool mounted_ = false;
};

void WriteFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

// ReplaceFileContents run as user 65534 in a forked child; its status.
std::optional<Status> ReplaceAsNobody(const std::string& path, const std::string& bytes) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
        ::setresuid(65534, 65534, 65534) != 0) {
      ::_exit(100);
    }
    ::_exit(static_cast<int>(ReplaceFileContents(path, bytes).status));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) return std::nullopt;
  return static_cast<Status>(WEXITSTATUS(status));
}

TEST(ReplaceFileContents, AFullDiskLeavesTheOldFileWhole) {
  SmallVolume volume;
  if (!volume.Skip().empty()) GTEST_SKIP() << volume.Skip();
  const std::string old = Text(6000, 'o');
  WriteFile(volume.Path("list.txt"), old);
  volume.FillToTheBrim();

  const FileWriteResult result = ReplaceFileContents(volume.Path("list.txt"), Text(20000, 'n'));
  EXPECT_EQ(result.status, Status::kWriteFailed);
  EXPECT_TRUE(ReadAll(volume.Path("list.txt")) == old) << "the old file changed";
  EXPECT_EQ(FolderNames(volume.Path("")), (std::vector<std::string>{"filler", "list.txt"}));

  // A file that was not there is not left behind, empty or in part.
  EXPECT_EQ(ReplaceFileContents(volume.Path("new.txt"), Text(20000, 'n')).status,
            Status::kWriteFailed);
  EXPECT_EQ(FolderNames(volume.Path("")), (std::vector<std::string>{"filler", "list.txt"}));
  // Nor one made through a link that led nowhere; the link stays as it was.
  ASSERT_EQ(::symlink("made.txt", volume.Path("link.txt").c_str()), 0);
  EXPECT_EQ(ReplaceFileContents(volume.Path("link.txt"), Text(20000, 'n')).status,
            Status::kWriteFailed);
  EXPECT_EQ(FolderNames(volume.Path("")),
            (std::vector<std::string>{"filler", "link.txt", "list.txt"}));
}

TEST(ReplaceFileContents, InPlaceTheFullLengthIsReservedFirst) {
  // The folder refuses user 65534 a temporary file; the file is theirs to write.
  SmallVolume volume;
  if (!volume.Skip().empty()) GTEST_SKIP() << volume.Skip();
  const std::string old = Text(6000, 'o');
  WriteFile(volume.Path("list.txt"), old);
  ASSERT_EQ(::chown(volume.Path("list.txt").c_str(), 65534, 65534), 0);

  // Room enough: written in place, shorter than before.
  const std::string shorter = Text(3000, 's');
  const auto written = ReplaceAsNobody(volume.Path("list.txt"), shorter);
  if (!written) GTEST_SKIP() << "cannot drop to user 65534";
  EXPECT_EQ(*written, Status::kWritten);
  EXPECT_TRUE(ReadAll(volume.Path("list.txt")) == shorter) << "not the text written";

  // No room for the longer text: refused before a byte changes.
  volume.FillToTheBrim();
  EXPECT_EQ(ReplaceAsNobody(volume.Path("list.txt"), Text(40000, 'n')), Status::kWriteFailed);
  EXPECT_TRUE(ReadAll(volume.Path("list.txt")) == shorter) << "not the text written";
  EXPECT_EQ(FolderNames(volume.Path("")), (std::vector<std::string>{"filler", "list.txt"}));
}

TEST(ReplaceFileContents, AReadOnlyMountRefusesTheName) {
  SmallVolume volume;
  if (!volume.Skip().empty()) GTEST_SKIP() << volume.Skip();
  const std::string old = Text(2000, 'o');
  WriteFile(volume.Path("list.txt"), old);
  volume.RemountReadOnly();
  const FileWriteResult result = ReplaceFileContents(volume.Path("list.txt"), "new");
  EXPECT_EQ(result.status, Status::kCannotCreate);
  EXPECT_EQ(result.reason, "Read-only file system");
  EXPECT_TRUE(ReadAll(volume.Path("list.txt")) == old) << "the old file changed";
}

TEST(ReplaceFileContents, AReadOnlyFileIsRefusedToEveryUser) {
  TempTree tree;
  const std::string old = Text(2000, 'o');
  tree.File("list.txt", old);
  tree.Chmod("list.txt", 0444);
  const FileWriteResult result = ReplaceFileContents(tree.Path("list.txt"), "new");
  EXPECT_EQ(result.status, Status::kCannotCreate);
  EXPECT_EQ(result.reason, "Permission denied");
  EXPECT_TRUE(ReadAll(tree.Path("list.txt")) == old) << "the old file changed";
  EXPECT_EQ(FolderNames(tree.Root()), std::vector<std::string>{"list.txt"});
}

TEST(ReplaceFileContents, ANewFileIsMadeWhateverItsMode) {
  TempTree tree;
  const mode_t saved = ::umask(0277);  // the new file is born without its owner's write bit
  const FileWriteResult result = ReplaceFileContents(tree.Path("list.txt"), "new");
  ::umask(saved);
  EXPECT_EQ(result.status, Status::kWritten);
  EXPECT_EQ(ReadAll(tree.Path("list.txt")), "new");
}

}  // namespace
}  // namespace tarnwick
