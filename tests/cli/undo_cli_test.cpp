// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan --unhide, then --undo: the real binary on a real tree, the
// journal in a state folder of the test's own; the attribute values put back
// byte for byte, a line per entry, the summary, the exit status, and a
// damaged journal refused.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/dos_attrib_cases.h"
#include "support/run_program.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::ProgramRun;
using testing::TempTree;

// Runs the real program with --unhide and then --undo, and compares raw attribute values before
// and after. The two runs meet only through the journal: the unhide writes it, the undo reads it,
// and Run points XDG_STATE_HOME into the test's own tree so that both find the same one and the
// user's own state folder is left alone. The scanned files lie in a folder beside the state
// folder, so a scan does not meet the journal. In the values, 0x2 is the hidden bit: unhiding
// turns 0x22 into 0x20, and the undo puts 0x22 back. Several tests change files or journal between
// the runs.
class UndoCli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    tree.Dir("files");
  }

  // The arguments are taken by value so that the program's path can be put in front. Only the
  // relative path test needs a directory.
  ProgramRun Run(std::vector<std::string> args, const std::string& directory = {}) {
    args.insert(args.begin(), TARNWICK_SCAN_EXE);
    testing::RunSettings settings;
    settings.directory = directory;
    settings.environment = {"LC_ALL=C", "XDG_STATE_HOME=" + tree.Path("state")};
    return testing::RunProgram(args, settings);
  }

  // Must agree with the XDG_STATE_HOME that Run sets; the rest of the path is the program's own
  // choice.
  std::string JournalPath() const { return tree.Path("state/tarnwick/last-unhide.journal"); }

  TempTree tree;
};

TEST_F(UndoCli, UndoPutsBackWhatTheUnhideChangedAndSaysWhatItSkipped) {
  // The attributes sit inside a longer binary value here. Comparing the whole string after the
  // undo shows that the other bytes come back too, not just the hidden bit.
  const std::string samba = testing::SambaValue(4, "", 0x22, 0x1, "\x01\x02");
  tree.File("files/samba.txt", "data");
  tree.SetDosRaw("files/samba.txt", samba);
  tree.File("files/wine.txt", "data");
  tree.SetDosRaw("files/wine.txt", "0x2");
  tree.File("files/read-only.txt", "data");
  tree.SetDosRaw("files/read-only.txt", "0x23");
  // Writing a user attribute takes write permission on the file, so the value is set before the
  // mode drops to 0444. The unhide and the undo both have to cope with that mode.
  tree.Chmod("files/read-only.txt", 0444);
  tree.File("files/changed.txt", "data");
  tree.SetDosRaw("files/changed.txt", "0x22");

  const ProgramRun unhide = Run({"--unhide", "--format=path", tree.Path("files")});
  ASSERT_EQ(unhide.status, 0) << unhide.err;
  EXPECT_EQ(tree.DosRaw("files/wine.txt"), "0x0");
  // The unhide left 0x20 here. The undo finds 0x21, which is neither that nor the earlier 0x22, so
  // it must leave the file alone.
  tree.SetDosRaw("files/changed.txt", "0x21");  // someone set read-only meanwhile

  const ProgramRun undo = Run({"--undo"});
  EXPECT_EQ(undo.status, 1);
  // The last unhidden first; the unhide went through the listed rows last first.
  std::vector<std::string> listed;
  for (std::size_t at = 0; at < unhide.out.size();) {
    const std::size_t end = unhide.out.find('\n', at);
    listed.push_back(unhide.out.substr(at, end - at));
    at = end + 1;
  }
  // Makes sure that all four files were unhidden; otherwise the expected text built from this list
  // could agree with an undo that missed one.
  ASSERT_EQ(listed.size(), 4u);
  std::string expected;
  for (const std::string& path : listed) {
    expected +=
        (path.ends_with("changed.txt") ? "skipped (changed since the unhide): " : "restored: ") +
        path + "\n";
  }
  EXPECT_EQ(undo.out, expected);
  // Four entries less the changed one make 3 restored. The summary ends in an exclamation mark
  // when something was skipped and in a full stop when nothing was.
  EXPECT_EQ(undo.err, "Undo of the last Unhide: 3 restored, 1 skipped!\n");
  EXPECT_EQ(tree.DosRaw("files/samba.txt"), samba);
  EXPECT_EQ(tree.DosRaw("files/wine.txt"), "0x2");
  EXPECT_EQ(tree.DosRaw("files/read-only.txt"), "0x23");
  EXPECT_EQ(tree.DosRaw("files/changed.txt"), "0x21");

  // Taken back once.
  const ProgramRun again = Run({"--undo"});
  // The first undo used up the journal although it skipped an entry, because it had restored
  // others.
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(again.err, "tarnwick-scan: There is no Unhide to undo.\n");
}

TEST_F(UndoCli, EveryNameComesBackWithNulEndedLines) {
  // The name holds a line feed and a byte that is not valid UTF-8, so it comes through only if the
  // journal and the output both keep the exact bytes.
  const std::string name = "line\nbreak \xe9.txt";
  tree.File("files/" + name, "data");
  tree.SetDosRaw("files/" + name, "0x22");
  ASSERT_EQ(Run({"--unhide", tree.Path("files")}).status, 0);
  const ProgramRun undo = Run({"--undo", "-0"});
  EXPECT_EQ(undo.status, 0) << undo.err;
  // The NUL is added as a string of length one, because a "\0" literal would be read as an empty C
  // string and add nothing. The summary on standard error still ends in a line feed.
  EXPECT_EQ(undo.out, "restored: " + tree.Path("files/" + name) + std::string(1, '\0'));
  EXPECT_EQ(undo.err, "Undo of the last Unhide: 1 restored.\n");
  EXPECT_EQ(tree.DosRaw("files/" + name), "0x22");
}

TEST_F(UndoCli, AnUnhideOfARelativePathIsUndoneFromAnotherFolder) {
  tree.File("files/a.txt", "data");
  tree.SetDosRaw("files/a.txt", "0x22");
  tree.Dir("elsewhere");
  // The scan prints the path as it was given, ./a.txt, but the journal has to record an absolute
  // one, or the undo below would look in the wrong folder.
  const ProgramRun unhide = Run({"--unhide", "--format=path", "."}, tree.Path("files"));
  ASSERT_EQ(unhide.status, 0) << unhide.err;
  EXPECT_EQ(unhide.out, "./a.txt\n");
  EXPECT_EQ(tree.DosRaw("files/a.txt"), "0x20");

  const ProgramRun undo = Run({"--undo"}, tree.Path("elsewhere"));
  EXPECT_EQ(undo.status, 0) << undo.err;
  // The undo reports the resolved path, so the expected one is resolved as well, in case the temp
  // folder is itself reached through a link. realpath allocates the result, which is freed once it
  // has been compared.
  char* real = ::realpath(tree.Path("files").c_str(), nullptr);
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(undo.out, "restored: " + std::string(real) + "/a.txt\n");
  std::free(real);
  EXPECT_EQ(tree.DosRaw("files/a.txt"), "0x22");
}

TEST_F(UndoCli, AnUnhideThroughALinkAboveItsRootIsDoneAndUndone) {
  // The user's own link to the folder given: chosen, not swapped in.
  tree.File("files/a.txt", "data");
  tree.SetDosRaw("files/a.txt", "0x22");
  // The list shows the path through the link, while the attribute changes on the file behind it.
  tree.Link("link", tree.Path("files"));
  const ProgramRun unhide = Run({"--unhide", "--format=path", tree.Path("link")});
  EXPECT_EQ(unhide.status, 0) << unhide.err;
  EXPECT_EQ(unhide.out, tree.Path("link/a.txt") + "\n");
  EXPECT_EQ(tree.DosRaw("files/a.txt"), "0x20");

  const ProgramRun undo = Run({"--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_EQ(tree.DosRaw("files/a.txt"), "0x22");
}

TEST_F(UndoCli, AnUndoThatFindsNoEntryWhereItWasKeepsTheJournal) {
  tree.File("files/a.txt", "data");
  tree.SetDosRaw("files/a.txt", "0x22");
  ASSERT_EQ(Run({"--unhide", tree.Path("files")}).status, 0);
  // Renaming the folder keeps the same file and its attributes, only under another path, so
  // renaming it back brings the recorded entry itself back.
  ASSERT_EQ(::rename(tree.Path("files").c_str(), tree.Path("moved").c_str()), 0);

  const ProgramRun lost = Run({"--undo"});
  EXPECT_EQ(lost.status, 1);
  EXPECT_EQ(lost.out,
            "skipped (gone, or another entry under its name): " + tree.Path("files/a.txt") + "\n");
  // Had the journal been dropped here, the entries could no longer be restored after they return.
  // It is removed only by the later undo that succeeds.
  EXPECT_EQ(lost.err, "tarnwick-scan: the journal " + JournalPath() +
                          " is kept: no entry it names was found where it was\n"
                          "Undo of the last Unhide: 0 restored, 1 skipped!\n");
  EXPECT_TRUE(tree.Exists("state/tarnwick/last-unhide.journal"));

  // Back in their place, the entries are put back.
  ASSERT_EQ(::rename(tree.Path("moved").c_str(), tree.Path("files").c_str()), 0);
  const ProgramRun undo = Run({"--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_EQ(tree.DosRaw("files/a.txt"), "0x22");
  EXPECT_FALSE(tree.Exists("state/tarnwick/last-unhide.journal"));
}

TEST_F(UndoCli, AnEntryAlreadyAsBeforeIsCountedAsSuch) {
  tree.File("files/kept.txt", "data");
  tree.SetDosRaw("files/kept.txt", "0x22");
  tree.File("files/hidden-again.txt", "data");
  tree.SetDosRaw("files/hidden-again.txt", "0x22");
  ASSERT_EQ(Run({"--unhide", tree.Path("files")}).status, 0);
  // This is the value from before the unhide, so there is nothing left to restore. It counts as
  // neither restored nor skipped, and the status stays 0.
  tree.SetDosRaw("files/hidden-again.txt", "0x22");  // hidden again by hand

  const ProgramRun undo = Run({"--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err;
  // Each line is searched for on its own, so the test does not depend on the order of the two
  // files.
  EXPECT_NE(undo.out.find("restored: " + tree.Path("files/kept.txt") + "\n"), std::string::npos)
      << undo.out;
  EXPECT_NE(undo.out.find("already as before: " + tree.Path("files/hidden-again.txt") + "\n"),
            std::string::npos)
      << undo.out;
  EXPECT_EQ(undo.err, "Undo of the last Unhide: 1 restored, 1 already as before.\n");
}

TEST_F(UndoCli, ADamagedJournalIsRefusedAndNothingIsTouched) {
  tree.File("files/a.txt", "data");
  tree.SetDosRaw("files/a.txt", "0x22");
  ASSERT_EQ(Run({"--unhide", tree.Path("files")}).status, 0);
  std::string journal = testing::ReadAll(JournalPath());
  ASSERT_FALSE(journal.empty());
  // The recorded state "0x22" is hex 30783232: one digit changed to say "0x32".
  const std::size_t at = journal.find("30783232");
  ASSERT_NE(at, std::string::npos) << journal;
  // The digits 30 78 32 32 spell 0x22. Offset 5 is the second digit of the third pair, so 32
  // becomes 33 and the text reads 0x32. That is still well-formed hex, which leaves the checksum
  // to catch the change.
  journal[at + 5] = '3';
  ASSERT_EQ(::unlink(JournalPath().c_str()), 0);
  tree.File("state/tarnwick/last-unhide.journal", journal);
  // As the program writes it, whatever the test's umask: for the user alone.
  tree.Chmod("state/tarnwick/last-unhide.journal", 0600);

  const ProgramRun undo = Run({"--undo"});
  EXPECT_EQ(undo.status, 1);
  EXPECT_EQ(undo.out, "");
  EXPECT_EQ(undo.err, "tarnwick-scan: the journal " + JournalPath() +
                          " is damaged (line 2: damaged (its checksum does not match)); nothing "
                          "was restored\n");
  // Still the value the unhide left: the journal is checked before anything is restored.
  EXPECT_EQ(tree.DosRaw("files/a.txt"), "0x20");
  // It stays for a look.
  EXPECT_TRUE(tree.Exists("state/tarnwick/last-unhide.journal"));
}

TEST_F(UndoCli, WithoutAnyUnhideThereIsNothingToUndo) {
  // No unhide has run in this tree, so there is no journal; the answer is the same as after one
  // has been used up.
  const ProgramRun undo = Run({"--undo"});
  EXPECT_EQ(undo.status, 1);
  EXPECT_EQ(undo.out, "");
  EXPECT_EQ(undo.err, "tarnwick-scan: There is no Unhide to undo.\n");
}

TEST_F(UndoCli, AJournalThatCannotBeWrittenIsAWarningAndTheUnhideGoesOn) {
  tree.File("files/a.txt", "data");
  tree.SetDosRaw("files/a.txt", "0x22");
  // A regular file in the place of the state folder makes creating anything below it fail with
  // ENOTDIR, the "Not a directory" in the warning.
  tree.File("state", "a file where the state folder would be");
  const ProgramRun unhide = Run({"--unhide", tree.Path("files")});
  // Losing the chance to undo is only a warning, so the status stays 0 and the file is unhidden
  // all the same.
  EXPECT_EQ(unhide.status, 0);
  EXPECT_NE(unhide.err.find("tarnwick-scan: warning: this unhide cannot be undone: the journal " +
                            JournalPath() + " cannot be written: Not a directory\n"),
            std::string::npos)
      << unhide.err;
  EXPECT_EQ(tree.DosRaw("files/a.txt"), "0x20");
}

}  // namespace
}  // namespace tarnwick
