// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan's command line as GNU programs take it: short and long forms,
// abbreviations, combined short options, "--", options after the paths, the
// messages for what it does not know, and the exit statuses.
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/attributes.h"
#include "platform/posix/posix_file_system.h"
#include "support/run_program.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::ProgramRun;
using testing::TempTree;

// Runs the real scanner as a child process and compares its exit status, standard output and
// standard error with tables of command lines. Scan puts the program's path before the arguments
// and adds LC_ALL=C, so that system error texts come out in English and can be compared word for
// word. The fixture builds a new tree of hidden entries for each test, and the tables write R for
// its root, which is known only at run time. Accepted spellings are held against a reference run,
// refused ones against their exact message, and the last tests also send output to a device that
// is always full.
ProgramRun Scan(const std::vector<std::string>& args, testing::RunSettings settings = {}) {
  std::vector<std::string> argv = {TARNWICK_SCAN_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  settings.environment.push_back("LC_ALL=C");
  return testing::RunProgram(argv, settings);
}

class ScanOptions : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so the tests need no check of their own
  // for attribute support.
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    // One of each kind, and an executable, so that every filter changes the output.
    tree.File("hidden.txt", "h");
    tree.SetDos("hidden.txt", kAttrHidden);
    tree.File("system.sys", "s");
    tree.SetDos("system.sys", kAttrHidden | kAttrSystem);
    tree.File("program.exe", "e");
    tree.SetDos("program.exe", kAttrHidden);
    tree.Dir("folder");
    tree.SetDos("folder", kAttrHidden);
    // A folder whose name starts with a dash, reachable only after "--".
    tree.File("-dash/inside.txt", "d");
    tree.SetDos("-dash/inside.txt", kAttrHidden);
  }

  // `args` with "R" standing for the tree's root.
  std::vector<std::string> WithRoot(std::vector<std::string> args) const {
    // Only an argument that is exactly R is replaced, so the option -R passes through unchanged.
    // The vector is a copy, which leaves the tables with their placeholder.
    for (std::string& a : args) {
      if (a == "R") a = tree.Root();
    }
    return args;
  }

  // GoogleTest makes a new fixture object for each test, so attributes that one test clears are
  // set again for the next.
  TempTree tree;
};

// Every spelling gives exactly the output of the plain long options.
TEST_F(ScanOptions, SpellingsOfTheSameOptions) {
  // In -sfj, s is a flag and f takes the rest of the word, j, as its value, which is enough to
  // pick json; -0fpath is read the same way. Help wins over --bogus only when it comes first: the
  // opposite order is among the usage errors below.
  const struct Case {
    std::vector<std::string> reference;
    std::vector<std::vector<std::string>> spellings;
  } cases[] = {
      {{"--exclude-system", "R"},
       {{"-s", "R"},
        {"--exclude-s", "R"},
        {"--exclude-sys", "R"},
        {"R", "-s"},
        {"R", "--exclude-system"}}},
      {{"--exclude-directories", "R"}, {{"-d", "R"}, {"--exclude-d", "R"}, {"R", "-d"}}},
      {{"--exe-only", "R"}, {{"-e", "R"}, {"--exe", "R"}, {"--exe-o", "R"}}},
      {{"--exclude-system", "--exclude-directories", "--exe-only", "R"},
       {{"-sde", "R"}, {"-s", "-de", "R"}, {"-e", "R", "-ds"}, {"--exclude-s", "-ed", "R"}}},
      {{"--format=csv", "R"},
       {{"--format", "csv", "R"},
        {"-f", "csv", "R"},
        {"-fcsv", "R"},
        {"--form=csv", "R"},
        {"--fo", "csv", "R"},
        {"--format=c", "R"},
        {"-fc", "R"},
        {"R", "--format=csv"}}},
      {{"--null", "--format=path", "R"},
       {{"-0", "-f", "path", "R"},
        {"-0fpath", "R"},
        {"--nu", "--format=p", "R"},
        {"R", "-0", "--format", "path"}}},
      {{"--format=json", "--exclude-system", "R"}, {{"-sfjson", "R"}, {"-sfj", "R"}}},
      // "--" ends the options: what follows is a path, even "-dash" (here relative).
      {{"--", "-dash"}, {{"-s", "--", "-dash"}, {"--format=line", "--", "-dash"}}},
      {{"--help"}, {{"-h"}, {"--he"}, {"--h"}, {"-h", "--bogus"}, {"R", "--help"}}},
      {{"--version"}, {{"-V"}, {"--vers"}, {"--v"}}},
  };
  testing::RunSettings inTree;
  // The cases after "--" name -dash relative to the working folder, so the child has to run in the
  // tree's root.
  inTree.directory = tree.Root();
  for (const Case& c : cases) {
    const ProgramRun reference = Scan(WithRoot(c.reference), inTree);
    SCOPED_TRACE(::testing::PrintToString(c.reference));
    // Two runs that both failed, or both printed nothing, would compare equal and prove nothing,
    // so the reference must succeed and print something first.
    ASSERT_EQ(reference.status, 0) << reference.err;
    ASSERT_FALSE(reference.out.empty());
    for (const auto& spelling : c.spellings) {
      SCOPED_TRACE(::testing::PrintToString(spelling));
      const ProgramRun run = Scan(WithRoot(spelling), inTree);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, reference.out);
      // Standard error is compared as well, so a spelling that gives the right list but adds a
      // warning still fails.
      EXPECT_EQ(run.err, reference.err);
    }
  }
}

TEST_F(ScanOptions, WhatIsNotKnownIsAUsageError) {
  // --e and --ex fit three options, while --exclude rules out --exe-only and leaves two; --exe is
  // already unique and is accepted in the table above. In -drop the d is a valid option, so the
  // complaint falls on r. Some messages quote the tree's root, so the table is built inside the
  // test, after the tree exists.
  const struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--bogus", "R"}, "unrecognized option '--bogus'"},
      {{"--exclude-system=yes", "R"}, "option '--exclude-system' doesn't allow an argument"},
      {{"--null=1", "R"}, "option '--null' doesn't allow an argument"},
      {{"--e", "R"},
       "option '--e' is ambiguous; possibilities: '--exclude-system' '--exclude-directories' "
       "'--exe-only'"},
      {{"--ex", "R"},
       "option '--ex' is ambiguous; possibilities: '--exclude-system' '--exclude-directories' "
       "'--exe-only'"},
      {{"--exclude", "R"},
       "option '--exclude' is ambiguous; possibilities: '--exclude-system' "
       "'--exclude-directories'"},
      {{"R", "--format"}, "option '--format' requires an argument"},
      {{"R", "-f"}, "option requires an argument -- 'f'"},
      {{"--format=xml", "R"},
       "invalid argument 'xml' for '--format'; valid arguments are 'line', 'path', 'csv' and "
       "'json'"},
      {{"--format=", "R"},
       "invalid argument '' for '--format'; valid arguments are 'line', 'path', 'csv' and "
       "'json'"},
      {{"-x", "R"}, "invalid option -- 'x'"},
      {{"-sx", "R"}, "invalid option -- 'x'"},
      {{"--null", "-0x", "R"}, "invalid option -- 'x'"},
      // Without "--", a name with a leading dash is taken for options.
      {{"-drop"}, "invalid option -- 'r'"},
      {{}, "no PATH given"},
      {{"-s", "-0"}, "no PATH given"},
      {{"--drives", "R"}, "--drives takes no PATH ('" + tree.Root() + "' given)"},
      {{"-D", "-u"}, "-s, -d, -e, -a, -u and -F apply to a scan, not to --drives"},
      {{"--drives", "--findings"}, "-s, -d, -e, -a, -u and -F apply to a scan, not to --drives"},
      {{"-F", "-u", "R"}, "--findings and --unhide cannot be combined"},
      {{"--bogus", "--help"}, "unrecognized option '--bogus'"},
      {{"--un", "R"}, "option '--un' is ambiguous; possibilities: '--unhide' '--undo'"},
      {{"--undo=now"}, "option '--undo' doesn't allow an argument"},
      {{"--undo", "R"}, "--undo takes no PATH ('" + tree.Root() + "' given)"},
      {{"--undo", "-u"}, "-s, -d, -e, -a, -u and -F apply to a scan, not to --undo"},
      {{"-s", "--undo"}, "-s, -d, -e, -a, -u and -F apply to a scan, not to --undo"},
      {{"--undo", "--format=csv"}, "--format applies to records, not to --undo"},
      {{"--undo", "--drives"}, "--drives and --undo cannot be combined"},
      {{"-D", "--undo"}, "--drives and --undo cannot be combined"},
      {{"-R", "-u", "R"}, "--restore cannot be combined with --unhide or --findings"},
      {{"--findings", "--restore-all", "R"},
       "--restore cannot be combined with --unhide or --findings"},
      {{"--restore", "--undo"}, "--restore cannot be combined with --drives or --undo"},
      {{"-D", "-R"}, "--restore cannot be combined with --drives or --undo"},
      {{"-R", "-fcsv", "R"}, "--format applies to records, not to --restore"},
      {{"-R"}, "no PATH given"},
      {{"-y", "R"}, "--yes applies to --restore"},
      {{"--restore-all=yes", "R"}, "option '--restore-all' doesn't allow an argument"},
  };
  // Several cases give no PATH. Run inside the tree, a scan that fell back to the working folder
  // would find hidden entries to print, and the check for empty output would catch it.
  testing::RunSettings inTree;
  inTree.directory = tree.Root();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramRun run = Scan(WithRoot(c.args), inTree);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The whole of standard error is compared, not a part of it, so a second complaint or a
    // missing hint fails the case.
    EXPECT_EQ(run.err, "tarnwick-scan: " + c.message +
                           "\nTry 'tarnwick-scan --help' for more information.\n");
  }
  // Nothing was acted on.
  posix::PosixFileSystem fs;
  // Some refused lines combine -u with another option over the tree. Had the unhide run before the
  // clash was noticed, hidden.txt would have lost its hidden bit.
  EXPECT_EQ(fs.ReadAttributes(tree.Path("hidden.txt")), kAttrHidden);
}

TEST_F(ScanOptions, ExitStatuses) {
  testing::RunSettings toFull;
  // /dev/full is a Linux device on which each write fails with ENOSPC, which gives the "No space
  // left on device" text below.
  toFull.outputFile = "/dev/full";
  // Status 1 stands for a path that could not be listed or output that could not be written, 2 for
  // a command line that was refused. A good path does not make up for a bad one, whichever comes
  // first: R with R/missing and R/hidden.txt with R both give 1.
  const struct Case {
    std::vector<std::string> args;
    testing::RunSettings settings;
    int status;
    std::string errorLine;  // a line standard error must hold; empty for none
  } cases[] = {
      {{"R"}, {}, 0, ""},
      {{"-fjson", "R", "R"}, {}, 0, ""},
      {{"R", "R/missing"},
       {},
       1,
       "tarnwick-scan: cannot list R/missing: No such file or directory"},
      {{"R/hidden.txt", "R"}, {}, 1, "tarnwick-scan: cannot list R/hidden.txt: Not a directory"},
      {{"R"}, toFull, 1, "tarnwick-scan: write error: No space left on device"},
      {{"--drives"}, toFull, 1, "tarnwick-scan: write error: No space left on device"},
      {{"--help"}, toFull, 1, "tarnwick-scan: write error: No space left on device"},
      {{"--bogus", "R"}, {}, 2, "tarnwick-scan: unrecognized option '--bogus'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) + " > " + c.settings.outputFile);
    std::vector<std::string> args;
    for (const std::string& a : c.args) {
      // Unlike WithRoot, this replaces a leading R and keeps what follows, so R/missing becomes
      // the root plus /missing. No option is touched, since options start with a dash.
      args.push_back(a.starts_with("R") ? tree.Root() + a.substr(1) : a);
    }
    const ProgramRun run = Scan(args, c.settings);
    EXPECT_EQ(run.status, c.status) << run.err;
    std::string errorLine = c.errorLine;
    // The expected message carries the placeholder too. In "cannot list R/missing" the search
    // stops at the space before R, and at + 1 swaps just that letter for the root; a message
    // without " R", such as the write error, stays as it is.
    if (const auto at = errorLine.find(" R"); at != std::string::npos) {
      errorLine.replace(at + 1, 1, tree.Root());
    }
    // With an empty errorLine the case checks the status alone.
    if (!errorLine.empty()) {
      EXPECT_THAT(run.err, ::testing::HasSubstr(errorLine + "\n"));
    }
  }
}

// A list that could not be written is not acted on: what the reader did not
// see stays hidden.
TEST_F(ScanOptions, NothingIsUnhiddenWhenTheListCannotBeWritten) {
  testing::RunSettings toFull;
  toFull.outputFile = "/dev/full";
  // The list must be written out before any attribute is changed, because a failed write can then
  // still stop the unhide.
  const ProgramRun run = Scan({"--unhide", tree.Root()}, toFull);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, ::testing::HasSubstr("write error: No space left on device\n"));
  // Standard error must not report entries as unhidden either, since none were.
  EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("unhidden")));
  posix::PosixFileSystem fs;
  for (const char* name : {"hidden.txt", "system.sys", "program.exe", "-dash/inside.txt"}) {
    EXPECT_TRUE(fs.ReadAttributes(tree.Path(name)) & kAttrHidden) << name;
  }
  // Written in full, the same list is acted on.
  const ProgramRun written = Scan({"--unhide", tree.Root()});
  // This second run is the control: it shows that the entries stayed hidden because of the failed
  // write and not because the tree could not be changed.
  EXPECT_EQ(written.status, 0) << written.err;
  // hidden.txt was given the hidden bit alone, so clearing it leaves exactly 0.
  EXPECT_EQ(fs.ReadAttributes(tree.Path("hidden.txt")), 0u);
}

}  // namespace
}  // namespace tarnwick
