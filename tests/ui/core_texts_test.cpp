// SPDX-License-Identifier: GPL-3.0-or-later
// The texts core builds in English and the ones the window builds again from
// the same parts so that each part can be translated: untranslated, they are
// the same bytes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "core/autorun_rating.h"
#include "core/entry_actions.h"
#include "core/finding_lists.h"
#include "core/findings.h"
#include "core/health_text.h"
#include "core/recorded_restore.h"
#include "core/restore_plan.h"
#include "core/root_check.h"
#include "core/scan.h"
#include "core/unhide_undo.h"
#include "core/volume_inspection.h"
#include "platform/file_contents_reader.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/recording_hooks.h"
#include "support/stick_families.h"
#include "support/temp_tree.h"
#include "ui/core_texts.h"
#include "ui/translations.h"
#include "ui/windows/findings_dialog.h"
#include "ui/windows/restore_plan_dialog.h"
#include "window_fixture.h"

namespace tarnwick::ui {
namespace {

// The length is passed because a string_view need not end in a null byte. Bytes that are not valid
// UTF-8 would turn into replacement characters, so this suits only expected texts that are valid
// UTF-8.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every fixed text core can give, from each of its enumerations.
std::vector<std::string> EveryFixedCoreText() {
  // The enumerations are walked by number, so the upper bounds below must move when an enumerator
  // is added after the last one covered; otherwise its text goes unchecked against the list of
  // texts to translate.
  std::vector<std::string> texts;
  for (const EntryAction action : {EntryAction::kUnhide, EntryAction::kDelete}) {
    // The report is taken once without failures and once with one, to collect the wording for both
    // outcomes.
    for (const int failures : {0, 1}) texts.emplace_back(ActionReportText(action, failures));
  }
  // Verdicts and autorun ratings have literal bounds, 0 to 4 and 0 to 3, while the undo outcomes
  // and restore steps further down are bounded by a named enumerator.
  for (int v = 0; v <= 4; ++v) texts.emplace_back(VerdictWords(static_cast<Verdict>(v)));
  for (int r = 0; r <= 3; ++r) texts.emplace_back(AutorunStatusText(static_cast<AutorunRating>(r)));
  for (const HealthQuery& query : kHealthQueries) {
    for (std::int32_t health = kHealthGood; health <= kHealthSnooze; ++health) {
      // The result is dereferenced unchecked, so each query's row must have words for every health
      // value from kHealthGood to kHealthSnooze.
      texts.emplace_back(HealthValueText(query.row, health)->text);
    }
  }
  for (int o = 0; o <= static_cast<int>(UndoOutcome::kNameTaken); ++o)
    texts.emplace_back(UndoOutcomeText(static_cast<UndoOutcome>(o)));
  for (int s = 0; s <= static_cast<int>(RestoreStep::kLeave); ++s)
    texts.emplace_back(RestoreStepWords(static_cast<RestoreStep>(s)));
  texts.emplace_back(kNothingToUndoText);
  for (const MeantToBeHiddenName& meant : MeantToBeHiddenNames()) texts.emplace_back(meant.why);
  return texts;
}

TEST(CoreTexts, EveryFixedTextOfCoreIsInTheListToTranslate) {
  std::size_t count = 0;
  // CoreTextList() returns the start of an array and sets count to its length; the end used in the
  // search is list + count.
  const char* const* list = CoreTextList(count);
  for (const std::string& text : EveryFixedCoreText()) {
    // The list holds C strings but text is a std::string, so std::find compares characters, not
    // pointers.
    EXPECT_TRUE(std::find(list, list + count, text) != list + count)
        << '"' << text << "\" is not in ui/core_texts.cpp's list";
    // No language is installed in this test, so the lookup must hand back the English source text
    // unchanged.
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
  // One finding of a third verdict is added whatever the counts, so a summary that used the size
  // of the list would be wrong: 2 decoys and 1 payload make a list of 4.
  volume.findings.push_back(Judged(Verdict::kMisleadingName));
  return volume;
}

TEST(CoreTexts, InfectionSummaryIsCoresForEveryCount) {
  // Counts from 0 to 3 on each side give 16 pairs, covering none, one and several, where the
  // wording can differ.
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
  // One drive has a label and the other an empty one, so both ways of naming a drive are compared.
  const std::vector<Drive> drives = {{"/media/anna/STICK/", "STICK", "vfat"},
                                     {"/media/anna/6A1F-0C3B/", "", "exfat"}};
  std::vector<RootCheck> checks;
  for (const int decoys : {0, 1, 2}) {
    // The hidden count may be unknown (no value), which is a different case from a known 0.
    for (const std::optional<std::uint64_t> hidden :
         {std::optional<std::uint64_t>(), std::optional<std::uint64_t>(0),
          std::optional<std::uint64_t>(1), std::optional<std::uint64_t>(214)}) {
      // Each pair of decoys and hidden gets six checks: no autorun.inf, one without a rating, and
      // one for each of the four ratings. With 3 decoy counts and 4 hidden values that makes 3 x 4
      // x 6 = 72 checks, each run for both drives.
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
      // Both counts at 0 leave the list empty, so the summary of an undo that did nothing is
      // compared too.
      std::vector<UndoResult> results;
      for (int i = 0; i < restored; ++i) results.push_back({"r", UndoOutcome::kRestored});
      for (int i = 0; i < skipped; ++i) results.push_back({"s", UndoOutcome::kGone});
      EXPECT_EQ(UndoSummaryLine(results), Utf8(UndoReportText(results)));
      // The flag selects a second form of the report, which has to match core's for the same
      // results.
      EXPECT_EQ(UndoSummaryLine(results, true), Utf8(UndoReportText(results, true)));
    }
  }
}

TEST(CoreTexts, RestoreSummaryIsCoresForEveryCount) {
  for (int moved = 0; moved <= 2; ++moved) {
    for (int unhidden = 0; unhidden <= 2; ++unhidden) {
      for (int failed = 0; failed <= 2; ++failed) {
        // Three counts from 0 to 2 give 27 combinations, among them all zero and each count alone.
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
  // The samples cover a verdict with a reason after it, a bare word, failures that end in a system
  // message, and a sentence core does not have. The last one must come through unchanged, not be
  // dropped.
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

// A reason of every kind, with every subject where the kind has one.
std::vector<ReasonParts> EveryReasonForm() {
  std::vector<ReasonParts> forms;
  // Walks the kinds by number up to kReasonKinds and pairs each with every subject up to kProgram.
  // A kind whose words ignore the subject simply yields the same text several times.
  for (int k = 0; k < kReasonKinds; ++k) {
    const auto kind = static_cast<ReasonKind>(k);
    for (int s = 0; s <= static_cast<int>(ShortcutKind::kProgram); ++s) {
      const auto subject = static_cast<ShortcutKind>(s);
      switch (kind) {
        case ReasonKind::kMeantToBeHidden:
          forms.push_back({kind, subject, {"the Windows page file"}});
          // A why that core does not list, to check that the window repeats it as it stands when
          // it finds no translation.
          forms.push_back({kind, subject, {"a why of a later version"}});
          break;
        case ReasonKind::kFolderIconNotFolder:
        case ReasonKind::kDriveIconNotFolder:
          // Kinds handled by their own case take a number of arguments other than one, or
          // particular ones. A new kind that needs two arguments has to get a case here, as the
          // default supplies a single one.
          forms.push_back({kind, subject, {"%SystemRoot%\\system32\\SHELL32.dll", "4"}});
          break;
        case ReasonKind::kRunsThroughInterpreter:
          forms.push_back({kind, subject, {"wscript.exe", "\\sysvolume\\u123456.vbs"}});
          break;
        case ReasonKind::kRunByDecoyThrough:
          forms.push_back({kind, subject, {"Fotos 2024.lnk", "cmd.exe"}});
          break;
        case ReasonKind::kRunByAutorun:
          forms.push_back({kind, subject, {"autorun.inf", "DANGEROUS?"}});
          break;
        case ReasonKind::kHiddenScriptAtRoot:
        case ReasonKind::kHiddenProgramAtRoot:
        case ReasonKind::kSpacesAfterFullStop:
          forms.push_back({kind, subject, {}});
          break;
        default:
          // The name itself contains %1 and a two-byte UTF-8 letter. If the window filled its
          // pattern in repeated passes, the %1 inside the name could be taken for a placeholder,
          // and the text would differ from core's.
          forms.push_back({kind, subject, {"Fotos %1 caf\xC3\xA9"}});
      }
    }
  }
  return forms;
}

TEST(CoreTexts, FindingReasonsAreCoresForEveryKind) {
  for (const ReasonParts& parts : EveryReasonForm()) {
    Finding finding;
    finding.reasonParts = parts;
    // The words are made from the same parts, so the two agree and the window may rebuild the
    // sentence from them. The test after this one covers parts and words that disagree.
    finding.reason = ReasonWords(parts);
    EXPECT_EQ(FindingReasonText(finding), Utf8(finding.reason));
    finding.verdict = Verdict::kPayload;
    // A plan line carries the verdict in front of the reason. Passing the finding along lets
    // RestoreReasonText() use its parts for the text after the prefix.
    const std::string why = "payload: " + finding.reason;
    EXPECT_EQ(RestoreReasonText(why, finding), Utf8(why));
  }
}

// A finding whose parts do not give its words (made by an older core, or by
// hand) keeps its words.
TEST(CoreTexts, AReasonItsPartsDoNotGiveStaysAsItIs) {
  Finding finding;
  // Only the reason is set and the parts keep their defaults, so they cannot yield this sentence.
  // The byte E9 is not valid UTF-8 on its own and is expected back as the four visible characters
  // \xE9.
  finding.reason = "a reason of a later version: caf\xE9";
  EXPECT_EQ(FindingReasonText(finding), QStringLiteral("a reason of a later version: caf\\xE9"));
}

std::vector<VolumeFindings> FindingsOfEveryFamily() {
  std::vector<VolumeFindings> volumes;
  for (const testing::StickFamily& family : testing::StickFamilies()) {
    testing::TempTree tree;
    // An empty result tells callers that hidden attributes cannot be stored here, and they skip
    // their test on it. The families rely on such attributes, so without them the findings would
    // be meaningless.
    if (!testing::UserXattrsWork(tree.Root())) return {};
    family.build(tree);
    posix::PosixFileSystem fs;
    posix::PosixTimeServices time;
    testing::RecordingHooks hooks;
    Scanner scanner(fs, time, hooks);
    // The scan reports its rows to hooks, and InspectVolume() then needs those rows as well as the
    // files themselves. It therefore runs inside the loop, while this family's tree still exists;
    // what callers get back is findings, not files to open.
    scanner.Start();
    scanner.RecursiveScan(tree.Root());
    platform::FileContentsReader contents;
    volumes.push_back(InspectVolume(fs, contents, tree.Root(), family.label, hooks.rows));
  }
  return volumes;
}

// The reasons of real sticks, as the inspection gives them.
TEST(CoreTexts, FindingReasonsOfEveryStickFamilyAreCores) {
  const std::vector<VolumeFindings> volumes = FindingsOfEveryFamily();
  if (volumes.empty()) GTEST_SKIP() << "no user xattrs in the temp folder";
  // One flag per kind, set as findings turn up, so the test can tell which kinds the sticks really
  // produced.
  std::vector<bool> seen(kReasonKinds, false);
  for (const VolumeFindings& volume : volumes) {
    for (const Finding& finding : volume.findings) {
      // Checked first because the window trusts the parts only if they give the same words; a
      // mismatch here would make it fall back to the plain English reason.
      EXPECT_EQ(ReasonWords(finding.reasonParts), finding.reason);
      EXPECT_EQ(FindingReasonText(finding), Utf8(finding.reason));
      seen[static_cast<std::size_t>(finding.reasonParts.kind)] = true;
    }
  }
  // Without these two checks the loop would also pass if the families stopped producing such
  // findings.
  EXPECT_TRUE(seen[static_cast<std::size_t>(ReasonKind::kRunsThroughInterpreter)]);
  EXPECT_TRUE(seen[static_cast<std::size_t>(ReasonKind::kRunByDecoyThrough)]);
}

class TranslatedReasons : public ::testing::Test {
 protected:
  // An installed language applies to the whole process, so it is removed after each test, and
  // language change events still in the queue are delivered now instead of during a later test.
  void TearDown() override {
    ui::RemoveInstalledLanguage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  // One language at a time: what the last one left is taken out first.
  void Install(const char* language) {
    ui::RemoveInstalledLanguage();
    ASSERT_TRUE(
        ui::InstallLanguage(QString::fromLatin1(language), {QStringLiteral(TARNWICK_QM_DIR)}));
  }
};

// In another language the review says each real finding's reason in it, the
// names in it as they are.
TEST_F(TranslatedReasons, TheReviewSaysEveryReasonInTheLanguage) {
  // The volumes are inspected once, before a language is installed, and then shown in both
  // languages. Each finding's reason stays core's English, which is what the details must no
  // longer contain.
  const std::vector<VolumeFindings> volumes = FindingsOfEveryFamily();
  if (volumes.empty()) GTEST_SKIP() << "no user xattrs in the temp folder";
  for (const char* language : {"es", "zh_CN"}) {
    Install(language);
    for (const VolumeFindings& volume : volumes) {
      for (const Finding& finding : volume.findings) {
        const QString details = FindingDetailsText(finding);
        EXPECT_FALSE(details.contains(Utf8(finding.reason)))
            << language << ": " << details.toStdString();
        for (const std::string& arg : finding.reasonParts.args) {
          // Arguments such as file names must appear untouched. These two kinds are left out
          // because their arguments can be core's own words, such as the rating that goes with
          // autorun.inf, and those may be translated too.
          if (finding.reasonParts.kind != ReasonKind::kMeantToBeHidden &&
              finding.reasonParts.kind != ReasonKind::kRunByAutorun) {
            EXPECT_TRUE(details.contains(Utf8(arg))) << language << ": " << details.toStdString();
          }
        }
      }
    }
  }
}

// The Restore plan of each real stick says why in the language, each line's
// verdict and reason.
TEST_F(TranslatedReasons, ThePlanSaysEveryReasonInTheLanguage) {
  const std::vector<VolumeFindings> volumes = FindingsOfEveryFamily();
  if (volumes.empty()) GTEST_SKIP() << "no user xattrs in the temp folder";
  Install("fr");
  testing::TempTree tree;
  testing::WindowFixture fixture({&tree});
  for (const VolumeFindings& volume : volumes) {
    ui::RestorePlanDialog plan(fixture.services, volume, {}, nullptr);
    // The model is looked up by its object name, so renaming it in the dialog makes this null and
    // the assertion stops the test.
    const auto* model = plan.findChild<QStandardItemModel*>(QStringLiteral("lineModel"));
    ASSERT_NE(model, nullptr);
    for (int row = 0; row < model->rowCount(); ++row) {
      const QString why = model->item(row, ui::RestorePlanDialog::kWhy)->text();
      // Each line is compared with all findings of the volume, which avoids having to know which
      // finding a row came from.
      for (const Finding& finding : volume.findings) {
        EXPECT_FALSE(why.contains(Utf8(finding.reason))) << why.toStdString();
      }
    }
  }  // A line of a hidden entry the system keeps, which no finding names.
  EXPECT_EQ(
      RestoreReasonText("meant to be hidden: Windows keeps a folder's look here").toStdString(),
      "caché exprès : Windows conserve ici l’apparence du dossier");
}

TEST(CoreTexts, BytesFilledInStayAsTheyAre) {
  // E9 alone is not valid UTF-8 and would be lost on a trip through QString. FilledBytes() takes
  // its pattern as a QString but its arguments and result as bytes, so a path in another encoding
  // keeps its exact name.
  const std::string notUtf8 = "/media/caf\xE9";
  EXPECT_EQ(FilledBytes(QStringLiteral("Cannot create file \"%1\". %2"), {notUtf8, "denied"}),
            "Cannot create file \"" + notUtf8 + "\". denied");
  // Arguments go by number, not by position, so a translation may swap them: %2 takes "b" and %1
  // takes "a". A percent sign without a digit after it stays as it is.
  EXPECT_EQ(FilledBytes(QStringLiteral("%2 before %1, 100%"), {"a", "b"}), "b before a, 100%");
}

}  // namespace
}  // namespace tarnwick::ui
