// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over real trees with real attributes: which entries become rows,
// their kinds, images, sizes and times, the counters, links, mounts and abort.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/passed_over_programs.h"
#include "core/scan.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/recording_hooks.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::RecordingHooks;
using testing::TempTree;
using ::testing::UnorderedElementsAreArray;

// Walks temporary trees whose hidden and system marks are stored as extended attributes, then
// checks the rows, the counters and the calls made to the hooks. A test fills the fixture's tree,
// runs a Scanner over it and compares what RecordingHooks collected; the same hooks object also
// supplies the filters and carries the abort flag. Start comes once, before the RecursiveScan
// calls, and the counters run on from one root to the next. The tests on dot names, filters and
// order share one mixed tree, so an entry added there changes their expected rows and totals.
constexpr std::uint32_t H = kAttrHidden, S = kAttrSystem;

// A copy of what one walk produced, so that a test can look at it after the scanner and its hooks
// are gone.
struct Walked {
  std::vector<ResultRow> rows;
  ScanCounters counters;
};

// Builds a new tree for each test, so attributes set by one test cannot reach the next.
class ScanWalk : public ::testing::Test {
 protected:
  // The attributes live in user extended attributes, so on a file system without them no entry
  // could be marked hidden. A skip raised here also keeps the test body from running.
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // Scans all roots with one scanner, so the counters returned are the sum over the roots. The
  // caller passes the hooks in and can set them up beforehand or read them afterwards.
  Walked Walk(const std::vector<std::string>& roots, RecordingHooks& hooks) {
    Scanner scanner(fs, time, hooks);
    scanner.Start();
    for (const std::string& root : roots) {
      scanner.RecursiveScan(root);
      scanner.ShowCounters();
    }
    return {hooks.rows, scanner.Counters()};
  }

  // The filters must be in the hooks before the scan starts, because the scanner has no other
  // source for them here.
  Walked Walk(ScanFilters filters = {}) {
    RecordingHooks hooks;
    hooks.filters = filters;
    return Walk({tree.Root()}, hooks);
  }

  // The rows as "relative path|kind|image".
  std::vector<std::string> Describe(const std::vector<ResultRow>& rows) {
    // Paths are cut after the root and its slash. The numbers follow from the expected rows: kind
    // 1 is a system entry, 2 a folder and 0 another hidden entry; image 4 goes with .exe names, 3
    // with .sys and .dll names, and 2 with the rest.
    std::vector<std::string> out;
    for (const ResultRow& row : rows) {
      out.push_back(row.path.substr(tree.Root().size() + 1) + "|" +
                    std::to_string(static_cast<int>(row.kind)) + "|" +
                    std::to_string(row.imageIndex));
    }
    return out;
  }

  // Without the two dot names at the top, the walk meets 15 entries: 7 in the root (the link and
  // the unmarked plain.txt and sub among them), 5 in sub, and one file in each of hdir, sysdir and
  // cache. Twelve of them are hidden and become rows.
  void BuildMixedTree() {
    tree.File("plain.txt", "x");
    tree.File("report.txt", "hello");
    tree.SetDos("report.txt", H);
    tree.File("Setup.EXE");
    tree.SetDos("Setup.EXE", H | kAttrArchive);
    tree.File("beep.SYS");
    tree.SetDos("beep.SYS", H | S);
    tree.File("noext");
    tree.SetDos("noext", H);
    tree.File(".profile");
    tree.SetDos(".profile", H);
    tree.File(".git/secret.exe");
    tree.SetDos(".git/secret.exe", H);
    tree.SetDos(".git", H);
    tree.File("sub/inner.dat");
    tree.SetDos("sub/inner.dat", H);
    tree.File("sub/hdir/deep.exe");
    tree.SetDos("sub/hdir/deep.exe", H);
    tree.SetDos("sub/hdir", H);
    tree.File("sub/sysdir/under.txt");
    tree.SetDos("sub/sysdir/under.txt", H);
    tree.SetDos("sub/sysdir", H | S);
    // A folder with a library's name: it is listed as a folder, kind 2, but takes its image, 3,
    // from the extension.
    tree.Dir("sub/tools.dll");
    tree.SetDos("sub/tools.dll", H);
    tree.File("sub/cache/x.exe");
    tree.SetDos("sub/cache/x.exe", H);
    tree.SetDos("sub/cache", H);
    tree.Link("link", "sub");  // never followed
  }

  TempTree tree;
  posix::PosixFileSystem fs;
  posix::PosixTimeServices time;
};

// Names that begin with a full stop are passed over as the walk has always
// done, but never in silence; included, they are walked like any other name.
TEST_F(ScanWalk, NamesThatBeginWithAFullStopArePassedOverAndTold) {
  BuildMixedTree();
  // sub/sysdir is both a folder and a system entry and is expected as kind 1, so the system mark
  // wins over the folder.
  const std::vector<std::string> plainRows = {"report.txt|0|2",
                                              "Setup.EXE|0|4",
                                              "beep.SYS|1|3",
                                              "noext|0|2",
                                              "sub/inner.dat|0|2",
                                              "sub/hdir|2|2",
                                              "sub/hdir/deep.exe|0|4",
                                              "sub/sysdir|1|2",
                                              "sub/sysdir/under.txt|0|2",
                                              "sub/tools.dll|2|3",
                                              "sub/cache|2|2",
                                              "sub/cache/x.exe|0|4"};
  std::vector<std::string> allRows = plainRows;
  // With dot names included the total rises by three, from 15 to 18: .profile, .git and the file
  // inside .git.
  allRows.insert(allRows.end(), {".profile|0|2", ".git|2|2", ".git/secret.exe|0|4"});
  // Each setting runs with one reader and with four and expects the same result. Rows are compared
  // without regard to order.
  const struct Case {
    const char* name;
    unsigned readers;
    bool include;
    std::vector<std::string> rows;
    std::int32_t scanned, passedOver;
    std::vector<std::string> told;
  } cases[] = {
      {"passed over, one reader", 1, false, plainRows, 15, 2, {".profile", ".git"}},
      {"passed over, four readers", 4, false, plainRows, 15, 2, {".profile", ".git"}},
      {"included, one reader", 1, true, allRows, 18, 0, {}},
      {"included, four readers", 4, true, allRows, 18, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingHooks hooks;
    Scanner scanner(fs, time, hooks);
    scanner.SetReaders(c.readers);
    scanner.SetIncludeDotNames(c.include);
    scanner.Start();
    scanner.RecursiveScan(tree.Root());
    EXPECT_THAT(Describe(hooks.rows), UnorderedElementsAreArray(c.rows));
    EXPECT_EQ(scanner.Counters().scanned, c.scanned);
    // Two entries are passed over, not three: .git is reported itself, but it is not entered, so
    // secret.exe below it is neither counted nor told.
    EXPECT_EQ(scanner.Counters().passedOver, c.passedOver);
    std::vector<std::string> told;
    for (const std::string& path : hooks.passedOver)
      told.push_back(path.substr(tree.Root().size() + 1));
    EXPECT_THAT(told, UnorderedElementsAreArray(c.told));
  }
}

// What the walk passed over, the findings still see: the hidden scripts and
// programs in and below those entries, dot names below them included.
TEST_F(ScanWalk, TheHiddenProgramsOfWhatWasPassedOverAreFoundForTheFindings) {
  BuildMixedTree();
  tree.File(".tool.exe");
  tree.SetDos(".tool.exe", H);
  tree.File(".git/.deeper/run.bat");
  tree.SetDos(".git/.deeper/run.bat", H | S);
  tree.File(".git/shown.exe");  // not hidden
  RecordingHooks hooks;
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  scanner.RecursiveScan(tree.Root());
  std::vector<std::string> found;
  // The paths the scan reported are the starting points here. .profile is hidden but no program,
  // and shown.exe is a program but not hidden, so neither is expected; run.bat is found although
  // its own folder also begins with a full stop.
  for (const ResultRow& row : HiddenProgramsPassedOver(fs, time, hooks.passedOver, {})) {
    found.push_back(row.path.substr(tree.Root().size() + 1));
    EXPECT_TRUE(row.identity.known) << row.path;
  }
  EXPECT_THAT(found,
              UnorderedElementsAreArray({".tool.exe", ".git/secret.exe", ".git/.deeper/run.bat"}));
}

// A filter removes rows but does not stop the descent: with system entries excluded, sub/sysdir is
// gone while sub/sysdir/under.txt stays. The scanned count is 15 in each case, and the other three
// counters add up to the number of rows, as 2 + 3 + 7 = 12 without a filter. Excluding directories
// also drops sub/sysdir, which counts as system, so that counter falls from 2 to 1.
TEST_F(ScanWalk, FiltersDecideTheRows) {
  BuildMixedTree();
  struct Case {
    const char* name;
    ScanFilters filters;
    std::vector<std::string> rows;
    ScanCounters counters;  // scanned, system, directory, hidden
  } cases[] = {
      {"no filter",
       {},
       {"report.txt|0|2", "Setup.EXE|0|4", "beep.SYS|1|3", "noext|0|2", "sub/inner.dat|0|2",
        "sub/hdir|2|2", "sub/hdir/deep.exe|0|4", "sub/sysdir|1|2", "sub/sysdir/under.txt|0|2",
        "sub/tools.dll|2|3", "sub/cache|2|2", "sub/cache/x.exe|0|4"},
       {15, 2, 3, 7}},
      {"exclude system",
       {true, false, false},
       {"report.txt|0|2", "Setup.EXE|0|4", "noext|0|2", "sub/inner.dat|0|2", "sub/hdir|2|2",
        "sub/hdir/deep.exe|0|4", "sub/sysdir/under.txt|0|2", "sub/tools.dll|2|3", "sub/cache|2|2",
        "sub/cache/x.exe|0|4"},
       {15, 0, 3, 7}},
      {"exclude directories",
       {false, true, false},
       {"report.txt|0|2", "Setup.EXE|0|4", "beep.SYS|1|3", "noext|0|2", "sub/inner.dat|0|2",
        "sub/hdir/deep.exe|0|4", "sub/sysdir/under.txt|0|2", "sub/cache/x.exe|0|4"},
       {15, 1, 0, 7}},
      {"executables only",
       {false, false, true},
       {"Setup.EXE|0|4", "beep.SYS|1|3", "sub/hdir/deep.exe|0|4", "sub/tools.dll|2|3",
        "sub/cache/x.exe|0|4"},
       {15, 1, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Walked walked = Walk(c.filters);
    EXPECT_THAT(Describe(walked.rows), UnorderedElementsAreArray(c.rows));
    EXPECT_EQ(walked.counters.scanned, c.counters.scanned);
    EXPECT_EQ(walked.counters.system, c.counters.system);
    EXPECT_EQ(walked.counters.directories, c.counters.directories);
    EXPECT_EQ(walked.counters.hidden, c.counters.hidden);
  }
}

TEST_F(ScanWalk, AListedDirectoryComesBeforeItsContents) {
  BuildMixedTree();
  const auto rows = Describe(Walk().rows);
  // Gives the position of a row in delivery order. Only a folder and its own contents are
  // compared, so the order among siblings stays open.
  const auto at = [&](const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) - rows.begin();
  };
  EXPECT_LT(at("sub/hdir|2|2"), at("sub/hdir/deep.exe|0|4"));
  EXPECT_LT(at("sub/sysdir|1|2"), at("sub/sysdir/under.txt|0|2"));
  EXPECT_LT(at("sub/cache|2|2"), at("sub/cache/x.exe|0|4"));
}

TEST_F(ScanWalk, SizesAndTimes) {
  tree.File("noon.txt", "12345");
  tree.SetDos("noon.txt", H);
  tree.SetLocalMtime("noon.txt", 2008, 3, 5, 12, 0, 0);
  tree.File("midnight.txt");
  tree.SetDos("midnight.txt", H);
  // Midnight and noon are the two edges of the twelve-hour clock: hour 0 must read 12 am and hour
  // 12 must read 12 pm, while hour 14 reads 02 pm.
  tree.SetLocalMtime("midnight.txt", 2008, 3, 5, 0, 0, 0);
  tree.File("afternoon.txt");
  tree.SetDos("afternoon.txt", H);
  tree.SetLocalMtime("afternoon.txt", 2008, 3, 5, 14, 7, 9);
  tree.Dir("folder");
  tree.SetDos("folder", H);
  tree.File("huge.bin");
  ASSERT_EQ(::truncate(tree.Path("huge.bin").c_str(), 5LL << 30), 0);  // sparse 5 GiB
  tree.SetDos("huge.bin", H);

  std::map<std::string, ResultRow> byName;
  // Binding the loop to a member of the temporary keeps the whole Walked alive until the loop
  // ends.
  for (ResultRow& row : Walk().rows) byName[row.path.substr(tree.Root().size() + 1)] = row;
  EXPECT_EQ(byName["noon.txt"].size, 5u);
  EXPECT_EQ(byName["noon.txt"].modifiedText, "03/05/2008 12:00 00 pm");
  EXPECT_EQ(byName["midnight.txt"].modifiedText, "03/05/2008 12:00 00 am");
  EXPECT_EQ(byName["afternoon.txt"].modifiedText, "03/05/2008 02:07 09 pm");
  EXPECT_EQ(byName["folder"].size, 0u);
  // 5 x 2^30 is above 2^32, so a size cut to 32 bits would show 1073741824 instead.
  EXPECT_EQ(byName["huge.bin"].size, 5368709120u);
}

TEST_F(ScanWalk, NamesAreBytes) {
  // The first name is not valid UTF-8, and the others hold a comma, a line break and a trailing
  // space. Each must come back byte for byte, with no decoding, escaping or trimming on the way.
  const std::string names[] = {"bad\xff\xfe.txt", "comma,name.exe", "new\nline", "sp ace "};
  for (const std::string& name : names) {
    tree.File(name);
    tree.SetDos(name, H);
  }
  std::vector<std::string> paths;
  for (const ResultRow& row : Walk().rows) paths.push_back(row.path);
  std::vector<std::string> expected;
  for (const std::string& name : names) expected.push_back(tree.Path(name));
  EXPECT_THAT(paths, UnorderedElementsAreArray(expected));
}

TEST_F(ScanWalk, LinksAreEntriesNeverFollowed) {
  tree.File("real/hidden.txt");
  tree.SetDos("real/hidden.txt", H);
  // Following this link would lead back to the root and round again without end. Following to-real
  // would list hidden.txt a second time, which the single expected row rules out.
  tree.Link("real/loop", "..");  // back to an ancestor
  tree.Link("to-real", "real");  // to a sibling
  tree.Link("dangling", "nowhere");
  const Walked walked = Walk();
  ASSERT_EQ(walked.rows.size(), 1u);
  EXPECT_EQ(walked.rows[0].path, tree.Path("real/hidden.txt"));
  EXPECT_EQ(walked.counters.scanned, 5);  // real, to-real, dangling, hidden.txt, loop
}

TEST_F(ScanWalk, DeeperThanPathMax) {
  // Build 2,200 levels of "dd" through directory handles: the full path is far beyond PATH_MAX.
  int fd = ::open(tree.Root().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  constexpr int kDepth = 2200;
  for (int i = 0; i < kDepth; ++i) {
    ASSERT_EQ(::mkdirat(fd, "dd", 0755), 0);
    // The child is opened while its parent is still open, and the parent is closed before the
    // check, so one handle is held between steps and none is left behind if the open fails.
    const int next = ::openat(fd, "dd", O_RDONLY | O_DIRECTORY);
    ::close(fd);
    ASSERT_GE(next, 0);
    fd = next;
  }
  const int file = ::openat(fd, "bottom.exe", O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(file, 0);
  // The attribute is set through the open handle because the kernel refuses a path this long. The
  // length 3 leaves out the terminating zero.
  EXPECT_EQ(::fsetxattr(file, "user.DOSATTRIB", "0x2", 3, 0), 0);
  ::close(file);
  ::close(fd);

  const Walked walked = Walk();
  ASSERT_EQ(walked.rows.size(), 1u);
  // 2,200 levels of three characters each already make 6,600, beyond the 4,096 of PATH_MAX.
  EXPECT_GT(walked.rows[0].path.size(), 4096u);
  EXPECT_TRUE(walked.rows[0].path.ends_with("/dd/bottom.exe"));
  EXPECT_EQ(walked.counters.scanned, kDepth + 1);
  // Path services reach it too.
  EXPECT_EQ(fs.ReadAttributes(walked.rows[0].path) & kAttrHidden, kAttrHidden);
}

TEST_F(ScanWalk, AbortEndsTheScanAcrossRoots) {
  TempTree second;
  for (int i = 0; i < 5; ++i) {
    tree.File("d/f" + std::to_string(i));
    tree.SetDos("d/f" + std::to_string(i), H);
    second.File("g" + std::to_string(i));
    second.SetDos("g" + std::to_string(i), H);
  }
  // Count the whole run first, then abort at the fourth entry of the nested folder.
  RecordingHooks full;
  const Walked all = Walk({tree.Root(), second.Root()}, full);
  // One folder and its five files in the first tree, and five files in the second.
  ASSERT_EQ(all.counters.scanned, 11);

  RecordingHooks hooks;
  int abortedAt = 0;
  int scannedAtAbort = -1;
  // Runs inside the scan, at the hooks' event calls. Testing the flag as well keeps abortedAt at
  // the first call that saw three rows, should later calls see the same three.
  hooks.onEvents = [&](int call) {
    if (hooks.rows.size() == 3 && !hooks.abort) {
      hooks.abort = true;
      abortedAt = call;
    }
  };
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  scanner.RecursiveScan(tree.Root());
  scannedAtAbort = scanner.Counters().scanned;
  const int callsAfterFirstRoot = hooks.eventCalls;
  // Start is not called again, so the second root meets the same counters and an abort flag that
  // is still set.
  scanner.RecursiveScan(second.Root());

  EXPECT_EQ(hooks.rows.size(), 3u);
  EXPECT_EQ(scanner.Counters().scanned, scannedAtAbort);
  EXPECT_EQ(scanner.Counters().hidden, 3);
  // The aborted folder returns at once; its parent returns at its next entry, if it has one.
  EXPECT_GE(callsAfterFirstRoot, abortedAt);
  EXPECT_LE(callsAfterFirstRoot, abortedAt + 1);
  // The second root delivers its first entry, sees the abort and adds nothing.
  EXPECT_EQ(hooks.eventCalls, callsAfterFirstRoot + 1);
}

TEST_F(ScanWalk, StaysOnItsVolume) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  tree.Dir("mnt");
  if (::mount("tarnwick-test", tree.Path("mnt").c_str(), "tmpfs", 0, "size=1m") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  // Undoes the mount when the test body is left, also through a failed ASSERT, and so before the
  // fixture destroys the tree. The detaching form works even if something still holds the mount
  // open.
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{tree.Path("mnt")};
  // Both files are hidden, so the mount boundary is the one thing that can keep inside.txt out of
  // the rows.
  tree.File("mnt/inside.txt");
  tree.SetDos("mnt/inside.txt", H);
  tree.File("outside.txt");
  tree.SetDos("outside.txt", H);
  const Walked walked = Walk();
  ASSERT_EQ(walked.rows.size(), 1u);
  EXPECT_EQ(walked.rows[0].path, tree.Path("outside.txt"));
}

TEST_F(ScanWalk, AFolderThatCannotBeListedAddsNothing) {
  RecordingHooks hooks;
  const Walked walked = Walk({tree.Path("does-not-exist")}, hooks);
  EXPECT_TRUE(walked.rows.empty());
  EXPECT_EQ(walked.counters.scanned, 0);
  // The scan never reaches an entry, so the event hook, which the abort test counts per entry, is
  // not called at all.
  EXPECT_EQ(hooks.eventCalls, 0);
}

TEST_F(ScanWalk, AttributeValuesThatHoldNoWordAreNotHidden) {
  tree.File("garbage.txt");
  tree.SetDosRaw("garbage.txt", "hidden!");
  tree.File("empty.txt");
  tree.SetDosRaw("empty.txt", "");
  tree.File("wine.txt");
  tree.SetDosRaw("wine.txt", "0x22");
  tree.File("samba-old.txt");
  // The explicit length of 4 keeps the zero byte at the end of the value, where the plain
  // constructor would stop before it. The reader must accept 0x6 with that byte, and find the
  // hidden bit 0x2 in 0x22 as well.
  tree.SetDosRaw("samba-old.txt", std::string("0x6\0", 4));
  std::vector<std::string> paths;
  for (const ResultRow& row : Walk().rows) paths.push_back(row.path);
  EXPECT_THAT(paths,
              UnorderedElementsAreArray({tree.Path("wine.txt"), tree.Path("samba-old.txt")}));
}

}  // namespace
}  // namespace tarnwick
