// SPDX-License-Identifier: GPL-3.0-or-later
// The texts core builds in English and the ones the window builds again from
// the same parts so that each part can be translated: untranslated, they are
// the same bytes.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "core/autorun_rating.h"
#include "core/entry_actions.h"
#include "core/findings.h"
#include "core/health_text.h"
#include "core/recorded_restore.h"
#include "core/restore_plan.h"
#include "core/root_check.h"
#include "core/unhide_undo.h"
#include "ui/core_texts.h"

namespace tarnwick::ui {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every fixed text core can give, from each of its enumerations.
std::vector<std::string> EveryFixedCoreText() {
  std::vector<std::string> texts;
  for (const EntryAction action : {EntryAction::kUnhide, EntryAction::kDelete}) {
    for (const int failures : {0, 1}) texts.emplace_back(ActionReportText(action, failures));
  }
  for (int v = 0; v <= 4; ++v) texts.emplace_back(VerdictWords(static_cast<Verdict>(v)));
  for (int r = 0; r <= 3; ++r) texts.emplace_back(AutorunStatusText(static_cast<AutorunRating>(r)));
  for (const HealthQuery& query : kHealthQueries) {
    for (std::int32_t health = kHealthGood; health <= kHealthSnooze; ++health) {
      texts.emplace_back(HealthValueText(query.row, health)->text);
    }
  }
  for (int o = 0; o <= static_cast<int>(UndoOutcome::kNameTaken); ++o)
    texts.emplace_back(UndoOutcomeText(static_cast<UndoOutcome>(o)));
  for (int s = 0; s <= static_cast<int>(RestoreStep::kLeave); ++s)
    texts.emplace_back(RestoreStepWords(static_cast<RestoreStep>(s)));
  texts.emplace_back(kNothingToUndoText);
  return texts;
}

TEST(CoreTexts, EveryFixedTextOfCoreIsInTheListToTranslate) {
  std::size_t count = 0;
  const char* const* list = CoreTextList(count);
  for (const std::string& text : EveryFixedCoreText()) {
    EXPECT_TRUE(std::find(list, list + count, text) != list + count)
        << '"' << text << "\" is not in ui/core_texts.cpp's list";
    EXPECT_EQ(CoreText(text), Utf8(text));
  }
}

Finding Judged(Verdict verdict) {
  Finding finding;
  finding.path = "/media/STICK/x";
  finding.verdict = verdict;
  return finding;
}

VolumeFindings WithFindings(int decoys, int payloads) {
  VolumeFindings volume;
  for (int i = 0; i < decoys; ++i) volume.findings.push_back(Judged(Verdict::kDecoy));
  for (int i = 0; i < payloads; ++i) volume.findings.push_back(Judged(Verdict::kPayload));
  volume.findings.push_back(Judged(Verdict::kMisleadingName));
  return volume;
}

TEST(CoreTexts, InfectionSummaryIsCoresForEveryCount) {
  for (int decoys = 0; decoys <= 3; ++decoys) {
    for (int payloads = 0; payloads <= 3; ++payloads) {
      const VolumeFindings volume = WithFindings(decoys, payloads);
      EXPECT_EQ(InfectionSummaryText(volume, QStringLiteral("/media/STICK")),
                Utf8(InfectionSummary(volume, "/media/STICK")))
          << decoys << " decoys, " << payloads << " payloads";
    }
  }
}

TEST(CoreTexts, ArrivalLinesAreCoresForEveryFinding) {
  const std::vector<Drive> drives = {{"/media/anna/STICK/", "STICK", "vfat"},
                                     {"/media/anna/6A1F-0C3B/", "", "exfat"}};
  std::vector<RootCheck> checks;
  for (const int decoys : {0, 1, 2}) {
    for (const std::optional<std::uint64_t> hidden :
         {std::optional<std::uint64_t>(), std::optional<std::uint64_t>(0),
          std::optional<std::uint64_t>(1), std::optional<std::uint64_t>(214)}) {
      checks.push_back({"", std::nullopt, decoys, hidden});
      checks.push_back({"/a/autorun.inf", std::nullopt, decoys, hidden});
      for (int r = 0; r <= 3; ++r) {
        checks.push_back({"/a/autorun.inf", static_cast<AutorunRating>(r), decoys, hidden});
      }
    }
  }
  for (const Drive& drive : drives) {
    for (const RootCheck& check : checks) {
      EXPECT_EQ(ArrivalNoticeLine(drive, check), Utf8(ArrivalNoticeText(drive, check)));
      EXPECT_EQ(ArrivalNotificationLine(drive, check), Utf8(ArrivalNotificationText(drive, check)));
    }
  }
}

TEST(CoreTexts, UndoSummaryIsCoresForEveryCount) {
  for (int restored = 0; restored <= 2; ++restored) {
    for (int skipped = 0; skipped <= 2; ++skipped) {
      std::vector<UndoResult> results;
      for (int i = 0; i < restored; ++i) results.push_back({"r", UndoOutcome::kRestored});
      for (int i = 0; i < skipped; ++i) results.push_back({"s", UndoOutcome::kGone});
      EXPECT_EQ(UndoSummaryLine(results), Utf8(UndoReportText(results)));
      EXPECT_EQ(UndoSummaryLine(results, true), Utf8(UndoReportText(results, true)));
    }
  }
}

TEST(CoreTexts, RestoreSummaryIsCoresForEveryCount) {
  for (int moved = 0; moved <= 2; ++moved) {
    for (int unhidden = 0; unhidden <= 2; ++unhidden) {
      for (int failed = 0; failed <= 2; ++failed) {
        RecordedRestore done;
        done.moved = moved;
        done.unhidden = unhidden;
        done.failed = failed;
        EXPECT_EQ(RestoreSummaryLine(done), Utf8(RestoreReportText(done)));
      }
    }
  }
}

TEST(CoreTexts, RestoreReasonsAreCoresWordForWord) {
  for (const std::string why :
       {"decoy: runs cmd.exe with \\sysvolume\\u123456.vbs on this volume", "hidden",
        "it could not be moved: Permission denied",
        "the quarantine folder could not be made: Read-only file system",
        "the quarantine folder could not be made: every name is taken",
        "its attributes could not be written", "a reason core may add: kept as it is"}) {
    EXPECT_EQ(RestoreReasonText(why), Utf8(why));
  }
  // A reason that begins with its verdict already says it once.
  EXPECT_EQ(RestoreReasonText("meant to be hidden: meant to be hidden: Windows keeps restore "
                              "points and the index here"),
            "meant to be hidden: Windows keeps restore points and the index here");
}

TEST(CoreTexts, BytesFilledInStayAsTheyAre) {
  const std::string notUtf8 = "/media/caf\xE9";
  EXPECT_EQ(FilledBytes(QStringLiteral("Cannot create file \"%1\". %2"), {notUtf8, "denied"}),
            "Cannot create file \"" + notUtf8 + "\". denied");
  EXPECT_EQ(FilledBytes(QStringLiteral("%2 before %1, 100%"), {"a", "b"}), "b before a, 100%");
}

}  // namespace
}  // namespace tarnwick::ui
