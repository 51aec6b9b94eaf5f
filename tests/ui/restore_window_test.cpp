// SPDX-License-Identifier: GPL-3.0-or-later
// Restore from the review window, on a real stick tree with real attributes:
// the plan shows every line before anything changes, an unticked line stays
// as it is, the decoys go into the quarantine and the hidden folders come
// back, Ctrl+Z puts every byte back; the quarantine is deleted only when the
// user says Yes.
#include <sys/stat.h>
#include <sys/xattr.h>

#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/restore_plan.h"
#include "support/dos_attrib_cases.h"
#include "support/stick_families.h"
#include "ui/path_text.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/scan_notice.h"
#include "ui/windows/findings_dialog.h"
#include "ui/windows/restore_plan_dialog.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

constexpr std::uint32_t H = 0x02, S = 0x04, D = 0x10;

// What an entry is, as far as a Restore and its undo may touch it.
struct EntryState {
  unsigned mode = 0;
  std::string contents;  // of a file
  std::string dosAttrib;
  std::int64_t modified = 0;  // of a file, in nanoseconds
  bool operator==(const EntryState&) const = default;
};

void PrintTo(const EntryState& state, std::ostream* out) {
  *out << std::oct << state.mode << std::dec << " [" << state.dosAttrib.size() << " bytes] "
       << state.contents.size() << " bytes, " << state.modified;
}

// Every entry below `root` by its relative path; links are not followed.
std::map<std::string, EntryState> Snapshot(const std::string& root) {
  std::map<std::string, EntryState> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string path = entry.path().string();
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    EntryState state;
    state.mode = st.st_mode;
    if (S_ISREG(st.st_mode)) {
      state.contents = testing::ReadAll(path);
      state.modified = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    }
    std::array<char, 256> value{};
    const ssize_t n = ::lgetxattr(path.c_str(), "user.DOSATTRIB", value.data(), value.size());
    if (n > 0) state.dosAttrib.assign(value.data(), static_cast<std::size_t>(n));
    entries[path.substr(root.size() + 1)] = state;
  }
  return entries;
}

// The word of a text-form user.DOSATTRIB value ("0x22").
std::uint32_t DosWord(const std::string& raw) {
  return static_cast<std::uint32_t>(std::stoul(raw, nullptr, 16));
}

// The family of one shortcut per hidden folder, whose decoys run an encoded
// script, with a hidden file of the user's beside it and the hidden folder
// Photos stored in Samba's binary form.
void InfectedStick(TempTree& stick) {
  for (const testing::StickFamily& family : testing::StickFamilies()) {
    if (family.name == "PerFolderShortcutsThroughCmdStart") family.build(stick);
  }
  ASSERT_TRUE(stick.Exists("Photos.lnk"));
  stick.SetDosRaw("Photos", testing::SambaValue(4, "", D | H | S, 0x1, "\x0a\x0b\x0c"));
  stick.Chmod("Photos.lnk", 0755);  // as a stick mounted with every bit set gives it
  stick.File("notes.txt", "mine");
  stick.SetDos("notes.txt", H);
}

// "entry | what will happen | why | ticked" for every line of the plan window.
QStringList PlanLines(QDialog& dialog) {
  QStringList lines;
  auto& model = *Control<QStandardItemModel>(dialog, "lineModel");
  for (int row = 0; row < model.rowCount(); ++row) {
    const QStandardItem* entry = model.item(row, ui::RestorePlanDialog::kEntry);
    const QString tick = !entry->isCheckable()                ? "-"
                         : entry->checkState() == Qt::Checked ? "ticked"
                                                              : "unticked";
    lines << entry->text() + " | " + model.item(row, ui::RestorePlanDialog::kStep)->text() + " | " +
                 model.item(row, ui::RestorePlanDialog::kWhy)->text() + " | " + tick;
  }
  return lines;
}

// Unticks the line of `entry` as the user does: selects it and presses Space.
void Untick(QDialog& dialog, const QString& entry) {
  auto& model = *Control<QStandardItemModel>(dialog, "lineModel");
  auto* view = Control<ui::ResultListView>(dialog, "lineView");
  const QList<QStandardItem*> found = model.findItems(entry, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << entry.toStdString();
  view->setCurrentIndex(found[0]->index());
  QTest::keyClick(view, Qt::Key_Space);
  EXPECT_EQ(found[0]->checkState(), Qt::Unchecked) << entry.toStdString();
}

QStringList ReviewedEntries(QDialog& review) {
  QStringList entries;
  auto& model = *Control<QStandardItemModel>(review, "findingModel");
  for (int row = 0; row < model.rowCount(); ++row)
    entries << model.item(row, ui::FindingsDialog::kEntry)->text();
  return entries;
}

bool Listed(ui::MainWindow& form, const std::string& path) {
  auto* model =
      qobject_cast<ui::ResultModel*>(Control<ui::ResultListView>(form, "resultView")->model());
  for (int row = 0; row < model->rowCount(); ++row) {
    if (model->pathBytes(row) == path) return true;
  }
  return false;
}

class RestoreWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(stick.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // Scans the stick in a main window and opens the review from the notice;
  // `review` and `plan` stand in for the user in each window.
  static void ScanAndReview(WindowFixture& fixture, ui::MainWindow& form,
                            std::function<void(QDialog&)> review,
                            std::function<void(ui::RestorePlanDialog&)> plan) {
    form.show();
    Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
    testing::ScanAndWait(form);
    fixture.dialogs.onModal = [review, plan](QDialog& dialog) {
      if (dialog.objectName() == "findingsDialog") review(dialog);
      if (dialog.objectName() == "restorePlanDialog")
        plan(static_cast<ui::RestorePlanDialog&>(dialog));
    };
    QTest::mouseClick(Control<ui::ScanNotice>(form, "scanNotice"), Qt::LeftButton);
  }

  // Ctrl+Z as the user presses it: a shortcut reaches only the active window.
  static void PressUndo(ui::MainWindow& form) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_Z));
  }

  TempTree stick;
};

TEST_F(RestoreWindow, ThePlanIsCarriedOutAsTickedAndCtrlZPutsBackEveryByte) {
  InfectedStick(stick);
  const auto before = Snapshot(stick.Root());
  WindowFixture fixture({&stick});
  ui::MainWindow& form = fixture.Create();

  QStringList plan, planWithEveryHidden, reviewAfter;
  QString caption;
  std::string moment;
  ScanAndReview(
      fixture, form,
      [&](QDialog& review) {
        auto* restore = Control<QToolButton>(review, "restoreButton");
        EXPECT_TRUE(restore->isEnabled());
        EXPECT_FALSE(Control<QToolButton>(review, "deleteQuarantineButton")->isEnabled())
            << "there is no quarantine yet";
        QTest::mouseClick(restore, Qt::LeftButton);
        reviewAfter = ReviewedEntries(review);
        EXPECT_TRUE(Control<QToolButton>(review, "deleteQuarantineButton")->isEnabled());
      },
      [&](ui::RestorePlanDialog& dialog) {
        moment = dialog.plan().quarantineName;
        caption = Control<QLabel>(dialog, "quarantineCaption")->text();
        Untick(dialog, "Music.lnk");
        plan = PlanLines(dialog);
        // The scan's other hidden entries join the plan, the user's untick stays.
        QTest::mouseClick(Control<QCheckBox>(dialog, "unhideEveryHiddenBox"), Qt::LeftButton);
        planWithEveryHidden = PlanLines(dialog);
        QTest::mouseClick(Control<QCheckBox>(dialog, "unhideEveryHiddenBox"), Qt::LeftButton);
        EXPECT_EQ(PlanLines(dialog), plan);
        // An unhide the user does not want.
        Untick(dialog, "Music");
        QTest::mouseClick(Control<QToolButton>(dialog, "restoreButton"), Qt::LeftButton);
      });

  const QString quarantine = QString::fromStdString("Tarnwick Quarantine/" + moment + "/");
  const QString runs = "decoy: runs wscript.exe with \\WindowsServices\\helper.vbe on this volume";
  const QStringList expectedPlan = {
      "Music.lnk | move to the quarantine: Music.lnk.quarantined | " + runs + " | unticked",
      "Photos.lnk | move to the quarantine: Photos.lnk.quarantined | " + runs + " | ticked",
      "WindowsServices/helper.vbe | move to the quarantine: WindowsServices/helper.vbe.quarantined "
      "| payload: run by the decoy Music.lnk through "
      "wscript.exe | ticked",
      "Music | unhide | hidden by the virus: hidden; the decoy Music.lnk imitates it | ticked",
      "Photos | unhide | hidden by the virus: hidden; the decoy Photos.lnk imitates it | ticked"};
  EXPECT_EQ(plan, expectedPlan);
  EXPECT_EQ(caption, "What is moved goes into the hidden folder Tarnwick Quarantine/" +
                         QString::fromStdString(moment) + " on the volume.");
  EXPECT_THAT(planWithEveryHidden,
              ::testing::IsSupersetOf(std::vector<QString>{
                  expectedPlan[0], expectedPlan[1], "notes.txt | unhide | hidden | ticked"}));

  ASSERT_EQ(fixture.dialogs.shown.size(), 3) << fixture.dialogs.shown.join('\n').toStdString();
  EXPECT_EQ(fixture.dialogs.shown[2].toStdString(),
            "information: Restore: 2 moved to the quarantine, 1 unhidden.");
  // The decoy and the payload in the quarantine, unable to run; the folders unhidden.
  EXPECT_FALSE(stick.Exists("Photos.lnk"));
  EXPECT_FALSE(stick.Exists("WindowsServices/helper.vbe"));
  EXPECT_THAT(testing::FolderNames(stick.Path("Tarnwick Quarantine")),
              ::testing::ElementsAre(moment));
  EXPECT_NE(DosWord(stick.DosRaw("Tarnwick Quarantine")) & H, 0u) << "the quarantine is hidden";
  const std::string moved = stick.Path(quarantine.toStdString() + "Photos.lnk.quarantined");
  EXPECT_EQ(testing::ReadAll(moved), before.at("Photos.lnk").contents);
  struct stat st {};
  ASSERT_EQ(::stat(moved.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0111, 0u);
  EXPECT_TRUE(stick.Exists(quarantine.toStdString() + "WindowsServices/helper.vbe.quarantined"));
  EXPECT_EQ(stick.DosRaw("Photos"), testing::SambaValue(4, "", D | S, 0x1, "\x0a\x0b\x0c"));
  // The unticked decoy and folder are as they were, and so is what no line names.
  const auto after = Snapshot(stick.Root());
  for (const char* untouched : {"Music.lnk", "Music", "notes.txt", "Report.lnk", "Music/keep.txt"})
    EXPECT_EQ(after.at(untouched), before.at(untouched)) << untouched;
  // Neither the review nor the list shows what the Restore changed; what it left they show.
  EXPECT_EQ(reviewAfter, QStringList({ui::DisplayPath(stick.Path("Music.lnk")),
                                      ui::DisplayPath(stick.Path("Music"))}));
  EXPECT_FALSE(Listed(form, stick.Path("Photos")));
  EXPECT_FALSE(Listed(form, stick.Path("WindowsServices/helper.vbe")));
  EXPECT_TRUE(Listed(form, stick.Path("notes.txt")));
  EXPECT_TRUE(Listed(form, stick.Path("Music")));

  fixture.dialogs.shown.clear();
  PressUndo(form);
  ASSERT_EQ(fixture.dialogs.shown.size(), 1);
  EXPECT_TRUE(fixture.dialogs.shown[0].startsWith("information: Undo of the last Restore: "))
      << fixture.dialogs.shown[0].toStdString();
  EXPECT_EQ(Snapshot(stick.Root()), before);
}

TEST_F(RestoreWindow, NothingChangesWhenTheJournalCannotBeBegun) {
  InfectedStick(stick);
  const auto before = Snapshot(stick.Root());
  WindowFixture fixture({&stick});
  // The journal's folder would lie below a file.
  fixture.config.File("state", "a file");
  const std::string journal = fixture.config.Path("state/tarnwick/last-unhide.journal");
  ui::MainWindow& form = fixture.Create();

  bool carriedOut = true;
  ScanAndReview(
      fixture, form,
      [&](QDialog& review) {
        QTest::mouseClick(Control<QToolButton>(review, "restoreButton"), Qt::LeftButton);
      },
      [&](ui::RestorePlanDialog& dialog) {
        QTest::mouseClick(Control<QToolButton>(dialog, "restoreButton"), Qt::LeftButton);
        carriedOut = dialog.carriedOut();
      });

  EXPECT_FALSE(carriedOut);
  ASSERT_EQ(fixture.dialogs.shown.size(), 3);
  EXPECT_TRUE(fixture.dialogs.shown[2].startsWith("error: The journal " + ui::DisplayPath(journal) +
                                                  " cannot be written ("))
      << fixture.dialogs.shown[2].toStdString();
  EXPECT_TRUE(fixture.dialogs.shown[2].endsWith("), so nothing was restored!"));
  EXPECT_EQ(Snapshot(stick.Root()), before);
}

TEST_F(RestoreWindow, AnEntryChangedAfterThePlanIsNamedWithItsReasonAndStays) {
  InfectedStick(stick);
  WindowFixture fixture({&stick});
  ui::MainWindow& form = fixture.Create();

  ScanAndReview(
      fixture, form,
      [&](QDialog& review) {
        QTest::mouseClick(Control<QToolButton>(review, "restoreButton"), Qt::LeftButton);
      },
      [&](ui::RestorePlanDialog& dialog) {
        // Another file takes the decoy's name while the plan is shown.
        stick.File("other", "the user's own");
        ASSERT_EQ(::rename(stick.Path("other").c_str(), stick.Path("Photos.lnk").c_str()), 0);
        QTest::mouseClick(Control<QToolButton>(dialog, "restoreButton"), Qt::LeftButton);
      });

  ASSERT_EQ(fixture.dialogs.shown.size(), 3);
  EXPECT_EQ(fixture.dialogs.shown[2].toStdString(),
            "error: Restore: 2 moved to the quarantine, 2 unhidden, 1 failed!\n\n" +
                stick.Path("Photos.lnk") +
                ": gone, not the entry that was listed, or its attributes cannot be read");
  EXPECT_EQ(testing::ReadAll(stick.Path("Photos.lnk")), "the user's own");
  EXPECT_TRUE(stick.Exists("Tarnwick Quarantine"));
}

TEST_F(RestoreWindow, TheQuarantineIsDeletedOnlyOnYes) {
  struct Case {
    const char* name;
    bool hiddenFolderInside;  // a hidden folder is not emptied by the delete
    const char* outcome;
  };
  for (const Case& c :
       {Case{"plain", false, "information: The quarantine folder %1 is deleted."},
        Case{"with a hidden folder", true,
             "error: The quarantine folder %1 could not be deleted, or not all of it!"}}) {
    SCOPED_TRACE(c.name);
    TempTree tree;
    const std::string folder = tree.Path("Tarnwick Quarantine");
    tree.File("Tarnwick Quarantine/2026-12-01 10.00.00/Photos.lnk.quarantined", "lnk");
    tree.SetDos("Tarnwick Quarantine", H);
    if (c.hiddenFolderInside) {
      tree.File("Tarnwick Quarantine/2026-12-01 10.00.00/Hidden/x.vbs.quarantined", "x");
      tree.SetDos("Tarnwick Quarantine/2026-12-01 10.00.00/Hidden", H);
    }
    tree.File("Photos.lnk", "lnk");
    WindowFixture fixture({&tree});
    Finding decoy;
    decoy.path = tree.Path("Photos.lnk");
    decoy.verdict = Verdict::kDecoy;
    decoy.reason = "a shortcut";
    ui::FindingsDialog review(fixture.services, nullptr);
    review.setFindings({VolumeFindings{tree.Root(), "", {decoy}}});
    auto* remove = Control<QToolButton>(review, "deleteQuarantineButton");
    ASSERT_TRUE(remove->isEnabled());
    const QString question = "confirm: Delete the quarantine folder " + ui::DisplayPath(folder) +
                             " and everything in it? This cannot be undone.";

    fixture.dialogs.confirmAnswer = false;
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_THAT(fixture.dialogs.shown, ::testing::ElementsAre(question));
    EXPECT_EQ(Snapshot(folder).size(), c.hiddenFolderInside ? 4u : 2u) << "No leaves it";

    fixture.dialogs.shown.clear();
    fixture.dialogs.confirmAnswer = true;
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_THAT(fixture.dialogs.shown,
                ::testing::ElementsAre(question, QString(c.outcome).arg(ui::DisplayPath(folder))));
    EXPECT_EQ(tree.Exists("Tarnwick Quarantine"), c.hiddenFolderInside);
    EXPECT_EQ(remove->isEnabled(), c.hiddenFolderInside);
    EXPECT_TRUE(tree.Exists("Photos.lnk")) << "nothing outside the quarantine";
  }
}

}  // namespace
}  // namespace tarnwick
