// SPDX-License-Identifier: GPL-3.0-or-later
// The findings over real sticks laid out as the shortcut-virus families lay
// them out: the scan walks each tree, then the inspection looks at it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scan.h"
#include "core/volume_inspection.h"
#include "platform/file_contents_reader.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/recording_hooks.h"
#include "support/stick_families.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::StickFamily;
using testing::TempTree;

// Builds each stick family's tree, scans it, inspects it and compares the findings with those the
// family declares. The scan must finish first, because its rows are an input to InspectVolume. The
// parameterised test takes one family at a time and compares path, verdict and reason as text, in
// any order. The tests under StickFindingsDetails look at the fields of single findings and at a
// root that does not exist.
class StickFindings : public ::testing::TestWithParam<StickFamily> {};

// Uses the scanner's default settings, with no call to include dot names. The label is passed on
// separately because the temporary folder has no volume label of its own.
VolumeFindings ScanAndInspect(const TempTree& tree, const std::string& label) {
  posix::PosixFileSystem fs;
  posix::PosixTimeServices time;
  testing::RecordingHooks hooks;
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  scanner.RecursiveScan(tree.Root());
  platform::FileContentsReader contents;
  return InspectVolume(fs, contents, tree.Root(), label, hooks.rows);
}

// Writes each finding as path, verdict words and reason joined by bars. This must stay the same
// format as testing::Describe gives the expected ones, or nothing would match.
std::vector<std::string> Described(const VolumeFindings& volume, const std::string& root) {
  std::vector<std::string> out;
  for (const Finding& finding : volume.findings) {
    out.push_back(finding.path.substr(root.size() + 1) + "|" +
                  std::string(VerdictWords(finding.verdict)) + "|" + finding.reason);
  }
  return out;
}

TEST_P(StickFindings, GivesEveryVerdictWithItsReason) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  GetParam().build(tree);
  const VolumeFindings volume = ScanAndInspect(tree, GetParam().label);
  std::vector<std::string> expected;
  for (const auto& finding : GetParam().expected) expected.push_back(testing::Describe(finding));
  EXPECT_THAT(Described(volume, tree.Root()), ::testing::UnorderedElementsAreArray(expected));
  // Decoys and payloads make the volume infected, and only they.
  bool infected = false;
  // Derived from the expected verdicts and not from the volume's findings, so Infected() is
  // checked against an independent answer.
  for (const auto& finding : GetParam().expected) {
    infected = infected || finding.verdict == "decoy" || finding.verdict == "payload";
  }
  EXPECT_EQ(volume.Infected(), infected);
}

INSTANTIATE_TEST_SUITE_P(Families, StickFindings, ::testing::ValuesIn(testing::StickFamilies()),
                         [](const ::testing::TestParamInfo<StickFamily>& param) {
                           // The family's name becomes part of the test's name, so it must be
                           // unique and made of letters, digits and underscores, as GoogleTest
                           // requires.
                           return param.param.name;
                         });

// What the restore builds on: each finding names the entry as it is on disk,
// with its attributes and identity, and a shortcut's fields spelt out.
TEST(StickFindingsDetails, CarryTheEntryAndTheShortcutFields) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  // The literal names and texts below belong to the first family in the list, so changing which
  // one comes first breaks this test.
  const StickFamily family = testing::StickFamilies().front();
  family.build(tree);
  const VolumeFindings volume = ScanAndInspect(tree, family.label);
  ASSERT_FALSE(volume.findings.empty());
  // Here the order counts: the decoy shortcut must be the first finding.
  const Finding& decoy = volume.findings.front();
  EXPECT_EQ(decoy.path, tree.Path("USBSTICK.lnk"));
  EXPECT_EQ(decoy.verdict, Verdict::kDecoy);
  EXPECT_TRUE(decoy.identity.known);
  ASSERT_TRUE(decoy.shortcut);
  EXPECT_EQ(decoy.shortcut->target, "C:\\Windows\\System32\\cmd.exe");
  EXPECT_EQ(decoy.shortcut->arguments, "/c start sysvolume\\u123456.vbs & start explorer _ & exit");
  EXPECT_EQ(decoy.shortcut->iconLocation, "%SystemRoot%\\System32\\shell32.dll");
  EXPECT_EQ(decoy.shortcut->iconIndex, 7);
  for (const Finding& finding : volume.findings) {
    if (finding.path == tree.Path("_")) {
      EXPECT_TRUE(finding.isDirectory);
      // Masking with both bits and comparing with both requires the folder to be hidden and system
      // at once; one of the two would not do.
      EXPECT_EQ(finding.attributes & (kAttrHidden | kAttrSystem), kAttrHidden | kAttrSystem);
    }
  }
  // The place named in the summary is the text passed in, not the temporary folder that was
  // scanned.
  EXPECT_EQ(InfectionSummary(volume, "/media/USBSTICK"),
            "1 decoy shortcut and 1 payload on /media/USBSTICK");
}

TEST(StickFindingsDetails, ARootThatCannotBeListedGivesNone) {
  posix::PosixFileSystem fs;
  platform::FileContentsReader contents;
  // An unreadable root is expected to give an empty result that does not count as infected.
  const VolumeFindings volume = InspectVolume(fs, contents, "/nonexistent/tarnwick-stick", "X", {});
  EXPECT_TRUE(volume.findings.empty());
  EXPECT_FALSE(volume.Infected());
}

}  // namespace
}  // namespace tarnwick
