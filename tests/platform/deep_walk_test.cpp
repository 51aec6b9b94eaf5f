// SPDX-License-Identifier: GPL-3.0-or-later
// The walk holds a bounded number of directory handles: trees deeper than
// that are walked completely, every entry once, and a
// tree deeper than the process may hold descriptors is walked to the bottom.
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/scan.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/recording_hooks.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::RecordingHooks;
using testing::TempTree;

int OpenDescriptors() {
  int count = 0;
  if (DIR* fds = ::opendir("/proc/self/fd")) {
    while (::readdir(fds) != nullptr) ++count;
    ::closedir(fds);
  }
  return count - 2;  // "." and ".."
}

// Makes `depth` nested folders named `name` below `root` through handles (the
// path soon passes PATH_MAX); calls `atLevel(fd, level)` in each, the
// deepest last. Returns false when the tree could not be made.
template <typename AtLevel>
bool MakeChain(const std::string& root, int depth, const char* name, AtLevel atLevel) {
  int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  for (int level = 1; level <= depth; ++level) {
    const int next = ::mkdirat(fd, name, 0755) == 0
                         ? ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                         : -1;
    ::close(fd);
    if (next < 0) return false;
    fd = next;
    atLevel(fd, level);
  }
  ::close(fd);
  return true;
}

void HiddenFile(int dirfd, const std::string& name) {
  const int file = ::openat(dirfd, name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
  ASSERT_GE(file, 0);
  EXPECT_EQ(::fsetxattr(file, "user.DOSATTRIB", "0x2", 3, 0), 0);
  ::close(file);
}

class DeepWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  TempTree tree;
  posix::PosixFileSystem fs;
  posix::PosixTimeServices time;
};

TEST_F(DeepWalk, EveryEntryOfATreeDeeperThanTheHandleBudgetOnce) {
  // 300 levels, each with a few files around the folder that goes on, so that
  // files come before and after it in the listing; every third level hides one.
  constexpr int kDepth = 300;
  std::set<std::string> hiddenNames;
  ASSERT_TRUE(MakeChain(tree.Root(), kDepth, "d", [&](int fd, int level) {
    for (int i = 0; i < 4; ++i) {
      const std::string name = "f" + std::to_string(level) + "_" + std::to_string(i);
      if (i == 1 && level % 3 == 0) {
        HiddenFile(fd, name);
        hiddenNames.insert(name);
      } else {
        ::close(::openat(fd, name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
      }
    }
  }));
  RecordingHooks hooks;
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  scanner.RecursiveScan(tree.Root());

  EXPECT_TRUE(hooks.problems.empty());
  EXPECT_EQ(scanner.Counters().scanned, kDepth * 5);
  std::multiset<std::string> found;
  for (const ResultRow& row : hooks.rows) found.insert(row.path.substr(row.path.rfind('/') + 1));
  EXPECT_EQ(found, std::multiset<std::string>(hiddenNames.begin(), hiddenNames.end()));
}

TEST_F(DeepWalk, TwentyFiveThousandLevelsToTheBottom) {
  constexpr int kDepth = 25000;
  ASSERT_TRUE(MakeChain(tree.Root(), kDepth, "d", [&](int fd, int level) {
    if (level == kDepth) HiddenFile(fd, "bottom.exe");
  }));
  // Fewer descriptors than levels: one handle per level could never reach the bottom.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit low = saved;
  low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 1024);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  struct Restore {
    rlimit limit;
    ~Restore() { ::setrlimit(RLIMIT_NOFILE, &limit); }
  } restore{saved};

  RecordingHooks hooks;
  const int before = OpenDescriptors();
  int mostOpen = 0;
  hooks.onEvents = [&](int call) {
    if (call % 500 == 0) mostOpen = std::max(mostOpen, OpenDescriptors() - before);
  };
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  scanner.RecursiveScan(tree.Root());

  EXPECT_TRUE(hooks.problems.empty());
  ASSERT_EQ(hooks.rows.size(), 1u);
  EXPECT_TRUE(hooks.rows[0].path.ends_with("/d/bottom.exe"));
  EXPECT_EQ(std::count(hooks.rows[0].path.begin(), hooks.rows[0].path.end(), '/') -
                std::count(tree.Root().begin(), tree.Root().end(), '/'),
            kDepth + 1);
  EXPECT_EQ(scanner.Counters().scanned, kDepth + 1);
  EXPECT_LE(mostOpen, 100);
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace tarnwick
