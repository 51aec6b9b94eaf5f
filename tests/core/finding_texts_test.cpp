// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the findings: the summary line of a volume, and the list lookups.
#include <gtest/gtest.h>

#include <string>

#include "core/finding_lists.h"
#include "core/findings.h"

namespace tarnwick {
namespace {

Finding Of(Verdict verdict) {
  Finding finding;
  finding.verdict = verdict;
  return finding;
}

VolumeFindings WithVerdicts(int decoys, int payloads, int others) {
  VolumeFindings volume;
  for (int i = 0; i < decoys; ++i) volume.findings.push_back(Of(Verdict::kDecoy));
  for (int i = 0; i < payloads; ++i) volume.findings.push_back(Of(Verdict::kPayload));
  for (int i = 0; i < others; ++i) volume.findings.push_back(Of(Verdict::kHiddenByVirus));
  return volume;
}

TEST(InfectionSummary, CountsDecoysAndPayloadsInWords) {
  struct Case {
    int decoys, payloads, others;
    const char* text;
  } cases[] = {
      {3, 1, 2, "3 decoy shortcuts and 1 payload on /media/USBSTICK"},
      {1, 0, 0, "1 decoy shortcut on /media/USBSTICK"},
      {0, 2, 0, "2 payloads on /media/USBSTICK"},
      {0, 0, 4, ""},
  };
  for (const Case& c : cases) {
    const VolumeFindings volume = WithVerdicts(c.decoys, c.payloads, c.others);
    EXPECT_EQ(InfectionSummary(volume, "/media/USBSTICK"), c.text);
    EXPECT_EQ(volume.Infected(), c.decoys + c.payloads > 0);
  }
}

TEST(FindingLists, MatchNamesIgnoringCaseAndPlace) {
  EXPECT_TRUE(IsInterpreterName("WScript.exe"));
  EXPECT_TRUE(IsInterpreterName("cmd"));
  EXPECT_FALSE(IsInterpreterName("explorer.exe"));
  EXPECT_TRUE(MeantToBeHidden("system volume information", true));
  EXPECT_FALSE(MeantToBeHidden("System Volume Information", false));  // only at a root
  EXPECT_TRUE(MeantToBeHidden("Desktop.ini", false));
  EXPECT_TRUE(MeantToBeHidden(".Trash-1000", true));
  EXPECT_FALSE(MeantToBeHidden(".Trash-", true));  // a prefix needs more after it
  EXPECT_EQ(FolderIconShows("%SystemRoot%\\System32\\SHELL32.dll", 4), "a folder");
  EXPECT_EQ(FolderIconShows("shell32.dll,8", 0), "a drive");
  EXPECT_FALSE(FolderIconShows("shell32.dll", 1));
  EXPECT_FALSE(FolderIconShows("C:\\Program Files\\App\\app.exe", 3));
}

}  // namespace
}  // namespace tarnwick
