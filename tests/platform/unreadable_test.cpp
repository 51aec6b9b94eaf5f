// SPDX-License-Identifier: GPL-3.0-or-later
// What the walk could not read is said: a folder a user may not list, an entry
// whose attributes a user may not read. The scan runs as an unprivileged user
// in a forked child, over a tree that root prepared.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <sstream>

#include "core/scan.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/recording_hooks.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::RecordingHooks;
using testing::TempTree;
using ::testing::UnorderedElementsAre;

constexpr uid_t kNobody = 65534;

// What the child saw, one line per row ("row PATH") or report ("KIND ERRNO TEXT|PATH").
struct ChildWalk {
  std::vector<std::string> rows;
  std::vector<std::string> problems;
  bool ran = false;
};

std::string Describe(const ScanProblem& problem, const std::string& root) {
  const char* kind = problem.kind == ScanProblem::Kind::kFolderNotListed ? "folder" : "attributes";
  return std::string(kind) + " " + std::to_string(problem.error.code) + " " + problem.error.text +
         "|" + problem.path.substr(root.size());
}

// Scans `root` as user 65534 in a forked child.
ChildWalk WalkAsNobody(const std::string& root) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
      ::_exit(3);
    }
    posix::PosixFileSystem fs;
    posix::PosixTimeServices time;
    RecordingHooks hooks;
    Scanner scanner(fs, time, hooks);
    scanner.Start();
    scanner.RecursiveScan(root);
    std::string out;
    for (const ResultRow& row : hooks.rows) out += "row|" + row.path.substr(root.size()) + "\n";
    for (const ScanProblem& problem : hooks.problems) out += Describe(problem, root) + "\n";
    const char* at = out.data();
    std::size_t left = out.size();
    while (left > 0) {
      const ssize_t n = ::write(pipeEnds[1], at, left);
      if (n <= 0) ::_exit(4);
      at += n;
      left -= static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ChildWalk walk;
  walk.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("row|")) {
      walk.rows.push_back(line.substr(4));
    } else {
      walk.problems.push_back(line);
    }
  }
  return walk;
}

TEST(Unreadable, FoldersAndEntriesAUserMayNotReadAreSaid) {
  if (::geteuid() != 0) GTEST_SKIP() << "preparing a tree another user cannot read needs root";
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  tree.Chmod("", 0755);
  if (::access(tree.Root().c_str(), F_OK) != 0) GTEST_SKIP() << "temp folder not reachable";
  tree.File("open/seen.txt");
  tree.SetDos("open/seen.txt", kAttrHidden);
  // A folder only root may read: nothing of it can be listed, nor its own attributes read.
  tree.File("locked/secret.exe");
  tree.SetDos("locked/secret.exe", kAttrHidden);
  tree.Chmod("locked", 0700);
  // A file only root may read: its user.DOSATTRIB cannot be read either.
  tree.File("private.txt");
  tree.SetDos("private.txt", kAttrHidden);
  tree.Chmod("private.txt", 0600);
  // A folder that may be listed but not entered: names, nothing else.
  tree.File("listonly/inner.txt");
  tree.Dir("listonly/below");
  tree.Chmod("listonly", 0744);

  const ChildWalk walk = WalkAsNobody(tree.Root());
  ASSERT_TRUE(walk.ran) << "the child could not drop to user 65534";
  // Every other tree is read as before.
  EXPECT_THAT(walk.rows, UnorderedElementsAre("/open/seen.txt"));
  const std::string denied = std::to_string(EACCES) + " Permission denied|";
  EXPECT_THAT(walk.problems, UnorderedElementsAre("attributes " + denied + "/locked",
                                                  "folder " + denied + "/locked",
                                                  "attributes " + denied + "/private.txt",
                                                  "attributes " + denied + "/listonly/inner.txt",
                                                  "attributes " + denied + "/listonly/below",
                                                  "folder " + denied + "/listonly/below"));
}

TEST(Unreadable, ARootThatCannotBeListedIsSaid) {
  TempTree tree;
  RecordingHooks hooks;
  posix::PosixFileSystem fs;
  posix::PosixTimeServices time;
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  tree.File("plain.txt");
  const struct {
    std::string path;
    int error;
  } cases[] = {{tree.Path("missing"), ENOENT}, {tree.Path("plain.txt"), ENOTDIR}};
  for (const auto& c : cases) {
    hooks.problems.clear();
    scanner.RecursiveScan(c.path);
    ASSERT_EQ(hooks.problems.size(), 1u) << c.path;
    EXPECT_EQ(hooks.problems[0].kind, ScanProblem::Kind::kFolderNotListed);
    EXPECT_EQ(hooks.problems[0].path, c.path);
    EXPECT_EQ(hooks.problems[0].error.code, c.error);
    EXPECT_FALSE(hooks.problems[0].error.text.empty());
  }
}

}  // namespace
}  // namespace tarnwick
