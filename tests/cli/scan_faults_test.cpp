// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan never ends quietly on what it could not do: folders it could
// not list are named on standard error and make the exit status 1; a write
// error on standard output ends it with a message and status 1.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/attributes.h"
#include "support/ntfs_volume.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using ::testing::HasSubstr;
using testing::TempTree;

struct ScanRun {
  // Stays -1 when the pipe cannot be made, and is set to -1 when a signal ended the program, so it
  // never equals a real exit status.
  int status = -1;
  std::string err;
};

// Runs tarnwick-scan with `args`, standard output sent to the file `out`, in
// the C locale; as user 65534 when `asNobody`. Standard error is collected.
ScanRun RunScan(const std::vector<std::string>& args, const std::string& out,
                bool asNobody = false) {
  ScanRun run;
  int err[2];
  if (::pipe(err) != 0) return run;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(err[0]);
    // Opened before the change of user: the descriptor stays usable afterwards, so user 65534
    // needs no right to the output file or its folder.
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || ::dup2(outFd, STDOUT_FILENO) < 0 || ::dup2(err[1], STDERR_FILENO) < 0) {
      ::_exit(126);
    }
    // The order matters: supplementary groups first, then the group, the user last. Once the user
    // is no longer root, the process may not change its groups any more.
    if (asNobody && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                     ::setresuid(65534, 65534, 65534) != 0)) {
      ::_exit(126);
    }
    std::vector<std::string> argStrings = {TARNWICK_SCAN_EXE};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    // These pointers lead into the strings of argStrings, which must not grow or go away before
    // execve; the closing null ends the list.
    std::vector<char*> argv;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    char locale[] = "LC_ALL=C";
    char* envp[] = {locale, nullptr};
    ::execve(argv[0], argv.data(), envp);
    ::_exit(127);
  }
  ::close(err[1]);
  char buffer[4096];
  // Reads until end of file, which comes only once every write end is closed, hence the parent's
  // own close just before. Waiting for the child first could hang: a child that fills the pipe
  // blocks until someone reads.
  for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) {
    run.err.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(err[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ScanFaults, FoldersThatCannotBeListedAreNamedAndEndWithStatusOne) {
  if (::geteuid() != 0) GTEST_SKIP() << "preparing a tree another user cannot read needs root";
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  // User 65534 must be able to enter and list the root, or the scan would fail there and never
  // reach the two folders below.
  tree.Chmod("", 0755);
  tree.File("a/locked/secret.exe");
  tree.SetDos("a/locked/secret.exe", kAttrHidden);
  // The folder belongs to root, so mode 0700 shuts user 65534 out of it.
  tree.Chmod("a/locked", 0700);
  tree.File("b/seen.txt");  // listed after the folder that failed: the scan goes on
  tree.SetDos("b/seen.txt", kAttrHidden);
  // A tree of its own, so that the output file is not among the entries scanned.
  TempTree outputs;
  const std::string out = outputs.Path("out.txt");

  const ScanRun run = RunScan({tree.Root()}, out, /*asNobody=*/true);
  // 126 is the child's own sign that redirecting or dropping the user failed before the program
  // started.
  ASSERT_NE(run.status, 126) << "cannot drop to user 65534";
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("tarnwick-scan: cannot list " + tree.Path("a/locked") +
                                 ": Permission denied\n"));
  int fd = ::open(out.c_str(), O_RDONLY);
  char buffer[4096];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  ::close(fd);
  // A failed read gives -1, taken here as empty text, so the match fails instead of -1 becoming a
  // huge length.
  EXPECT_THAT(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0),
              HasSubstr(tree.Path("b/seen.txt")));
}

TEST(ScanFaults, AWriteErrorOnStandardOutputEndsWithStatusOne) {
  // /dev/full opens like any file, but each write to it fails with ENOSPC, the reason expected
  // below.
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  tree.File("found.exe");
  tree.SetDos("found.exe", kAttrHidden);
  const struct {
    const char* name;
    // One case for each kind of output: scan rows, the drive list and the help text.
    std::vector<std::string> args;
  } cases[] = {{"scan", {tree.Root()}}, {"drive list", {"--drives"}}, {"help", {"--help"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScanRun run = RunScan(c.args, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("tarnwick-scan: write error: No space left on device\n"));
  }
}

TEST(ScanFaults, AVolumeThatLeavesHiddenEntriesOutIsSaidBeforeTheScan) {
  testing::NtfsVolume::Options options;
  options.mountOptions = "hide_hid_files";
  testing::NtfsVolume volume(options);
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  TempTree outputs;
  const ScanRun run = RunScan({volume.MountPoint()}, outputs.Path("out.txt"));
  // The warning alone is no failure: the status stays 0.
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.err, ::testing::StartsWith("tarnwick-scan: warning: " + volume.MountPoint() +
                                             "/ is mounted so that hidden entries are not "
                                             "listed; remount it without hide_hid_files or "
                                             "nohidden to see them\n"));
}

}  // namespace
}  // namespace tarnwick
