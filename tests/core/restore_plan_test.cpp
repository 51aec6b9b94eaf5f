// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of a Restore: what each verdict leads to, which lines start
// ticked, what an earlier quarantine and a folder hidden on purpose keep, and
// where each quarantined entry goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/restore_plan.h"

namespace tarnwick {
namespace {

// A fixed moment makes the quarantine name predictable: "2026-12-16 18.30.12". The last field, 0,
// doesn't appear in it.
constexpr CalendarTime kMoment{2026, 12, 16, 18, 30, 12, 0};
constexpr Attributes H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory;

// Builds a finding whose reason is "why" until a test overwrites it. isDirectory follows from the
// attributes, so a folder needs D among them.
Finding Found(std::string path, Verdict verdict, Attributes attributes) {
  Finding finding;
  finding.path = std::move(path);
  finding.verdict = verdict;
  finding.reason = "why";
  finding.attributes = attributes;
  finding.isDirectory = (attributes & D) != 0;
  finding.identity = {1, 2, true};
  return finding;
}

// The identity differs from the one Found gives, {1, 3} against {1, 2}. A row and a finding for
// the same path therefore can't be matched by identity in these tests, only by path.
ResultRow Row(std::string path, Attributes attributes) {
  ResultRow row;
  row.path = std::move(path);
  row.attributes = attributes;
  row.identity = {1, 3, true};
  return row;
}

// "path|step|ticked" for each line, in the plan's order.
std::vector<std::string> Lines(const RestorePlan& plan) {
  std::vector<std::string> lines;
  for (const RestorePlanLine& line : plan.lines) {
    lines.push_back(line.path + "|" + std::string(RestoreStepWords(line.step)) + "|" +
                    (line.ticked ? "ticked" : "-"));
  }
  return lines;
}

// Seven findings give six lines. A finding with nothing to do still gets its unticked line, while
// one inside the quarantine folder gets none. A misleading name leads to the quarantine like a
// decoy, but starts unticked.
TEST(RestorePlan, EachVerdictLeadsToItsStep) {
  VolumeFindings volume;
  volume.root = "/media/stick";
  volume.findings = {
      Found("/media/stick/Photos.lnk", Verdict::kDecoy, 0),
      Found("/media/stick/sys/x.vbs", Verdict::kPayload, H),
      Found("/media/stick/cv.pdf.exe", Verdict::kMisleadingName, 0),
      Found("/media/stick/Photos", Verdict::kHiddenByVirus, H | S | D),
      Found("/media/stick/Music", Verdict::kHiddenByVirus, D),  // not hidden: nothing to do
      Found("/media/stick/System Volume Information", Verdict::kMeantToBeHidden, H | S | D),
      // What an earlier Restore put away is no finding of this one.
      Found("/media/stick/Tarnwick Quarantine/2026-01-01 10.00.00/a.exe.quarantined",
            Verdict::kPayload, 0),
  };
  // Index 5 is the System Volume Information finding, so this must follow any change in the order
  // of the list above. Its reason begins with the words of its verdict, which the check on `why`
  // below needs.
  volume.findings[5].reason = "meant to be hidden: where Windows keeps restore points";
  const RestorePlan plan = PlanRestore(volume, {}, {}, kMoment, '/');
  EXPECT_EQ(Lines(plan), (std::vector<std::string>{
                             "/media/stick/Photos.lnk|move to the quarantine|ticked",
                             "/media/stick/sys/x.vbs|move to the quarantine|ticked",
                             "/media/stick/cv.pdf.exe|move to the quarantine|-",
                             "/media/stick/Photos|unhide|ticked",
                             "/media/stick/Music|leave as it is|-",
                             "/media/stick/System Volume Information|leave as it is|-",
                         }));
  // The verdict's words are put before the reason, so "why" becomes "decoy: why".
  EXPECT_EQ(plan.lines[0].why, "decoy: why");
  // A reason that names its verdict is not told twice.
  EXPECT_EQ(plan.lines[5].why, "meant to be hidden: where Windows keeps restore points");
  EXPECT_EQ(plan.quarantineFolder, "/media/stick/Tarnwick Quarantine");
  // The name is kept apart from the folder; QuarantinePath joins the two. The time is written with
  // dots, since Windows allows no colon in a file name.
  EXPECT_EQ(plan.quarantineName, "2026-12-16 18.30.12");
}

TEST(RestorePlan, EveryOtherHiddenEntryOnlyWhenChosenAndNeverOneHiddenOnPurpose) {
  VolumeFindings volume;
  volume.root = "/media/stick";
  // Photos is both a finding and a row, and must still give only one line.
  volume.findings = {Found("/media/stick/Photos", Verdict::kHiddenByVirus, H | D)};
  const std::vector<ResultRow> rows = {
      Row("/media/stick/Photos", H | D),             // planned already
      Row("/media/stick/notes.txt", H),              // the user's
      Row("/media/stick/deep/desktop.ini", H | S),   // hidden on purpose, at any depth
      Row("/media/stick/$RECYCLE.BIN", H | S | D),   // hidden on purpose at the root
      Row("/media/stick/$RECYCLE.BIN/S-1-5-21", H),  // inside it
      Row("/media/stick/Tarnwick Quarantine", H | D),
      Row("/media/stick/Tarnwick Quarantine/x", H),
      Row("/media/sticky/other.txt", H),  // another volume that shares the prefix
      Row("/media/stick/plain.txt", 0),
  };
  // With default options the rows add nothing, not even the user's own hidden notes.txt; the one
  // line comes from the finding.
  EXPECT_EQ(Lines(PlanRestore(volume, rows, {}, kMoment, '/')),
            (std::vector<std::string>{"/media/stick/Photos|unhide|ticked"}));
  // With the option set, the nine rows add three lines. notes.txt is ticked, while desktop.ini and
  // $RECYCLE.BIN are listed but left alone. What lies inside $RECYCLE.BIN or the quarantine gets
  // no line, nor does an entry that isn't hidden. "/media/sticky/other.txt" begins with the root's
  // text, so the root has to be matched up to a delimiter.
  EXPECT_EQ(Lines(PlanRestore(volume, rows, {true}, kMoment, '/')),
            (std::vector<std::string>{
                "/media/stick/Photos|unhide|ticked",
                "/media/stick/notes.txt|unhide|ticked",
                "/media/stick/deep/desktop.ini|leave as it is|-",
                "/media/stick/$RECYCLE.BIN|leave as it is|-",
            }));
}

TEST(RestorePlan, AQuarantinedEntryKeepsItsFoldersAndGetsAnEndingNothingRuns) {
  // Roots are given without a closing delimiter, so the root "" stands for "/". The path below the
  // root is kept under the dated folder, and the ending is added after the whole name: "sys/a
  // b/x.vbs" becomes "sys/a b/x.vbs.quarantined". Bytes that aren't valid UTF-8 pass through
  // unchanged.
  const struct Case {
    const char* root;
    const char* path;
    char delimiter;
    const char* expected;
  } cases[] = {
      {"/media/stick", "/media/stick/USB.lnk", '/',
       "/media/stick/Tarnwick Quarantine/2026-12-16 18.30.12/USB.lnk.quarantined"},
      {"/media/stick", "/media/stick/sys/a b/x.vbs", '/',
       "/media/stick/Tarnwick Quarantine/2026-12-16 18.30.12/sys/a b/x.vbs.quarantined"},
      {"", "/run.bat", '/', "/Tarnwick Quarantine/2026-12-16 18.30.12/run.bat.quarantined"},
      {"E:", "E:\\RECYCLER\\svchost.exe", '\\',
       "E:\\Tarnwick Quarantine\\2026-12-16 18.30.12\\RECYCLER\\svchost.exe.quarantined"},
      {"/media/stick", "/media/stick/caf\xe9\xff.exe", '/',
       "/media/stick/Tarnwick Quarantine/2026-12-16 18.30.12/caf\xe9\xff.exe.quarantined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    VolumeFindings volume;
    volume.root = c.root;
    volume.findings = {Found(c.path, Verdict::kPayload, 0)};
    const RestorePlan plan = PlanRestore(volume, {}, {}, kMoment, c.delimiter);
    // ASSERT rather than EXPECT, because the next line reads lines[0], which an empty plan doesn't
    // have.
    ASSERT_EQ(plan.lines.size(), 1u);
    // The delimiter has to be the one the plan was made with, as the "E:" case shows with its
    // backslashes.
    EXPECT_EQ(QuarantinePath(plan, plan.lines[0], c.delimiter), c.expected);
  }
}

}  // namespace
}  // namespace tarnwick
