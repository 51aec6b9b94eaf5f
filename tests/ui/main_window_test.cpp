// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user would: drives, filters, scan, abort,
// the control states, the context menu, the close rule, unhide and delete.
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "core/placement.h"
#include "ui/path_text.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/scan_notice.h"
#include "ui/windows/autorun_dialog.h"
#include "ui/windows/file_info_dialog.h"
#include "ui/windows/findings_dialog.h"
#include "ui/windows/security_center_dialog.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

// Both are attribute bits, so the tests combine them with a bitwise or: a file given H | S carries
// hidden and system at once.
constexpr std::uint32_t H = kAttrHidden, S = kAttrSystem;

// Each test gets its own object of this class and so its own pair of temp trees. The WindowFixture
// is a local of the test body, which means the window and its services are gone before the trees
// are destroyed.
class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp keeps the test body from running, so a temp folder without user
    // xattrs gives a skipped test rather than a failed one.
    if (!testing::UserXattrsWork(first.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // Rows of a scan of the selected drives, as paths relative to the first tree.
  static std::vector<std::string> Paths(const ui::MainWindow& form) {
    // The paths come out in row order, exactly as the model's bytes, with no prefix taken off. The
    // abort test relies on this when it looks for a tree's root at the start of each one.
    const ui::ResultModel* model = Control<ui::ResultModel>(form, "resultModel");
    std::vector<std::string> out;
    for (int i = 0; i < model->rowCount(); ++i) out.push_back(model->pathBytes(i));
    return out;
  }

  static void SelectDrives(ui::MainWindow& form, const std::vector<int>& drives) {
    // The old selection goes first, because setSelected only adds to it. An empty vector therefore
    // leaves no drive selected. The numbers are list rows and must lie below the list's count,
    // since item() gives null for others and the result is used unchecked.
    Control<QListWidget>(form, "driveList")->clearSelection();
    for (int i : drives) Control<QListWidget>(form, "driveList")->item(i)->setSelected(true);
  }

  // Scans the given drives and waits for the scan's end.
  void Scan(ui::MainWindow& form, const std::vector<int>& drives) {
    // The drives must be selected before the scan is asked for, because the Scan button is
    // disabled while none is.
    SelectDrives(form, drives);
    testing::ScanAndWait(form);
  }

  // Starts a scan of the given drives that stays running until the fixture's listings are let go.
  static void StartHeldScan(WindowFixture& fixture, ui::MainWindow& form,
                            const std::vector<int>& drives) {
    SelectDrives(form, drives);
    // Holding comes before the click; the other way round, the scan could list everything and end
    // before the hold took effect.
    fixture.fs.Hold();
    QTest::mouseClick(Control<QToolButton>(form, "scanButton"), Qt::LeftButton);
    // Waiting for a blocked lister shows that the scan has really reached the file system and not
    // merely been requested. A failed assertion here returns from this helper only, and the
    // calling test runs on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.fs.SomeoneWaits(); }, 10000));
  }

  // Lets a held scan go on and waits for its end.
  static void ReleaseAndWait(WindowFixture& fixture, ui::MainWindow& form) {
    // The spy has to exist before the release, or an end that comes quickly would go unseen.
    QSignalSpy finished(&form, &ui::MainWindow::scanFinished);
    fixture.fs.Release();
    // QSignalSpy::wait waits for a further signal, so calling it after the end had already been
    // recorded would run into the 60 second limit and fail.
    if (finished.isEmpty()) {
      EXPECT_TRUE(finished.wait(60000));
    }
  }

  TempTree first;
  TempTree second;
};

TEST_F(MainWindow, StartUpShowsCaptionDrivesAndZeroCounters) {
  WindowFixture fixture({&first, &second});
  ui::MainWindow& form = fixture.Create();
  EXPECT_EQ(form.windowTitle(), "Tarnwick V1.0.0.14, (C) Test-https://t");
  ASSERT_EQ(Control<QListWidget>(form, "driveList")->count(), 2);
  // The whole line in the tooltip; the list shows it whole when it fits, or with the middle of the
  // root left out.
  QListWidgetItem* item = Control<QListWidget>(form, "driveList")->item(0);
  // The root is shown with its closing delimiter: with '/' as delimiter, a tree at /tmp/x reads
  // "VOL0 (/tmp/x/) - ext4".
  EXPECT_EQ(item->toolTip().toStdString(),
            "VOL0 (" + first.Root() + fixture.fs.PathDelimiter() + ") - ext4");
  EXPECT_TRUE(item->text().startsWith("VOL0 (") && item->text().endsWith(") - ext4"))
      << item->text().toStdString();
  for (QLabel* counter :
       {Control<QLabel>(form, "scannedCounter"), Control<QLabel>(form, "hiddenCounter"),
        Control<QLabel>(form, "systemCounter"), Control<QLabel>(form, "directoriesCounter")}) {
    EXPECT_EQ(counter->text(), "0");
  }
  // No drive is selected at start, which alone is enough to keep Scan disabled.
  EXPECT_FALSE(Control<QToolButton>(form, "scanButton")->isEnabled());
  EXPECT_TRUE(Control<QTimer>(form, "startupTimer")->interval() == 100);
  // Placed in the middle of the 1280 x 770 work area.
  const QSize outer = form.frameGeometry().size();
  // The outer size, frame included, goes into the calculation because pos() of a top-level window
  // is also the corner of its frame.
  const WindowPos expected =
      PlaceInWorkArea(WorkArea{0, 0, 1280, 770}, {outer.width(), outer.height()});
  EXPECT_EQ(form.pos(), QPoint(expected.left, expected.top));
  // The window has not been shown, so isVisible() would be false for every child. isVisibleTo asks
  // instead whether the link would appear if the window did.
  EXPECT_FALSE(Control<ui::LinkLabel>(form, "securityCenterLink")
                   ->isVisibleTo(&form));  // no Security Center here
}

TEST_F(MainWindow, ALongRootKeepsItsOwnFolderNameInTheDriveList) {
  WindowFixture fixture({&first});
  const char delimiter = fixture.fs.PathDelimiter();
  std::string folder = "media/someone/with/a/rather/long/path/to/KINGSTON";
  std::replace(folder.begin(), folder.end(), '/', delimiter);
  first.Dir(folder);
  const std::string root = first.Path(folder) + delimiter;
  // The long root replaces the tree's own before Create, because the drive list is already filled
  // when Create returns.
  fixture.roots.drives[0].root = root;
  ui::MainWindow& form = fixture.Create();
  auto* list = Control<QListWidget>(form, "driveList");
  QListWidgetItem* item = list->item(0);
  EXPECT_EQ(item->toolTip().toStdString(), "VOL0 (" + root + ") - ext4");
  // The delimiters on both sides make the check demand the whole folder name; a text cut to
  // "…GSTON/" would not pass.
  const QString kept = QChar(delimiter) + QStringLiteral("KINGSTON") + QChar(delimiter);
  // The fonts Wine's offscreen windows get draw about half as wide again as
  // the system's, and then not even the root's own folder fits the list.
  if (list->fontMetrics().horizontalAdvance(QStringLiteral("VOL0 (\u2026") + kept +
                                            QStringLiteral(") - ext4")) > list->width()) {
    // The width was measured for the shortest text that could pass: prefix, ellipsis, the root's
    // own folder and the file system. If even that is wider than the list, no shortening can meet
    // the checks below. The tooltip has been checked by then, as it does not depend on the font.
    GTEST_SKIP() << "the list's font leaves no room for the root's own folder";
  }
  EXPECT_TRUE(item->text().startsWith("VOL0 (")) << item->text().toStdString();
  EXPECT_TRUE(item->text().endsWith(kept + QStringLiteral(") - ext4")))
      << item->text().toStdString();
  EXPECT_TRUE(item->text().contains(u'\u2026')) << item->text().toStdString();
}

TEST_F(MainWindow, MissingVersionInformationLeavesTheSeparators) {
  WindowFixture fixture({&first}, ProgramIdentity{});
  EXPECT_EQ(fixture.Create().windowTitle(), " V, -");
}

// The rule is checked twice: as the plain function ControlStatesFor for every case, then on the
// real controls, with the idle cases set up by hand and the scanning state reached through a held
// scan.
TEST_F(MainWindow, ControlStateRule) {
  first.File("a.txt");
  first.SetDos("a.txt", H);
  WindowFixture fixture({&first});
  ui::MainWindow& form = fixture.Create();
  // Through these cases Scan needs an idle window and a selected drive, Abort needs a running
  // scan, Unhide and Delete need an idle window and a selected row, Save follows the rows alone,
  // and the remaining controls are on while idle.
  struct Case {
    bool scanning, driveSelected, rows, rowSelected;
    ui::ControlStates states;  // scan, abort, unhide and delete, save, idle controls
  } cases[] = {
      {false, false, false, false, {false, false, false, false, true}},
      {false, true, false, false, {true, false, false, false, true}},
      {false, true, true, false, {true, false, false, true, true}},
      {false, false, true, true, {false, false, true, true, true}},
      {true, true, true, true, {false, true, false, true, false}},
      {true, false, false, false, {false, true, false, false, false}},
  };
  ui::ResultModel* model = Control<ui::ResultModel>(form, "resultModel");
  // Reads the states back from the window. Five controls fill the struct, each standing for its
  // group; the others in a group are compared with it here, so a Delete button that differs from
  // Unhide fails even when the returned struct is as expected.
  const auto shown = [&] {
    ui::ControlStates states{Control<QToolButton>(form, "scanButton")->isEnabled(),
                             Control<QToolButton>(form, "abortButton")->isEnabled(),
                             Control<QToolButton>(form, "unhideButton")->isEnabled(),
                             Control<QToolButton>(form, "saveButton")->isEnabled(),
                             Control<QListWidget>(form, "driveList")->isEnabled()};
    EXPECT_EQ(Control<QToolButton>(form, "deleteButton")->isEnabled(), states.unhideAndDelete);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Control<QToolButton>(form, "exitButton"), Control<QCheckBox>(form, "excludeSystemBox"),
             Control<QCheckBox>(form, "excludeDirectoriesBox"),
             Control<QCheckBox>(form, "executableOnlyBox"),
             Control<ui::LinkLabel>(form, "allDrivesLink")}) {
      EXPECT_EQ(w->isEnabled(), states.idleControls) << w->objectName().toStdString();
    }
    return states;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scanning << c.driveSelected << c.rows << c.rowSelected);
    EXPECT_EQ(ui::ControlStatesFor(c.scanning, c.driveSelected, c.rows, c.rowSelected), c.states);
    // The row and drive settings below are made by hand, but a running scan cannot be set that
    // way, so these cases stop after the check of the function.
    if (c.scanning) continue;  // a real scan below
    // The idle window applies the rule whenever drives, rows or the selection change.
    model->clear();
    if (c.rows) {
      std::vector<ResultRow> rows(1);
      rows[0].path = first.Path("a.txt");
      model->appendRows(std::move(rows));
    }
    // Both branches are spelled as vectors because the conditional operator needs one common type
    // and cannot take bare braces.
    SelectDrives(form, c.driveSelected ? std::vector<int>{0} : std::vector<int>{});
    if (c.rowSelected) {
      Control<ui::ResultListView>(form, "resultView")
          ->selectionModel()
          ->select(model->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    EXPECT_EQ(shown(), c.states);
  }
  // While a scan runs: only Abort, and Save as it was before the scan (the
  // last case left a row), though the list is emptied.
  StartHeldScan(fixture, form, {0});
  EXPECT_TRUE(form.isScanning());
  EXPECT_EQ(model->rowCount(), 0);
  // Drive 0 is selected and Scan is still off, so the running scan outweighs the selection.
  EXPECT_EQ(shown(), (ui::ControlStates{false, true, false, true, false}));
  ReleaseAndWait(fixture, form);
  EXPECT_FALSE(form.isScanning());
  // The drive stayed selected, so Scan is back. The hidden a.txt was found, so Save is on, and the
  // new row is not selected, so Unhide and Delete are off.
  EXPECT_EQ(shown(), (ui::ControlStates{true, false, false, true, true}));
}

TEST_F(MainWindow, AllDrivesSelectsEveryDriveAndEnablesScan) {
  WindowFixture fixture({&first, &second});
  ui::MainWindow& form = fixture.Create();
  QTest::mouseClick(Control<ui::LinkLabel>(form, "allDrivesLink"), Qt::LeftButton);
  EXPECT_EQ(Control<QListWidget>(form, "driveList")->selectedItems().size(), 2);
  EXPECT_TRUE(Control<QToolButton>(form, "scanButton")->isEnabled());
}

TEST_F(MainWindow, CounterDimmingFollowsTheFilters) {
  WindowFixture fixture({&first});
  ui::MainWindow& form = fixture.Create();
  // Gives the pair (system, directories). A side counts as dimmed only when its caption and its
  // counter are both disabled.
  const auto dimmed = [&] {
    return std::make_pair(!Control<QLabel>(form, "systemCaption")->isEnabled() &&
                              !Control<QLabel>(form, "systemCounter")->isEnabled(),
                          !Control<QLabel>(form, "directoriesCaption")->isEnabled() &&
                              !Control<QLabel>(form, "directoriesCounter")->isEnabled());
  };
  EXPECT_EQ(dimmed(), std::make_pair(false, false));
  Control<QCheckBox>(form, "excludeSystemBox")->click();
  EXPECT_EQ(dimmed(), std::make_pair(true, false));
  Control<QCheckBox>(form, "executableOnlyBox")->click();  // Executable Only changes no label
  EXPECT_EQ(dimmed(), std::make_pair(true, false));
  Control<QCheckBox>(form, "excludeDirectoriesBox")->click();
  EXPECT_EQ(dimmed(), std::make_pair(true, true));
  // Executable Only is switched off again while both other filters are on, so its lack of effect
  // is checked in both directions.
  Control<QCheckBox>(form, "executableOnlyBox")->click();
  EXPECT_EQ(dimmed(), std::make_pair(true, true));
  Control<QCheckBox>(form, "excludeSystemBox")->click();
  Control<QCheckBox>(form, "excludeDirectoriesBox")->click();
  EXPECT_EQ(dimmed(), std::make_pair(false, false));
}

TEST_F(MainWindow, ScanListsColouredRowsAndCounts) {
  first.File("plain.txt");
  first.File("h.txt");
  first.SetDos("h.txt", H);
  first.File("s.sys");
  first.SetDos("s.sys", H | S);
  first.Dir("d");
  first.SetDos("d", H);
  WindowFixture fixture({&first});
  ui::MainWindow& form = fixture.Create();
  Scan(form, {0});
  // Four entries are scanned and three listed, as plain.txt has no attribute set. s.sys carries H
  // | S but is counted once, as system, which is why the hidden counter below stays at 1 for h.txt
  // alone.
  ASSERT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 3);
  EXPECT_EQ(Control<QLabel>(form, "scannedCounter")->text(), "4");
  EXPECT_EQ(Control<QLabel>(form, "hiddenCounter")->text(), "1");
  EXPECT_EQ(Control<QLabel>(form, "systemCounter")->text(), "1");
  EXPECT_EQ(Control<QLabel>(form, "directoriesCounter")->text(), "1");
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
  for (int row = 0; row < 3; ++row) {
    // The colour is read from column 2 through the foreground role. The rows are told apart by
    // kind and not by position, so the test does not depend on the order in which the scan
    // delivers them.
    const QVariant colour = Control<ui::ResultModel>(form, "resultModel")
                                ->data(Control<ui::ResultModel>(form, "resultModel")->index(row, 2),
                                       Qt::ForegroundRole);
    switch (Control<ui::ResultModel>(form, "resultModel")->kind(row)) {
      case EntryKind::kSystem:
        EXPECT_EQ(colour.value<QColor>(), QColor(255, 0, 0));
        break;
      case EntryKind::kDirectory:
        EXPECT_EQ(colour.value<QColor>(), QColor(0, 128, 255));
        break;
      case EntryKind::kHiddenFile:
        EXPECT_FALSE(colour.isValid());  // the list's own colour
        break;
    }
  }
  EXPECT_TRUE(Control<QToolButton>(form, "saveButton")->isEnabled());
  EXPECT_FALSE(Control<QToolButton>(form, "unhideButton")->isEnabled());
}

TEST_F(MainWindow, SaveKeepsItsStateThroughAScanAndCloseIsRefused) {
  first.File("h.txt");
  first.SetDos("h.txt", H);
  WindowFixture fixture({&first});
  ui::MainWindow& form = fixture.Create();
  form.show();
  ui::ResultModel* model = Control<ui::ResultModel>(form, "resultModel");
  // The order of the passes matters: the first starts from an empty list and its scan leaves the
  // row of h.txt, which the second pass then uses as its row from before.
  for (const bool rowsBefore : {false, true}) {
    SCOPED_TRACE(rowsBefore);
    if (!rowsBefore) model->clear();
    StartHeldScan(fixture, form, {0});
    EXPECT_EQ(Control<QToolButton>(form, "saveButton")->isEnabled(), rowsBefore);
    EXPECT_EQ(model->rowCount(), 0);  // emptied, yet Save kept its state
    // close() returns false when the window refuses the close event. The same call after the loop
    // succeeds, so it is the running scan that makes the difference.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    ReleaseAndWait(fixture, form);
    EXPECT_TRUE(Control<QToolButton>(form, "saveButton")->isEnabled());
  }
  EXPECT_TRUE(form.close());
}

TEST_F(MainWindow, AbortFromTheScanThreadEndsTheScanAndTheNextScanRunsNormally) {
  // Each tree holds 40 hidden files. The folder d gets no attribute and so adds no row, which
  // makes 80 rows for a complete scan of both.
  for (int i = 0; i < 40; ++i) {
    first.File("d/f" + std::to_string(i));
    first.SetDos("d/f" + std::to_string(i), H);
    second.File("g" + std::to_string(i));
    second.SetDos("g" + std::to_string(i), H);
  }
  WindowFixture fixture({&first, &second});
  // One reader: the walk lists on the scan thread itself, so that rows of
  // the entries before the twelfth are out when Abort is clicked.
  fixture.fs.listInParallel = false;
  ui::MainWindow& form = fixture.Create();
  // While the walk lists its twelfth entry on the scan thread, Abort is
  // clicked in the window, and the walk waits until the click is done.
  QToolButton* abort = Control<QToolButton>(form, "abortButton");
  fixture.fs.onEntry = [&](int delivered) {
    if (delivered != 12) return;
    // The blocking call below would deadlock if it were made from the window's own thread, as that
    // thread would then wait for itself.
    EXPECT_NE(QThread::currentThread(), form.thread());
    // The button is the context object, so the click runs in the thread the button lives in. The
    // scan thread stands still until the click has returned, which puts the abort before any
    // further entry.
    QMetaObject::invokeMethod(
        abort, [abort] { QTest::mouseClick(abort, Qt::LeftButton); }, Qt::BlockingQueuedConnection);
  };
  Scan(form, {0, 1});
  // The hook must be gone before the second scan, or its twelfth entry would click Abort again.
  fixture.fs.onEntry = nullptr;
  EXPECT_THAT(fixture.dialogs.shown, ::testing::ElementsAre("information: Scan aborted by user."));
  const int rowsAtAbort = Control<ui::ResultModel>(form, "resultModel")->rowCount();
  // Bounds are used in place of an exact number: some rows arrived before the abort, but fewer
  // than the 40 of the first tree, so its walk was cut short.
  EXPECT_GE(rowsAtAbort, 5);
  EXPECT_LT(rowsAtAbort, 40);
  // rfind with position 0 matches only at the very start, so npos means that the path does not lie
  // under the second tree.
  for (const std::string& path : Paths(form))
    EXPECT_EQ(path.rfind(second.Root(), 0), std::string::npos);
  EXPECT_EQ(Control<QLabel>(form, "hiddenCounter")->text().toInt(), rowsAtAbort);
  EXPECT_EQ(form.counters().hidden, rowsAtAbort);
  EXPECT_FALSE(form.isScanning());

  fixture.dialogs.shown.clear();
  // The same drives again give all 40 + 40 rows and no message, so nothing of the abort carries
  // over into the next scan.
  Scan(form, {0, 1});
  EXPECT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 80);
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
}

TEST_F(MainWindow, AbortAfterTheWalkHasEndedLeavesTheScanComplete) {
  for (int i = 0; i < 30; ++i) {
    first.File("f" + std::to_string(i));
    first.SetDos("f" + std::to_string(i), H);
  }
  WindowFixture fixture({&first});
  // One reader: the thread that lists is the scan's own, which is waited for.
  fixture.fs.listInParallel = false;
  ui::MainWindow& form = fixture.Create();
  SelectDrives(form, {0});
  // Written on the scan thread and polled on the window's thread, hence atomic.
  std::atomic<QThread*> scanThread = nullptr;
  fixture.fs.onEntry = [&](int) { scanThread = QThread::currentThread(); };
  QSignalSpy finished(&form, &ui::MainWindow::scanFinished);
  QTest::mouseClick(Control<QToolButton>(form, "scanButton"), Qt::LeftButton);
  // The window's events wait while the scan runs to its end: its rows are
  // still on their way when Abort is clicked.
  while (scanThread == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // QThread::wait blocks without running the event loop, so whatever the scan has queued for the
  // window stays undelivered. Waiting with QTest::qWait would deliver it and spoil the case under
  // test.
  scanThread.load()->wait();
  fixture.fs.onEntry = nullptr;
  // These two checks prove the state the test needs: the thread has ended, yet the window has no
  // rows and still counts as scanning.
  ASSERT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 0);
  ASSERT_TRUE(form.isScanning());
  QTest::mouseClick(Control<QToolButton>(form, "abortButton"), Qt::LeftButton);
  if (finished.isEmpty()) {
    ASSERT_TRUE(finished.wait(60000));
  }
  // No abort message and all 30 rows: a click that comes after the walk's end neither discards
  // queued rows nor reports an abort.
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty()) << fixture.dialogs.shown.join('\n').toStdString();
  EXPECT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 30);
  EXPECT_EQ(form.counters().hidden, 30);
}

TEST_F(MainWindow, AbortBetweenTwoRootsLeavesTheNextRootUnopened) {
  first.File("h.txt");
  first.SetDos("h.txt", H);
  // The next root is a stick pulled meanwhile: opening it would say it could not be read.
  second.Dir("stick");
  WindowFixture fixture({&first});
  fixture.roots.drives.push_back(
      {second.Path("stick") + fixture.fs.PathDelimiter(), "STICK", "vfat"});
  ui::MainWindow& form = fixture.Create();
  // Removed only after Create, so that the drive is in the list and can be selected as item 1
  // although its folder no longer exists.
  ASSERT_EQ(::rmdir(second.Path("stick").c_str()), 0);
  // The first root's second listing is the look at its findings, after its
  // walk: Abort is clicked then, and the lister waits until the click is done.
  QToolButton* abort = Control<QToolButton>(form, "abortButton");
  std::vector<std::string> listed;  // only touched on the scan thread until the scan ends
  fixture.fs.onListing = [&](const std::string& folder) {
    listed.push_back(folder);
    // The folder is compared as well as the count because the count stays at 2 once reached;
    // without that, each later listing of another folder would click Abort again.
    if (std::count(listed.begin(), listed.end(), first.Root()) == 2 && folder == first.Root()) {
      QMetaObject::invokeMethod(
          abort, [abort] { QTest::mouseClick(abort, Qt::LeftButton); },
          Qt::BlockingQueuedConnection);
    }
  };
  Scan(form, {0, 1});
  fixture.fs.onListing = nullptr;
  EXPECT_THAT(fixture.dialogs.shown, ::testing::ElementsAre("information: Scan aborted by user."));
  // The root was listed twice and nothing after it, so the stick was never listed. The empty
  // notice below confirms that no read error was recorded for it either.
  EXPECT_THAT(listed, ::testing::ElementsAre(first.Root(), first.Root()));
  EXPECT_TRUE(Control<ui::ScanNotice>(form, "scanNotice")->details().isEmpty())
      << Control<ui::ScanNotice>(form, "scanNotice")->details().join('\n').toStdString();
  EXPECT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 1);
}

TEST_F(MainWindow, TheScanKeepsGoingWhileAModalWindowIsOpen) {
  for (int i = 0; i < 30; ++i) {
    first.File("f" + std::to_string(i));
    first.SetDos("f" + std::to_string(i), H);
  }
  WindowFixture fixture({&first});
  ui::MainWindow& form = fixture.Create();
  form.show();
  StartHeldScan(fixture, form, {0});
  // A modal window opens while the scan runs; the scan goes on and ends
  // while the modal window still has the only event loop.
  bool endedWhileModal = false;
  // A value that no row count can have, so the check fails if the timer's function never runs.
  int rowsWhileModal = -1;
  QDialog modal(&form);
  // A zero timer fires only once an event loop runs, here the one inside exec(). The scan is thus
  // released when the modal window is already open, and the wait nested in it handles the scan's
  // events.
  QTimer::singleShot(0, &modal, [&] {
    fixture.fs.Release();
    endedWhileModal = QTest::qWaitFor([&] { return !form.isScanning(); }, 30000);
    rowsWhileModal = Control<ui::ResultModel>(form, "resultModel")->rowCount();
    modal.reject();
  });
  modal.exec();
  EXPECT_TRUE(endedWhileModal);
  EXPECT_EQ(rowsWhileModal, 30);
  EXPECT_EQ(Control<QLabel>(form, "scannedCounter")->text(), "30");
  EXPECT_EQ(Control<QLabel>(form, "hiddenCounter")->text(), "30");
}

TEST_F(MainWindow, ContextMenuOnlyOnARightPressOverARow) {
  for (const char* name : {"a", "b", "c", "d"}) {
    first.File(name);
    first.SetDos(name, H);
  }
  WindowFixture fixture({&first});
  ui::MainWindow& form = fixture.Create();
  form.show();
  Scan(form, {0});
  ASSERT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 4);
  // Mouse events of an item view go to its viewport, and visualRect gives positions in the
  // viewport's coordinates.
  QWidget* viewport = Control<ui::ResultListView>(form, "resultView")->viewport();
  const QPoint row1 = Control<ui::ResultListView>(form, "resultView")
                          ->visualRect(Control<ui::ResultModel>(form, "resultModel")->index(1, 0))
                          .center();
  const QPoint row3 = Control<ui::ResultListView>(form, "resultView")
                          ->visualRect(Control<ui::ResultModel>(form, "resultModel")->index(3, 0))
                          .center();
  // Five pixels above the bottom edge, which lies below the four rows as long as the view is
  // taller than they are.
  const QPoint empty(10, viewport->height() - 5);

  // This click also leaves row 1 selected, which the two-row case below builds on.
  QTest::mousePress(viewport, Qt::LeftButton, {}, row1);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, row1);
  EXPECT_FALSE(Control<QMenu>(form, "entryMenu")->isVisible());
  QTest::mousePress(viewport, Qt::RightButton, {}, empty);
  EXPECT_FALSE(Control<QMenu>(form, "entryMenu")->isVisible());

  // Rows 1 and 3 selected; a right press on row 3 keeps both and opens the menu.
  Control<ui::ResultListView>(form, "resultView")
      ->selectionModel()
      ->select(Control<ui::ResultModel>(form, "resultModel")->index(3, 0),
               QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QTest::mousePress(viewport, Qt::RightButton, {}, row3);
  EXPECT_TRUE(Control<QMenu>(form, "entryMenu")->isVisible());
  // Row 1 being first shows that its selection outlived both the right press on the empty area and
  // the one on row 3.
  EXPECT_EQ(form.firstSelectedRow(), 1);
  // The menu is hidden before the next press so that an open popup does not receive it.
  Control<QMenu>(form, "entryMenu")->hide();

  // A right press on an unselected row makes it the only selected row.
  const QPoint row0 = Control<ui::ResultListView>(form, "resultView")
                          ->visualRect(Control<ui::ResultModel>(form, "resultModel")->index(0, 0))
                          .center();
  QTest::mousePress(viewport, Qt::RightButton, {}, row0);
  EXPECT_EQ(form.selectedRowsLastFirst(), std::vector<int>{0});
  Control<QMenu>(form, "entryMenu")->hide();
}

TEST_F(MainWindow, UnhideAndDeleteReportOnceAndKeepFailedRowsSelected) {
  first.File("ro.txt");
  first.SetDos("ro.txt", H | S | kAttrArchive);
  first.Chmod("ro.txt", 0444);
  first.File("gone.txt");
  first.SetDos("gone.txt", H);
  first.File("kill.exe");
  first.SetDos("kill.exe", H);
  WindowFixture fixture({&first});
  ui::MainWindow& form = fixture.Create();
  Scan(form, {0});
  ASSERT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 3);
  // Deleted behind the window's back after the scan, so its row stays in the list while the entry
  // is gone.
  ASSERT_EQ(::unlink(first.Path("gone.txt").c_str()), 0);

  // Rows are found by path because their order is not taken for granted. The selection is cleared
  // first, so exactly the named rows are selected afterwards.
  const auto selectNames = [&](std::initializer_list<const char*> names) {
    Control<ui::ResultListView>(form, "resultView")->clearSelection();
    for (int i = 0; i < Control<ui::ResultModel>(form, "resultModel")->rowCount(); ++i) {
      for (const char* name : names) {
        if (Control<ui::ResultModel>(form, "resultModel")->pathBytes(i) == first.Path(name)) {
          Control<ui::ResultListView>(form, "resultView")
              ->selectionModel()
              ->select(Control<ui::ResultModel>(form, "resultModel")->index(i, 0),
                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
      }
    }
  };
  selectNames({"ro.txt", "gone.txt"});
  QTest::mouseClick(Control<QToolButton>(form, "unhideButton"), Qt::LeftButton);
  // The entry not unhidden is named with the reason.
  EXPECT_THAT(fixture.dialogs.shown,
              ::testing::ElementsAre("error: Not all selected files could be unhidden!\n\n" +
                                     ui::DisplayPath(first.Path("gone.txt")) +
                                     ": gone, not the entry that was listed, or its attributes "
                                     "cannot be read"));
  // The unhidden ro.txt leaves the list, so gone.txt and kill.exe remain, and only the failed one
  // is still selected.
  ASSERT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 2);
  ASSERT_EQ(form.selectedRowsLastFirst().size(), 1u);
  EXPECT_EQ(
      Control<ui::ResultModel>(form, "resultModel")->pathBytes(form.selectedRowsLastFirst()[0]),
      first.Path("gone.txt"));
  EXPECT_TRUE(
      Control<QToolButton>(form, "unhideButton")->isEnabled());  // the failed row is still selected
  // Read-only and system kept, hidden gone.
  EXPECT_EQ(fixture.fs.ReadAttributes(first.Path("ro.txt")), kAttrReadOnly | S | kAttrArchive);

  fixture.dialogs.shown.clear();
  selectNames({"kill.exe"});
  QTest::mouseClick(Control<QToolButton>(form, "deleteButton"), Qt::LeftButton);
  EXPECT_THAT(fixture.dialogs.shown,
              ::testing::ElementsAre("information: All selected files and directories deleted."));
  EXPECT_FALSE(first.Exists("kill.exe"));
  // Of the two rows left, kill.exe goes and gone.txt stays. Nothing is selected after that, so
  // Delete is disabled.
  EXPECT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 1);
  EXPECT_FALSE(Control<QToolButton>(form, "deleteButton")->isEnabled());
  // Still the count from the scan, gone.txt and kill.exe; ro.txt was counted as system.
  EXPECT_EQ(Control<QLabel>(form, "hiddenCounter")->text(), "2");  // the counters keep their values

  fixture.dialogs.shown.clear();
  selectNames({"gone.txt"});
  // An entry that has already vanished counts as a failure to delete, not as a success.
  QTest::mouseClick(Control<QToolButton>(form, "deleteButton"), Qt::LeftButton);
  EXPECT_THAT(
      fixture.dialogs.shown,
      ::testing::ElementsAre("error: Not all selected files and directories could be deleted!\n\n" +
                             ui::DisplayPath(first.Path("gone.txt")) +
                             ": gone, not the entry that was listed, or it could not be deleted"));
}

TEST_F(MainWindow, SkinLeavesTag99ControlsAlone) {
  WindowFixture fixture({&first});
  ui::MainWindow& form = fixture.Create();
  for (QWidget* exempt : std::initializer_list<QWidget*>{
           Control<QToolButton>(form, "scanButton"), Control<QToolButton>(form, "exitButton"),
           Control<QCheckBox>(form, "excludeSystemBox"),
           Control<ui::ResultListView>(form, "resultView")}) {
    EXPECT_EQ(exempt->property(ui::kTagProperty).toInt(), 99);
    // A property that was never set reads as an invalid variant, and toBool turns that into false.
    EXPECT_FALSE(exempt->property("tarnwickSkinned").toBool());
  }
  // The counterpart: the drive list bears the mark, so the skin did run and the controls above
  // were passed over.
  EXPECT_TRUE(Control<QListWidget>(form, "driveList")->property("tarnwickSkinned").toBool());
}

TEST_F(MainWindow, EveryOtherWindowIsCentredOverItsOwnerAsCreatedAndOnceShown) {
  first.File("a.txt");
  WindowFixture fixture({&first});
  // An owner of even outer sizes, where a window placed as one pixel smaller
  // than it is lands one pixel off.
  QWidget owner;
  owner.setFixedSize(800, 600);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  // Works out the expected corner from the owner's frame as it is at the time of the call, for a
  // window of the given size.
  const auto centredOverOwner = [&owner](QSize own) {
    const QRect frame = owner.frameGeometry();
    const WindowPos centred = CentreOver({frame.x(), frame.y()}, {frame.width(), frame.height()},
                                         {own.width(), own.height()});
    return QPoint(centred.left, centred.top);
  };
  const SecurityCenterState health;
  std::vector<std::string> autorunFiles;
  // Functions and not finished windows, so that each dialog is created inside the loop, over an
  // owner already on screen, and destroyed before the next one is made.
  const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> windows[] = {
      // Its caption is set only once it is given its entry, after it was placed.
      {"file information",
       [&] {
         auto window = std::make_unique<ui::FileInfoDialog>(fixture.fs, fixture.time, &owner);
         window->showEntry(first.Path("a.txt"));
         return window;
       }},
      {"autorun",
       [&] {
         auto window = std::make_unique<ui::AutorunDialog>(fixture.services, &owner);
         window->setFiles(autorunFiles);
         return window;
       }},
      {"security center",
       [&] { return std::make_unique<ui::SecurityCenterDialog>(health, &owner); }},
      {"findings", [&] { return std::make_unique<ui::FindingsDialog>(fixture.services, &owner); }},
  };
  for (const auto& [name, make] : windows) {
    SCOPED_TRACE(name);
    const std::unique_ptr<QDialog> window = make();
    // Before the first show the plain size is what the placement is checked against; after it, the
    // frame's corner and size are used, so the window must be centred again with its frame counted
    // in.
    EXPECT_EQ(window->pos(), centredOverOwner(window->size()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Lets events still pending after the exposure, such as a move, be handled before the position
    // is read.
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().topLeft(), centredOverOwner(window->frameGeometry().size()));
  }
}

}  // namespace
}  // namespace tarnwick
