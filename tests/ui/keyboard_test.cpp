// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard alone: the shortcut table against the
// control-state rule, keys that keep their own meaning in the drive list,
// Return to scan a picked drive, the row menu from the Menu key, and the
// tooltips that name the keys.
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "ui/windows/window_shortcuts.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

constexpr std::uint32_t H = kAttrHidden;

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(drive.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
      drive.File(name);
      drive.SetDos(name, H);
    }
  }

  // Shows the window as the active one, as a user has it before typing.
  static void Activate(ui::MainWindow& form) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // Gives `name` the focus and presses `key` there.
  static void Press(ui::MainWindow& form, const char* name, const QKeySequence& key) {
    QWidget* focus = Control<QWidget>(form, name);
    focus->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus->hasFocus(); }, 2000)) << name;
    const QKeyCombination combination = key[0];
    QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());
  }

  // Selects the given rows of the result list and makes the first current.
  static void SelectRows(ui::MainWindow& form, const std::vector<int>& rows) {
    auto* view = Control<ui::ResultListView>(form, "resultView");
    auto* model = Control<ui::ResultModel>(form, "resultModel");
    view->clearSelection();
    for (int row : rows) {
      view->selectionModel()->select(model->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (!rows.empty()) {
      view->selectionModel()->setCurrentIndex(model->index(rows.front(), 0),
                                              QItemSelectionModel::NoUpdate);
    }
  }

  TempTree drive;
};

// Every row of the table, pressed in every state of the control-state rule:
// it works exactly when the rule enables its button.
TEST_F(Keyboard, ShortcutsFollowTheControlStateRule) {
  WindowFixture fixture({&drive});
  fixture.dialogs.onModal = [](QDialog&) {};
  ui::MainWindow& form = fixture.Create();
  Activate(form);
  ui::ResultModel* model = Control<ui::ResultModel>(form, "resultModel");
  const auto allowed = [](const std::string& control, const ui::ControlStates& states) {
    if (control == "scanButton") return states.scan;
    if (control == "abortButton") return states.abort;
    if (control == "unhideButton" || control == "deleteButton") return states.unhideAndDelete;
    if (control == "saveButton") return states.save;
    if (control == "undoAction") return states.idleControls;
    return true;  // the actions that only keys reach: select all rows, the row menu
  };
  // Whether pressing the row's key worked its control.
  const auto works = [&](const ui::ShortcutRow& row) {
    QObject* control = form.findChild<QObject*>(QLatin1String(row.control));
    auto* button = qobject_cast<QAbstractButton*>(control);
    std::unique_ptr<QSignalSpy> spy =
        button ? std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked)
               : std::make_unique<QSignalSpy>(qobject_cast<QAction*>(control), &QAction::triggered);
    // A window-wide key is pressed in a check box, away from both lists, or
    // while a scan runs (the check boxes are off then) in the result list.
    Press(form,
          row.focus           ? row.focus
          : form.isScanning() ? "resultView"
                              : "excludeSystemBox",
          row.key);
    if (Control<QMenu>(form, "entryMenu")->isVisible()) {
      Control<QMenu>(form, "entryMenu")->hide();
      Activate(form);  // the offscreen platform leaves the menu's window active
    }
    return spy->count() == 1;
  };

  const struct {
    bool driveSelected, rows, rowSelected;
  } idleCases[] = {
      {false, false, false}, {true, false, false}, {true, true, false},
      {false, true, true},   {true, true, true},
  };
  for (const auto& c : idleCases) {
    const ui::ControlStates states =
        ui::ControlStatesFor(false, c.driveSelected, c.rows, c.rowSelected);
    for (const ui::ShortcutRow& row : ui::MainWindowShortcuts()) {
      if (row.control == nullptr) continue;
      SCOPED_TRACE(::testing::Message() << c.driveSelected << c.rows << c.rowSelected << " "
                                        << row.key.toString().toStdString() << " " << row.control);
      // The state set up afresh: what the last key did (a scan, a delete) is undone.
      model->clear();
      if (c.rows) {
        std::vector<ResultRow> rows(1);
        rows[0].path = drive.Path("a.txt");
        model->appendRows(std::move(rows));
      }
      Control<QListWidget>(form, "driveList")->clearSelection();
      if (c.driveSelected) Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
      SelectRows(form, c.rowSelected ? std::vector<int>{0} : std::vector<int>{});
      QSignalSpy finished(&form, &ui::MainWindow::scanFinished);
      EXPECT_EQ(works(row), allowed(row.control, states));
      if (form.isScanning()) {
        EXPECT_TRUE(finished.wait(30000));
      }
    }
  }

  // While a scan runs only Esc works, and Save as the rule says (rows before the scan).
  Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
  fixture.fs.Hold();
  QTest::mouseClick(Control<QToolButton>(form, "scanButton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.fs.SomeoneWaits(); }, 10000));
  const ui::ControlStates scanning = ui::ControlStatesFor(true, true, false, false);
  fixture.dialogs.shown.clear();
  for (const ui::ShortcutRow& row : ui::MainWindowShortcuts()) {
    if (row.control == nullptr || std::string(row.control) == "abortButton") continue;
    // The drive list is off while a scan runs: its keys cannot be pressed there.
    if (row.focus && !Control<QWidget>(form, row.focus)->isEnabled()) continue;
    SCOPED_TRACE(row.key.toString().toStdString());
    EXPECT_EQ(works(row), allowed(row.control, scanning) ||
                              (std::string(row.control) == "saveButton" &&
                               Control<QToolButton>(form, "saveButton")->isEnabled()));
  }
  EXPECT_TRUE(form.isScanning());
  QSignalSpy finished(&form, &ui::MainWindow::scanFinished);
  Press(form, "resultView", QKeySequence(Qt::Key_Escape));
  fixture.fs.Release();
  EXPECT_TRUE(finished.wait(30000));
  EXPECT_THAT(fixture.dialogs.shown, ::testing::Contains("information: Scan aborted by user."));
}

TEST_F(Keyboard, EveryRowOfTheTableHasItsControls) {
  WindowFixture fixture({&drive});
  ui::MainWindow& form = fixture.Create();
  for (const ui::ShortcutRow& row : ui::MainWindowShortcuts()) {
    SCOPED_TRACE(row.key.toString().toStdString());
    if (row.focus) {
      EXPECT_NE(form.findChild<QWidget*>(QLatin1String(row.focus)), nullptr);
    }
    if (row.control) {
      QObject* control = form.findChild<QObject*>(QLatin1String(row.control));
      EXPECT_TRUE(qobject_cast<QAbstractButton*>(control) || qobject_cast<QAction*>(control))
          << row.control;
    }
  }
}

// Return (or Enter) on a drive picked with the arrow keys starts the scan;
// Delete anywhere but in the result list deletes nothing; Ctrl+A in the drive
// list picks every drive, elsewhere every row.
TEST_F(Keyboard, KeysInTheDriveListKeepTheirPlace) {
  TempTree other;
  WindowFixture fixture({&drive, &other});
  fixture.dialogs.onModal = [](QDialog&) {};
  ui::MainWindow& form = fixture.Create();
  Activate(form);
  auto* drives = Control<QListWidget>(form, "driveList");
  auto* model = Control<ui::ResultModel>(form, "resultModel");

  for (const Qt::Key confirm : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(confirm);
    drives->clearSelection();
    drives->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    Press(form, "driveList", QKeySequence(Qt::Key_Up));
    ASSERT_EQ(drives->selectedItems().size(), 1);
    ASSERT_EQ(drives->row(drives->selectedItems()[0]), 0);
    QSignalSpy finished(&form, &ui::MainWindow::scanFinished);
    QTest::keyClick(drives, confirm,
                    confirm == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    ASSERT_TRUE(form.isScanning() || !finished.isEmpty());
    if (finished.isEmpty()) {
      EXPECT_TRUE(finished.wait(30000));
    }
    EXPECT_EQ(model->rowCount(), 3);
  }

  // Delete with rows selected: nothing from the drive list or a check box.
  SelectRows(form, {0, 1, 2});
  QSignalSpy deleted(Control<QToolButton>(form, "deleteButton"), &QAbstractButton::clicked);
  Press(form, "driveList", QKeySequence(Qt::Key_Delete));
  Press(form, "excludeDirectoriesBox", QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(deleted.count(), 0);
  EXPECT_EQ(model->rowCount(), 3);
  EXPECT_TRUE(drive.Exists("a.txt") && drive.Exists("b.txt") && drive.Exists("c.txt"));

  // Ctrl+A: every drive in the drive list, and the rows stay as they were.
  SelectRows(form, {1});
  drives->clearSelection();
  Press(form, "driveList", QKeySequence(Qt::CTRL | Qt::Key_A));
  EXPECT_EQ(drives->selectedItems().size(), 2);
  EXPECT_EQ(form.selectedRowsLastFirst(), std::vector<int>{1});
  // Elsewhere: every row.
  drives->clearSelection();
  Press(form, "executableOnlyBox", QKeySequence(Qt::CTRL | Qt::Key_A));
  EXPECT_EQ(form.selectedRowsLastFirst(), (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(drives->selectedItems().isEmpty());

  // Delete in the result list deletes the selection, once.
  SelectRows(form, {1});
  const std::string doomed = model->pathBytes(1).substr(drive.Root().size() + 1);
  Press(form, "resultView", QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(deleted.count(), 1);
  EXPECT_EQ(model->rowCount(), 2);
  EXPECT_THAT(fixture.dialogs.shown,
              ::testing::Contains("information: All selected files and directories deleted."));
  EXPECT_FALSE(drive.Exists(doomed));
}

TEST_F(Keyboard, TheMenuKeyOpensTheRowMenuAtTheCurrentRow) {
  WindowFixture fixture({&drive});
  ui::MainWindow& form = fixture.Create();
  Activate(form);
  auto* view = Control<ui::ResultListView>(form, "resultView");
  auto* menu = Control<QMenu>(form, "entryMenu");
  // No rows: no menu.
  Press(form, "resultView", QKeySequence(Qt::Key_Menu));
  EXPECT_FALSE(menu->isVisible());

  Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
  testing::ScanAndWait(form);
  ASSERT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 3);
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    SCOPED_TRACE(key.toString().toStdString());
    // Rows 0 and 2 selected, row 2 current: the menu opens under row 2 and the selection stays.
    SelectRows(form, {2, 0});
    Press(form, "resultView", key);
    ASSERT_TRUE(menu->isVisible());
    const QRect row = view->visualRect(view->model()->index(2, 0));
    EXPECT_EQ(menu->pos(), view->viewport()->mapToGlobal(row.bottomLeft()));
    EXPECT_EQ(form.selectedRowsLastFirst(), (std::vector<int>{2, 0}));
    EXPECT_EQ(form.firstSelectedRow(), 0);
    menu->hide();
    Activate(form);
    // A current row outside the selection becomes the only selected row, as under a right press.
    SelectRows(form, {0});
    view->selectionModel()->setCurrentIndex(view->model()->index(1, 0),
                                            QItemSelectionModel::NoUpdate);
    Press(form, "resultView", key);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(form.selectedRowsLastFirst(), std::vector<int>{1});
    menu->hide();
    Activate(form);
  }
}

TEST_F(Keyboard, TooltipsNameTheKeys) {
  WindowFixture fixture({&drive});
  ui::MainWindow& form = fixture.Create();
  const struct {
    const char* button;
    const char* tooltip;
  } cases[] = {
      {"scanButton", "Start Scanning (F5, Ctrl+R)"},
      {"abortButton", "Abort Scanning (Esc)"},
      {"unhideButton", "Unhide the selected hidden files (Ctrl+U)"},
      {"deleteButton", "Delete the selected files (Del)"},
      {"saveButton", "Save the scan result to a text file. (Ctrl+S)"},
      {"exitButton", "Exit this program"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Control<QToolButton>(form, c.button)->toolTip(), QString(c.tooltip)) << c.button;
  }
}

}  // namespace
}  // namespace tarnwick
