// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan end to end: the real binary run on real trees, its exact
// output lines, counters, filters, errors, the drive list and --unhide.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/drive_table.h"
#include "platform/posix/mount_volumes.h"
#include "platform/posix/posix_file_system.h"
#include "support/temp_tree.h"

extern char** environ;

namespace tarnwick {
namespace {

using testing::TempTree;
using ::testing::UnorderedElementsAreArray;

constexpr Attributes RO = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory,
                     A = kAttrArchive;

struct Outcome {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs tarnwick-scan with `args` in the C locale (the default date and time
// separators) and the test's time zone; collects both outputs. `onOutput`, when
// given, sees the standard output gathered so far after every read; the
// program's standard output is then a pipe of one page, so that the program
// waits for the test once it has written a page ahead.
Outcome RunScan(const std::vector<std::string>& args,
                const std::function<void(const std::string&)>& onOutput = {}) {
  Outcome run;
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return run;
  if (::pipe2(err, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return run;
  }
  if (onOutput) ::fcntl(out[1], F_SETPIPE_SZ, 4096);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "LC_", 3) != 0 && std::strncmp(*e, "LANG", 4) != 0) env.emplace_back(*e);
  }
  env.emplace_back("LC_ALL=C");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStrings = {TARNWICK_SCAN_EXE};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  if (spawned == 0) {
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
          sinks[i]->append(buffer, static_cast<std::size_t>(n));
          if (i == 0 && onOutput) onOutput(run.out);
        } else if (n == 0 || errno != EINTR) {
          fds[i].fd = -1;
          --open;
        }
      }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::close(out[0]);
  ::close(err[0]);
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at));  // an unended last line shows up as itself
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The counter line on standard error, without its line end.
std::string Summary(int scanned, int hidden, int system, int directories) {
  return "Files Scanned: " + std::to_string(scanned) + ", Hidden Files: " + std::to_string(hidden) +
         ", System Files: " + std::to_string(system) +
         ", Directories: " + std::to_string(directories);
}

class ScanCli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // Five entries: a hidden file, a hidden system file, a hidden directory
  // holding a hidden executable, and a plain file; a dot file beside them.
  // The expected lines, by name.
  std::map<std::string, std::string> BuildSmallTree() {
    tree.File("report.txt", "hello");
    tree.SetDos("report.txt", H);
    tree.SetLocalMtime("report.txt", 2008, 3, 5, 14, 7, 9);
    tree.File("beep.sys");
    tree.SetDos("beep.sys", H | S);
    tree.SetLocalMtime("beep.sys", 2010, 12, 31, 0, 0, 0);
    tree.File("hdir/inner.exe", "ab");
    tree.SetDos("hdir/inner.exe", H | A);
    tree.SetLocalMtime("hdir/inner.exe", 2008, 3, 5, 12, 0, 0);
    tree.SetDos("hdir", H);
    tree.SetLocalMtime("hdir", 2001, 2, 3, 4, 5, 6);
    tree.File("plain.txt", "visible");
    tree.File(".dotfile");
    tree.SetDos(".dotfile", H);
    const std::string& r = tree.Root();
    return {
        {"report.txt", "HIDDEN NORMAL FILE," + r + "/report.txt,5,03/05/2008 02:07 09 pm"},
        {"beep.sys", "HIDDEN SYSTEM FILE," + r + "/beep.sys,0,12/31/2010 12:00 00 am"},
        {"hdir", "HIDDEN DIRECTORY  ," + r + "/hdir,0,02/03/2001 04:05 06 am"},
        {"hdir/inner.exe", "HIDDEN NORMAL FILE," + r + "/hdir/inner.exe,2,03/05/2008 12:00 00 pm"},
    };
  }

  Attributes Read(const std::string& relative) { return fs.ReadAttributes(tree.Path(relative)); }

  TempTree tree;
  posix::PosixFileSystem fs;
};

TEST_F(ScanCli, PrintsOneExportLinePerHiddenEntryAndTheCounters) {
  const auto lines = BuildSmallTree();
  // A trailing delimiter on PATH changes nothing.
  for (const std::string& path : {tree.Root(), tree.Root() + "/"}) {
    SCOPED_TRACE(path);
    const Outcome run = RunScan({path});
    EXPECT_EQ(run.status, 0);
    const auto out = Lines(run.out);
    EXPECT_THAT(out, UnorderedElementsAreArray({lines.at("report.txt"), lines.at("beep.sys"),
                                                lines.at("hdir"), lines.at("hdir/inner.exe")}));
    EXPECT_TRUE(run.out.ends_with('\n'));
    // A listed directory comes before what it holds.
    EXPECT_LT(std::find(out.begin(), out.end(), lines.at("hdir")),
              std::find(out.begin(), out.end(), lines.at("hdir/inner.exe")));
    EXPECT_EQ(run.err, Summary(5, 2, 1, 1) + "\n");
  }
}

TEST_F(ScanCli, Filters) {
  const auto lines = BuildSmallTree();
  const struct Case {
    std::vector<std::string> options;
    std::vector<std::string> rows;
    std::string summary;
  } cases[] = {
      {{"--exclude-system"}, {"report.txt", "hdir", "hdir/inner.exe"}, Summary(5, 2, 0, 1)},
      {{"--exclude-directories"},
       {"report.txt", "beep.sys", "hdir/inner.exe"},
       Summary(5, 2, 1, 0)},
      {{"--exe-only"}, {"beep.sys", "hdir/inner.exe"}, Summary(5, 1, 1, 0)},
      {{"--exe-only", "--exclude-system", "--exclude-directories"},
       {"hdir/inner.exe"},
       Summary(5, 1, 0, 0)},
      // Options may follow the paths; after "--" everything is a path.
      {{"--exclude-directories", "--", tree.Root()},
       {"report.txt", "beep.sys", "hdir/inner.exe", "report.txt", "beep.sys", "hdir/inner.exe"},
       Summary(10, 4, 2, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    std::vector<std::string> args = {tree.Root()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome run = RunScan(args);
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> expected;
    for (const std::string& row : c.rows) expected.push_back(lines.at(row));
    EXPECT_THAT(Lines(run.out), UnorderedElementsAreArray(expected));
    EXPECT_EQ(run.err, c.summary + "\n");
  }
}

TEST_F(ScanCli, NamesAreWrittenByteForByte) {
  const std::string name = "bad\xff\xfe,na me\x01.txt";
  tree.File(name, "x");
  tree.SetDos(name, H);
  tree.SetLocalMtime(name, 2008, 3, 5, 14, 7, 9);
  const Outcome run = RunScan({tree.Root()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "HIDDEN NORMAL FILE," + tree.Path(name) + ",1,03/05/2008 02:07 09 pm\n");
  EXPECT_EQ(run.err, Summary(1, 1, 0, 0) + "\n");
}

TEST_F(ScanCli, BadArgumentsWalkNothing) {
  BuildSmallTree();
  tree.File("a-file.txt");
  const struct Case {
    std::vector<std::string> args;
    std::string named;  // what the message must name; empty when nothing in particular
  } cases[] = {
      {{"--bogus", tree.Root()}, "--bogus"},
      {{tree.Root(), "-x"}, "-x"},
      {{tree.Root(), tree.Path("missing")}, tree.Path("missing")},
      {{tree.Root(), tree.Path("a-file.txt")}, tree.Path("a-file.txt")},
      {{}, ""},
      {{"--exclude-system"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome run = RunScan(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.err.ends_with('\n'));
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
  }
}

TEST(ScanCliInfo, HelpAndVersion) {
  const Outcome help = RunScan({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: tarnwick-scan")) << help.out;
  EXPECT_NE(help.out.find("--unhide"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const Outcome version = RunScan({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("tarnwick-scan [0-9]+(\\.[0-9]+)+\n")))
      << version.out;
  EXPECT_EQ(version.err, "");
}

TEST(ScanCliInfo, DrivesPrintsTheDriveList) {
  const Outcome run = RunScan({"--drives"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::regex form("(.*) \\((/|/.*/)\\) - (.+)");
  for (const std::string& line : Lines(run.out)) {
    EXPECT_TRUE(std::regex_match(line, form)) << line;
  }
  // The same lines, in the same order, as the drive table built here; volumes
  // that tests running beside this one mount in their temp folders may come and go.
  const auto lastingVolumes = [](const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
      if (line.find("/tarnwick-") == std::string::npos) kept.push_back(line);
    }
    return kept;
  };
  posix::MountVolumeSource source;
  std::vector<std::string> expected;
  for (const Drive& drive : GetDrives(source)) expected.push_back(DriveListText(drive));
  EXPECT_EQ(lastingVolumes(Lines(run.out)), lastingVolumes(expected));
}

TEST_F(ScanCli, UnhideClearsTheHiddenBitOfEveryListedRow) {
  const auto lines = BuildSmallTree();
  tree.Chmod("report.txt", 0444);

  const Outcome run = RunScan({"--unhide", tree.Root()});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(Lines(run.out), UnorderedElementsAreArray({lines.at("report.txt"),
                                                         lines.at("beep.sys"), lines.at("hdir"),
                                                         lines.at("hdir/inner.exe")}));
  EXPECT_EQ(run.err, Summary(5, 2, 1, 1) + "\nAll selected files unhidden.\n");

  EXPECT_EQ(Read("report.txt"), RO);
  EXPECT_EQ(Read("beep.sys"), S);
  EXPECT_EQ(Read("hdir"), D);
  EXPECT_EQ(Read("hdir/inner.exe"), A);
  EXPECT_EQ(Read(".dotfile"), H);  // never listed, never touched

  const Outcome again = RunScan({tree.Root()});
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(again.err, Summary(5, 0, 0, 0) + "\n");
}

TEST_F(ScanCli, UnhideActsOnTheListedRowsOnly) {
  const auto lines = BuildSmallTree();
  const Outcome run =
      RunScan({"--exclude-system", "--exclude-directories", "--unhide", tree.Root()});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(Lines(run.out),
              UnorderedElementsAreArray({lines.at("report.txt"), lines.at("hdir/inner.exe")}));
  EXPECT_EQ(run.err, Summary(5, 2, 0, 0) + "\nAll selected files unhidden.\n");
  EXPECT_EQ(Read("report.txt"), 0u);
  EXPECT_EQ(Read("hdir/inner.exe"), A);
  EXPECT_EQ(Read("beep.sys"), H | S);
  EXPECT_EQ(Read("hdir"), D | H);
}

TEST_F(ScanCli, AnUnhideThatFailsExitsWithOne) {
  if (::geteuid() != 0) GTEST_SKIP() << "a read-only bind mount needs root";
  // A hidden file on a read-only mount: its attributes cannot be written.
  tree.File("source/locked.txt");
  tree.SetDos("source/locked.txt", H);
  tree.Dir("readonly");
  if (::mount(tree.Path("source").c_str(), tree.Path("readonly").c_str(), nullptr, MS_BIND,
              nullptr) != 0) {
    GTEST_SKIP() << "cannot bind-mount here";
  }
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{tree.Path("readonly")};
  ASSERT_EQ(::mount(nullptr, tree.Path("readonly").c_str(), nullptr,
                    MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
            0);
  // And one that can be unhidden, walked first.
  tree.File("writable/open.txt");
  tree.SetDos("writable/open.txt", H);

  const Outcome run = RunScan({"--unhide", tree.Path("writable"), tree.Path("readonly")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.out).size(), 2u) << run.out;
  EXPECT_EQ(run.err, Summary(2, 2, 0, 0) + "\nNot all selected files could be unhidden!\n");
  // Every row is tried: the one that could be changed is.
  EXPECT_EQ(Read("writable/open.txt"), 0u);
  EXPECT_EQ(Read("readonly/locked.txt"), H);
}

TEST_F(ScanCli, UnhideLeavesAFileThatReplacedAListedOne) {
  tree.File("first/target.txt", "scanned");
  tree.SetDos("first/target.txt", H);
  // More rows after it than any pipe holds (about 100 KiB of lines): the
  // program cannot reach the unhide before the test has read them, so the
  // swap below happens between scan and unhide.
  constexpr int kFiller = 600;
  for (int i = 0; i < kFiller; ++i) {
    const std::string name = "second/filler-" + std::string(80, 'x') + std::to_string(i);
    tree.File(name);
    tree.SetDos(name, H);
  }
  tree.File("replacement.txt", "another file");
  tree.SetDos("replacement.txt", H | S);

  bool swapped = false;
  const Outcome run =
      RunScan({"--unhide", tree.Path("first"), tree.Path("second")}, [&](const std::string& out) {
        if (!swapped && out.find("/target.txt,") != std::string::npos) {
          swapped = ::rename(tree.Path("replacement.txt").c_str(),
                             tree.Path("first/target.txt").c_str()) == 0;
        }
      });
  ASSERT_TRUE(swapped);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.out).size(), kFiller + 1u);
  EXPECT_EQ(run.err, Summary(kFiller + 1, kFiller + 1, 0, 0) +
                         "\nNot all selected files could be unhidden!\n");
  // The file now at the listed path is not the one listed: untouched.
  EXPECT_EQ(Read("first/target.txt"), H | S);
  EXPECT_EQ(Read("second/filler-" + std::string(80, 'x') + "0"), 0u);
}

}  // namespace
}  // namespace tarnwick
