// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan end to end: the real binary run on real trees, its exact
// output lines, counters, filters, errors, the drive list and --unhide.
#include <sys/mount.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/drive_table.h"
#include "platform/posix/mount_volumes.h"
#include "platform/posix/posix_file_system.h"
#include "support/run_program.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::TempTree;
using ::testing::UnorderedElementsAreArray;

constexpr Attributes RO = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory,
                     A = kAttrArchive;

using Outcome = testing::ProgramRun;

// Runs tarnwick-scan with `args` in the C locale (the default date and time
// separators) and the test's time zone; collects both outputs. `onOutput`: see RunSettings.
Outcome RunScan(const std::vector<std::string>& args,
                const std::function<void(const std::string&)>& onOutput = {}) {
  std::vector<std::string> argv = {TARNWICK_SCAN_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  testing::RunSettings settings;
  settings.environment = {"LC_ALL=C"};
  settings.onOutput = onOutput;
  return testing::RunProgram(argv, settings);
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

// The line on standard error after the counters that says how many entries
// whose names begin with a full stop were passed over, naming the first.
std::string PassedOver(int count, const std::string& first) {
  return "tarnwick-scan: " + std::to_string(count) +
         (count == 1 ? " entry whose name begins" : " entries whose names begin") +
         " with a full stop passed over, neither examined nor entered (the first: " + first +
         "); --all includes them\n";
}

class ScanCli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // Five entries: a hidden file, a hidden system file, a hidden directory
  // holding a hidden executable, and a plain file; a hidden dot file beside
  // them, passed over unless --all.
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
    tree.SetLocalMtime(".dotfile", 2008, 3, 5, 14, 7, 9);
    const std::string& r = tree.Root();
    return {
        {"report.txt", "HIDDEN NORMAL FILE," + r + "/report.txt,5,03/05/2008 02:07 09 pm"},
        {"beep.sys", "HIDDEN SYSTEM FILE," + r + "/beep.sys,0,12/31/2010 12:00 00 am"},
        {"hdir", "HIDDEN DIRECTORY  ," + r + "/hdir,0,02/03/2001 04:05 06 am"},
        {"hdir/inner.exe", "HIDDEN NORMAL FILE," + r + "/hdir/inner.exe,2,03/05/2008 12:00 00 pm"},
        {".dotfile", "HIDDEN NORMAL FILE," + r + "/.dotfile,0,03/05/2008 02:07 09 pm"},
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
    EXPECT_EQ(run.err, Summary(5, 2, 1, 1) + "\n" + PassedOver(1, tree.Path(".dotfile")));
  }
  // --all walks it like any other entry, and nothing is passed over.
  const Outcome all = RunScan({"--all", tree.Root()});
  EXPECT_EQ(all.status, 0);
  EXPECT_THAT(Lines(all.out), UnorderedElementsAreArray(
                                  {lines.at("report.txt"), lines.at("beep.sys"), lines.at("hdir"),
                                   lines.at("hdir/inner.exe"), lines.at(".dotfile")}));
  EXPECT_EQ(all.err, Summary(6, 3, 1, 1) + "\n");
  // The findings always look inside such names: a virus's payload may lie there.
  EXPECT_EQ(RunScan({"--findings", tree.Root()}).err, Summary(6, 3, 1, 1) + "\n");
}

TEST_F(ScanCli, Filters) {
  const auto lines = BuildSmallTree();
  const struct Case {
    std::vector<std::string> options;
    std::vector<std::string> rows;
    std::string summary;
    std::string passedOver = "";
  } cases[] = {
      {{"--exclude-system"},
       {"report.txt", "hdir", "hdir/inner.exe"},
       Summary(5, 2, 0, 1),
       PassedOver(1, tree.Path(".dotfile"))},
      {{"--exclude-directories"},
       {"report.txt", "beep.sys", "hdir/inner.exe"},
       Summary(5, 2, 1, 0),
       PassedOver(1, tree.Path(".dotfile"))},
      {{"--exe-only"},
       {"beep.sys", "hdir/inner.exe"},
       Summary(5, 1, 1, 0),
       PassedOver(1, tree.Path(".dotfile"))},
      {{"--exe-only", "--exclude-system", "--exclude-directories"},
       {"hdir/inner.exe"},
       Summary(5, 1, 0, 0),
       PassedOver(1, tree.Path(".dotfile"))},
      // Options may follow the paths; after "--" everything is a path.
      {{"--exclude-directories", "--", tree.Root()},
       {"report.txt", "beep.sys", "hdir/inner.exe", "report.txt", "beep.sys", "hdir/inner.exe"},
       Summary(10, 4, 2, 0),
       PassedOver(2, tree.Path(".dotfile"))},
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
    EXPECT_EQ(run.err, c.summary + "\n" + c.passedOver);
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

TEST_F(ScanCli, UsageErrorsWalkNothing) {
  BuildSmallTree();
  const struct Case {
    std::vector<std::string> args;
    std::string message;  // the first line on standard error
  } cases[] = {
      {{"--bogus", tree.Root()}, "unrecognized option '--bogus'"},
      {{tree.Root(), "-x"}, "invalid option -- 'x'"},
      {{}, "no PATH given"},
      {{"--exclude-system"}, "no PATH given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome run = RunScan(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnwick-scan: " + c.message +
                           "\nTry 'tarnwick-scan --help' for more information.\n");
  }
}

// A PATH that cannot be listed is named with the system's reason; the other
// paths are still scanned, and the exit status says that not all was read.
TEST_F(ScanCli, PathsThatCannotBeListedAreNamedWithTheReason) {
  const auto lines = BuildSmallTree();
  tree.File("a-file.txt");
  const struct Case {
    std::string path;
    std::string reason;
  } cases[] = {
      {tree.Path("missing"), "No such file or directory"},
      {tree.Path("a-file.txt"), "Not a directory"},
      {tree.Path("a-file.txt/below"), "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Outcome run = RunScan({c.path, tree.Path("hdir")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, lines.at("hdir/inner.exe") + "\n");
    EXPECT_EQ(run.err, "tarnwick-scan: cannot list " + c.path + ": " + c.reason + "\n" +
                           Summary(1, 1, 0, 0) + "\n");
  }
}

TEST_F(ScanCli, AFolderWithoutReadPermissionIsNamed) {
  BuildSmallTree();
  tree.Dir("closed");
  tree.Chmod("closed", 0);
  // Root reads every folder: as root, the scan runs as nobody, who may pass the tree's root.
  std::vector<std::string> argv = {TARNWICK_SCAN_EXE, tree.Path("closed")};
  if (::geteuid() == 0) {
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "root, and no setpriv to drop it";
    tree.Chmod(".", 0755);
    argv.insert(argv.begin(),
                {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
  }
  testing::RunSettings settings;
  settings.environment = {"LC_ALL=C"};
  const Outcome run = testing::RunProgram(argv, settings);
  tree.Chmod("closed", 0755);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tarnwick-scan: cannot list " + tree.Path("closed") + ": Permission denied\n" +
                         Summary(0, 0, 0, 0) + "\n");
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
  EXPECT_THAT(Lines(run.out),
              UnorderedElementsAreArray({lines.at("report.txt"), lines.at("beep.sys"),
                                         lines.at("hdir"), lines.at("hdir/inner.exe")}));
  EXPECT_EQ(run.err, Summary(5, 2, 1, 1) + "\n" + PassedOver(1, tree.Path(".dotfile")) +
                         "All selected files unhidden.\n");

  EXPECT_EQ(Read("report.txt"), RO);
  EXPECT_EQ(Read("beep.sys"), S);
  EXPECT_EQ(Read("hdir"), D);
  EXPECT_EQ(Read("hdir/inner.exe"), A);
  EXPECT_EQ(Read(".dotfile"), H);  // never listed, never touched

  const Outcome again = RunScan({tree.Root()});
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(again.err, Summary(5, 0, 0, 0) + "\n" + PassedOver(1, tree.Path(".dotfile")));
}

TEST_F(ScanCli, UnhideActsOnTheListedRowsOnly) {
  const auto lines = BuildSmallTree();
  const Outcome run =
      RunScan({"--exclude-system", "--exclude-directories", "--unhide", tree.Root()});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(Lines(run.out),
              UnorderedElementsAreArray({lines.at("report.txt"), lines.at("hdir/inner.exe")}));
  EXPECT_EQ(run.err, Summary(5, 2, 0, 0) + "\n" + PassedOver(1, tree.Path(".dotfile")) +
                         "All selected files unhidden.\n");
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
  EXPECT_EQ(run.err, Summary(2, 2, 0, 0) +
                         "\ntarnwick-scan: not unhidden: " + tree.Path("readonly/locked.txt") +
                         ": its attributes could not be written\n"
                         "Not all selected files could be unhidden!\n");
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
                         "\ntarnwick-scan: not unhidden: " + tree.Path("first/target.txt") +
                         ": gone, not the entry that was listed, or its attributes cannot be "
                         "read\nNot all selected files could be unhidden!\n");
  // The file now at the listed path is not the one listed: untouched.
  EXPECT_EQ(Read("first/target.txt"), H | S);
  EXPECT_EQ(Read("second/filler-" + std::string(80, 'x') + "0"), 0u);
}

}  // namespace
}  // namespace tarnwick
