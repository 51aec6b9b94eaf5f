// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user would: drives, filters, scan, abort,
// the control states, the context menu, the close rule, unhide and delete.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/placement.h"
#include "ui/result_model.h"
#include "ui/widgets.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::TempTree;
using testing::WindowFixture;

constexpr std::uint32_t H = kAttrHidden, S = kAttrSystem;

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(first.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // Rows of a scan of the selected drives, as paths relative to the first tree.
  static std::vector<std::string> Paths(const ui::TForm1& form) {
    std::vector<std::string> out;
    for (int i = 0; i < form.lvModel->rowCount(); ++i) out.push_back(form.lvModel->PathBytes(i));
    return out;
  }

  void Scan(ui::TForm1& form, std::vector<int> drives) {
    form.lbdrives->clearSelection();
    for (int i : drives) form.lbdrives->item(i)->setSelected(true);
    QTest::mouseClick(form.btnscan, Qt::LeftButton);
  }

  TempTree first;
  TempTree second;
};

TEST_F(MainWindow, StartUpShowsCaptionDrivesAndZeroCounters) {
  WindowFixture fixture({&first, &second});
  ui::TForm1& form = fixture.Create();
  EXPECT_EQ(form.windowTitle(), "Tarnwick V1.0.0.14, (C) Test-https://t");
  ASSERT_EQ(form.lbdrives->count(), 2);
  EXPECT_EQ(form.lbdrives->item(0)->text().toStdString(), "VOL0 (" + first.Root() + "/) - ext4");
  for (QLabel* counter : {form.lblscanned, form.lblhidden, form.lblsystem, form.lblfolder}) {
    EXPECT_EQ(counter->text(), "0");
  }
  EXPECT_FALSE(form.btnscan->isEnabled());
  EXPECT_TRUE(form.Timer1->interval() == 100);
  // Placed in the middle of the 1280 x 770 work area.
  const QSize outer = form.frameGeometry().size();
  const WindowPos expected = PlaceInWorkArea(WorkArea{0, 0, 1280, 770}, {outer.width(), outer.height()});
  EXPECT_EQ(form.pos(), QPoint(expected.left, expected.top));
  EXPECT_FALSE(form.lblscstatus->isVisibleTo(&form));  // no Security Center here
}

TEST_F(MainWindow, MissingVersionInformationLeavesTheSeparators) {
  WindowFixture fixture({&first}, ProgramIdentity{});
  EXPECT_EQ(fixture.Create().windowTitle(), " V, -");
}

TEST_F(MainWindow, ControlStateRule) {
  first.File("a.txt");
  first.SetDos("a.txt", H);
  WindowFixture fixture({&first});
  ui::TForm1& form = fixture.Create();
  struct Case {
    bool scanning, driveSelected, rows, rowSelected;
    bool scan, abort, unhideDelete, save, idleControls;
  } cases[] = {
      {false, false, false, false, false, false, false, false, true},
      {false, true, false, false, true, false, false, false, true},
      {false, true, true, false, true, false, false, true, true},
      {false, false, true, true, false, false, true, true, true},
      {true, true, true, true, false, true, false, true, false},
      {true, false, false, false, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scanning << c.driveSelected << c.rows << c.rowSelected);
    form.lvModel->Clear();
    if (c.rows) {
      std::vector<ResultRow> rows(1);
      rows[0].path = first.Path("a.txt");
      form.lvModel->AppendRows(std::move(rows));
    }
    form.lbdrives->clearSelection();
    if (c.driveSelected) form.lbdrives->item(0)->setSelected(true);
    if (c.rowSelected) {
      form.lv->selectionModel()->select(form.lvModel->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    form.Scanning = c.scanning;
    form.UpdateGui();
    EXPECT_EQ(form.btnscan->isEnabled(), c.scan);
    EXPECT_EQ(form.btnabort->isEnabled(), c.abort);
    EXPECT_EQ(form.btnunhide->isEnabled(), c.unhideDelete);
    EXPECT_EQ(form.btndelete->isEnabled(), c.unhideDelete);
    EXPECT_EQ(form.btnsave->isEnabled(), c.save);
    for (QWidget* w : std::initializer_list<QWidget*>{form.lbdrives, form.btnexit, form.cknosysfiles,
                                                      form.cknofolder, form.ckscanexeonly,
                                                      form.lblalldrives}) {
      EXPECT_EQ(w->isEnabled(), c.idleControls) << w->metaObject()->className();
    }
  }
  form.Scanning = false;
}

TEST_F(MainWindow, AllDrivesSelectsEveryDriveAndEnablesScan) {
  WindowFixture fixture({&first, &second});
  ui::TForm1& form = fixture.Create();
  QTest::mouseClick(form.lblalldrives, Qt::LeftButton);
  EXPECT_EQ(form.lbdrives->selectedItems().size(), 2);
  EXPECT_TRUE(form.btnscan->isEnabled());
}

TEST_F(MainWindow, CounterDimmingFollowsTheFilters) {
  WindowFixture fixture({&first});
  ui::TForm1& form = fixture.Create();
  const auto dimmed = [&] {
    return std::make_pair(!form.lblsystemlabel->isEnabled() && !form.lblsystem->isEnabled(),
                          !form.lblfolderlabel->isEnabled() && !form.lblfolder->isEnabled());
  };
  EXPECT_EQ(dimmed(), std::make_pair(false, false));
  form.cknosysfiles->click();
  EXPECT_EQ(dimmed(), std::make_pair(true, false));
  form.ckscanexeonly->click();  // Executable Only changes no label
  EXPECT_EQ(dimmed(), std::make_pair(true, false));
  form.cknofolder->click();
  EXPECT_EQ(dimmed(), std::make_pair(true, true));
  form.ckscanexeonly->click();
  EXPECT_EQ(dimmed(), std::make_pair(true, true));
  form.cknosysfiles->click();
  form.cknofolder->click();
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
  ui::TForm1& form = fixture.Create();
  Scan(form, {0});
  ASSERT_EQ(form.lvModel->rowCount(), 3);
  EXPECT_EQ(form.lblscanned->text(), "4");
  EXPECT_EQ(form.lblhidden->text(), "1");
  EXPECT_EQ(form.lblsystem->text(), "1");
  EXPECT_EQ(form.lblfolder->text(), "1");
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
  for (int row = 0; row < 3; ++row) {
    const QVariant colour = form.lvModel->data(form.lvModel->index(row, 2), Qt::ForegroundRole);
    switch (form.lvModel->Kind(row)) {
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
  EXPECT_TRUE(form.btnsave->isEnabled());
  EXPECT_FALSE(form.btnunhide->isEnabled());
}

TEST_F(MainWindow, SaveKeepsItsStateThroughAScanAndCloseIsRefused) {
  first.File("h.txt");
  first.SetDos("h.txt", H);
  WindowFixture fixture({&first});
  ui::TForm1& form = fixture.Create();
  form.show();
  for (const bool rowsBefore : {false, true}) {
    SCOPED_TRACE(rowsBefore);
    if (!rowsBefore) form.lvModel->Clear();
    form.UpdateGui();
    bool saveDuringScan = !rowsBefore;
    bool closedDuringScan = true;
    int listDuringScan = -1;
    QTimer::singleShot(0, &form, [&] {
      saveDuringScan = form.btnsave->isEnabled();
      listDuringScan = form.lvModel->rowCount();
      closedDuringScan = form.close();
    });
    Scan(form, {0});
    EXPECT_EQ(saveDuringScan, rowsBefore);
    EXPECT_EQ(listDuringScan, 0);  // emptied, yet Save kept its state
    EXPECT_FALSE(closedDuringScan);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.btnsave->isEnabled());
  }
  EXPECT_TRUE(form.close());
}

TEST_F(MainWindow, AbortEndsTheScanAndTheNextScanRunsNormally) {
  for (int i = 0; i < 40; ++i) {
    first.File("d/f" + std::to_string(i));
    first.SetDos("d/f" + std::to_string(i), H);
    second.File("g" + std::to_string(i));
    second.SetDos("g" + std::to_string(i), H);
  }
  WindowFixture fixture({&first, &second});
  ui::TForm1& form = fixture.Create();
  // Click Abort from inside the scan's event processing, after a few rows.
  QTimer clicker;
  QObject::connect(&clicker, &QTimer::timeout, [&] {
    if (form.lvModel->rowCount() >= 5 && form.btnabort->isEnabled()) {
      QTest::mouseClick(form.btnabort, Qt::LeftButton);
      clicker.stop();
    }
  });
  clicker.start(0);
  Scan(form, {0, 1});
  clicker.stop();
  EXPECT_THAT(fixture.dialogs.shown, ::testing::ElementsAre("information: Scan aborted by user."));
  const int rowsAtAbort = form.lvModel->rowCount();
  EXPECT_GE(rowsAtAbort, 5);
  EXPECT_LT(rowsAtAbort, 40);
  for (const std::string& path : Paths(form)) EXPECT_EQ(path.rfind(second.Root(), 0), std::string::npos);
  EXPECT_EQ(form.lblhidden->text().toInt(), rowsAtAbort);
  EXPECT_FALSE(form.AbortScan);

  fixture.dialogs.shown.clear();
  Scan(form, {0, 1});
  EXPECT_EQ(form.lvModel->rowCount(), 80);
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
}

TEST_F(MainWindow, ContextMenuOnlyOnARightPressOverARow) {
  for (const char* name : {"a", "b", "c", "d"}) {
    first.File(name);
    first.SetDos(name, H);
  }
  WindowFixture fixture({&first});
  ui::TForm1& form = fixture.Create();
  form.show();
  Scan(form, {0});
  ASSERT_EQ(form.lvModel->rowCount(), 4);
  QWidget* viewport = form.lv->viewport();
  const QPoint row1 = form.lv->visualRect(form.lvModel->index(1, 0)).center();
  const QPoint row3 = form.lv->visualRect(form.lvModel->index(3, 0)).center();
  const QPoint empty(10, viewport->height() - 5);

  QTest::mousePress(viewport, Qt::LeftButton, {}, row1);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, row1);
  EXPECT_FALSE(form.entrypopup->isVisible());
  QTest::mousePress(viewport, Qt::RightButton, {}, empty);
  EXPECT_FALSE(form.entrypopup->isVisible());

  // Rows 1 and 3 selected; a right press on row 3 keeps both and opens the menu.
  form.lv->selectionModel()->select(form.lvModel->index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QTest::mousePress(viewport, Qt::RightButton, {}, row3);
  EXPECT_TRUE(form.entrypopup->isVisible());
  EXPECT_EQ(form.FirstSelectedRow(), 1);
  form.entrypopup->hide();

  // A right press on an unselected row makes it the only selected row.
  const QPoint row0 = form.lv->visualRect(form.lvModel->index(0, 0)).center();
  QTest::mousePress(viewport, Qt::RightButton, {}, row0);
  EXPECT_EQ(form.SelectedRowsLastFirst(), std::vector<int>{0});
  form.entrypopup->hide();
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
  ui::TForm1& form = fixture.Create();
  Scan(form, {0});
  ASSERT_EQ(form.lvModel->rowCount(), 3);
  ASSERT_EQ(::unlink(first.Path("gone.txt").c_str()), 0);

  const auto selectNames = [&](std::initializer_list<const char*> names) {
    form.lv->clearSelection();
    for (int i = 0; i < form.lvModel->rowCount(); ++i) {
      for (const char* name : names) {
        if (form.lvModel->PathBytes(i) == first.Path(name)) {
          form.lv->selectionModel()->select(form.lvModel->index(i, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
      }
    }
  };
  selectNames({"ro.txt", "gone.txt"});
  QTest::mouseClick(form.btnunhide, Qt::LeftButton);
  EXPECT_THAT(fixture.dialogs.shown,
              ::testing::ElementsAre("error: Not all selected files could be unhidden!"));
  ASSERT_EQ(form.lvModel->rowCount(), 2);
  ASSERT_EQ(form.SelectedRowsLastFirst().size(), 1u);
  EXPECT_EQ(form.lvModel->PathBytes(form.SelectedRowsLastFirst()[0]), first.Path("gone.txt"));
  EXPECT_TRUE(form.btnunhide->isEnabled());  // the failed row is still selected
  // Read-only and system kept, hidden gone.
  EXPECT_EQ(fixture.fs.ReadAttributes(first.Path("ro.txt")), kAttrReadOnly | S | kAttrArchive);

  fixture.dialogs.shown.clear();
  selectNames({"kill.exe"});
  QTest::mouseClick(form.btndelete, Qt::LeftButton);
  EXPECT_THAT(fixture.dialogs.shown,
              ::testing::ElementsAre("information: All selected files and directories deleted."));
  EXPECT_FALSE(first.Exists("kill.exe"));
  EXPECT_EQ(form.lvModel->rowCount(), 1);
  EXPECT_FALSE(form.btndelete->isEnabled());
  EXPECT_EQ(form.lblhidden->text(), "2");  // the counters keep their values
}

TEST_F(MainWindow, SkinLeavesTag99ControlsAlone) {
  WindowFixture fixture({&first});
  ui::TForm1& form = fixture.Create();
  for (QWidget* exempt : std::initializer_list<QWidget*>{form.btnscan, form.btnexit, form.cknosysfiles, form.lv}) {
    EXPECT_EQ(exempt->property(ui::kTagProperty).toInt(), 99);
    EXPECT_FALSE(exempt->property("tarnwickSkinned").toBool());
  }
  EXPECT_TRUE(form.lbdrives->property("tarnwickSkinned").toBool());
}

}  // namespace
}  // namespace tarnwick
