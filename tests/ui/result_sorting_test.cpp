// SPDX-License-Identifier: GPL-3.0-or-later
// Header clicks on the result list of a real scan: sizes sort as numbers,
// times as times and paths as a file manager lists them; a second click
// reverses, a third brings the found order back; Save writes the order shown;
// and the buttons and the menu act on the rows as shown after a sort.
#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::TempTree;
using testing::WindowFixture;

// Runs a real scan over four hidden files in a temp folder and then works the result list as a
// user would, with mouse clicks on the header, the buttons and the menu actions. SetUp does the
// scan, so each test begins with four unsorted rows. Tests read the rows back by name through
// Shown, which follows the order on screen, and pass row numbers of that order to SelectRows. The
// model and the view are looked up once and stay in use through later scans and removals.
class ResultSorting : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the pointers that are still null
    // here are not followed.
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    // Name, size and time chosen so that no column's text order is its real order.
    Add("b10.txt", 5, 2020, 1, 5, 9);
    // As text 1000 comes before 20, 300 and 5, and b10 comes before b9. The month 12 of 2019 is
    // the largest of the four although this file is the oldest.
    Add("b9.txt", 1000, 2019, 12, 1, 10);
    // The capital B sorts before a in plain byte order, yet a.txt must come first. On a 12-hour
    // clock 14:00 reads 02:00, which as text would come before 09:00.
    Add("B2.txt", 20, 2020, 1, 5, 14);
    Add("a.txt", 300, 2020, 1, 5, 11);
    form = &fixture.Create();
    // The window is shown before any click, because ClickHeader works from the positions of a
    // laid-out header.
    form->show();
    Control<QListWidget>(*form, "driveList")->item(0)->setSelected(true);
    testing::ScanAndWait(*form);
    model = Control<ui::ResultModel>(*form, "resultModel");
    view = Control<ui::ResultListView>(*form, "resultView");
    // A fatal failure here stops the test body too, so the tests may use rows 0 to 3 without
    // asking again.
    ASSERT_EQ(model->rowCount(), 4);
  }

  // The time is set last, since writing the content would leave the current time on the file.
  void Add(const std::string& name, std::size_t size, int year, int month, int day, int hour) {
    tree.File(name, std::string(size, 'x'));
    tree.SetDos(name, kAttrHidden);
    tree.SetLocalMtime(name, year, month, day, hour, 0, 0);
  }

  // The names of the rows, top to bottom.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // Cuts the root and the separator after it: with the root /tmp/t, six bytes, the name in
    // /tmp/t/a.txt begins at byte 7.
    for (int i = 0; i < model->rowCount(); ++i)
      names.push_back(model->pathBytes(i).substr(tree.Root().size() + 1));
    return names;
  }

  // Clicks the middle of the section, away from the edges where a press would start a resize. A
  // section that begins at 100 and is 80 wide is clicked at 140. The event goes to the viewport,
  // which is the widget that receives mouse input in an item view.
  void ClickHeader(int section) {
    QHeaderView* header = view->header();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  // Replaces the selection. The numbers are rows as shown at this moment, so call it after the
  // sort it is meant for.
  void SelectRows(std::initializer_list<int> rows) {
    view->clearSelection();
    for (const int row : rows) {
      view->selectionModel()->select(model->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }

  // Declared before the fixture that is given its address, so it is built first and destroyed
  // last.
  TempTree tree;
  WindowFixture fixture{{&tree}};
  ui::MainWindow* form = nullptr;
  ui::ResultModel* model = nullptr;
  ui::ResultListView* view = nullptr;
};

TEST_F(ResultSorting, ClicksSortReverseAndReturnToTheFoundOrder) {
  // Taken from the scan and not written out, because the order in which a folder lists its entries
  // is not fixed.
  const std::vector<std::string> found = Shown();
  const struct {
    int section;
    // The descending order is this list read backwards. That holds only while no two files tie in
    // a column; tied rows would keep their found order in both directions.
    std::vector<std::string> ascending;
  } cases[] = {
      {ui::ResultModel::kSize, {"b10.txt", "B2.txt", "a.txt", "b9.txt"}},
      {ui::ResultModel::kModified, {"b9.txt", "b10.txt", "a.txt", "B2.txt"}},
      {ui::ResultModel::kFilename, {"a.txt", "B2.txt", "b9.txt", "b10.txt"}},
  };
  QHeaderView* header = view->header();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    ClickHeader(c.section);
    EXPECT_EQ(Shown(), c.ascending);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the wait cursor is gone again
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), c.section);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    ClickHeader(c.section);
    EXPECT_THAT(Shown(), ElementsAreArray(c.ascending.rbegin(), c.ascending.rend()));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The third click ends the cycle, so the next column starts again from the found order.
    ClickHeader(c.section);
    EXPECT_EQ(Shown(), found);
    EXPECT_FALSE(header->isSortIndicatorShown());
  }
  // Another column's click starts over from ascending.
  ClickHeader(ui::ResultModel::kSize);
  // Two clicks leave the size column descending. If the click count carried over to another
  // column, the next click would bring back the found order and not sort the names ascending.
  ClickHeader(ui::ResultModel::kSize);
  ClickHeader(ui::ResultModel::kFilename);
  EXPECT_EQ(Shown(), cases[2].ascending);
  // A new scan shows its rows as found, and the arrow is gone.
  testing::ScanAndWait(*form);
  EXPECT_EQ(Shown(), found);
  EXPECT_FALSE(header->isSortIndicatorShown());
}

TEST_F(ResultSorting, HeaderClicksWaitForTheScanToEnd) {
  const std::vector<std::string> found = Shown();
  // Holds the file system so that the scan is stuck halfway. Waiting until someone waits on it
  // makes sure the header click falls inside the scan.
  fixture.fs.Hold();
  QTest::mouseClick(Control<QToolButton>(*form, "scanButton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.fs.SomeoneWaits(); }, 10000));
  ClickHeader(ui::ResultModel::kSize);
  EXPECT_EQ(model->sortColumn(), -1);
  // Set up before the release, so the end of the scan cannot go by unseen.
  QSignalSpy finished(form, &ui::MainWindow::scanFinished);
  fixture.fs.Release();
  ASSERT_TRUE(finished.wait(60000));
  // The click made during the scan was dropped, not put off until the end. The same click sorts
  // once the scan is over.
  EXPECT_EQ(Shown(), found);
  EXPECT_FALSE(view->header()->isSortIndicatorShown());
  ClickHeader(ui::ResultModel::kSize);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"b10.txt", "B2.txt", "a.txt", "b9.txt"}));
}

TEST_F(ResultSorting, SaveWritesTheRowsInTheOrderShown) {
  // A separate folder, so that the saved list does not land in the scanned tree.
  TempTree target;
  ClickHeader(ui::ResultModel::kSize);
  // The second click makes the order descending: 1000, 300, 20, 5 bytes.
  ClickHeader(ui::ResultModel::kSize);
  fixture.dialogs.saveAnswer = QString::fromStdString(target.Path("list.txt"));
  QTest::mouseClick(Control<QToolButton>(*form, "saveButton"), Qt::LeftButton);
  std::istringstream lines(testing::ReadAll(target.Path("list.txt")));
  std::vector<std::string> written;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find(tree.Root());
    ASSERT_NE(start, std::string::npos) << line;
    // The path ends at the next comma, so the file names must not hold one. With the root /t, a
    // line holding /t/a.txt,300 has its start at 0 and its end at 8, and substr(3, 5) gives a.txt.
    const std::size_t end = line.find(',', start);
    written.push_back(
        line.substr(start + tree.Root().size() + 1, end - start - tree.Root().size() - 1));
  }
  EXPECT_THAT(written, ElementsAre("b9.txt", "a.txt", "B2.txt", "b10.txt"));
}

TEST_F(ResultSorting, ActionsHitTheRowsAsShownAndTheRestStaySorted) {
  ClickHeader(ui::ResultModel::kSize);  // b10 5, B2 20, a 300, b9 1000
  // Rows 2 and 3 as shown are a.txt and b9.txt. The checks on disk tell whether the action took
  // these files or those at the same places in the found order.
  SelectRows({2, 3});
  QTest::mouseClick(Control<QToolButton>(*form, "deleteButton"), Qt::LeftButton);
  EXPECT_FALSE(tree.Exists("a.txt"));
  EXPECT_FALSE(tree.Exists("b9.txt"));
  EXPECT_TRUE(tree.Exists("b10.txt"));
  EXPECT_TRUE(tree.Exists("B2.txt"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"b10.txt", "B2.txt"}));
  EXPECT_TRUE(view->header()->isSortIndicatorShown());

  ClickHeader(ui::ResultModel::kSize);  // descending: B2, b10
  SelectRows({1});
  // Emptied so that the check below sees just the window this action opens.
  fixture.dialogs.shown.clear();
  Control<QAction>(*form, "fileInfoAction")->trigger();
  EXPECT_THAT(
      fixture.dialogs.shown,
      ElementsAre(QString::fromStdString("modal: Fileinfo for file " + tree.Path("b10.txt"))));
  // Row 1, b10.txt, is still selected. Once it is no longer hidden it leaves the list, while
  // B2.txt keeps its attribute and its row.
  QTest::mouseClick(Control<QToolButton>(*form, "unhideButton"), Qt::LeftButton);
  EXPECT_EQ(fixture.fs.ReadAttributes(tree.Path("b10.txt")) & kAttrHidden, 0u);
  EXPECT_EQ(fixture.fs.ReadAttributes(tree.Path("B2.txt")) & kAttrHidden, kAttrHidden);
  EXPECT_EQ(Shown(), std::vector<std::string>{"B2.txt"});

  // Back to the found order: the one row left.
  ClickHeader(ui::ResultModel::kSize);
  EXPECT_EQ(Shown(), std::vector<std::string>{"B2.txt"});
}

TEST_F(ResultSorting, TheSelectionAndTheCurrentRowFollowTheirRowsThroughASort) {
  const std::vector<std::string> found = Shown();
  // Row 2 is left out, so a selection that stayed on the same row numbers could be told from one
  // that follows its files.
  SelectRows({0, 1, 3});
  // NoUpdate moves the current cell without touching the selection. Column 2 is used because a
  // reset to column 0 would then show.
  view->selectionModel()->setCurrentIndex(model->index(3, 2), QItemSelectionModel::NoUpdate);
  const std::vector<std::string> selected = {found[0], found[1], found[3]};
  // Four clicks cover a first sort, a change of column, a reversal and the return to the found
  // order.
  for (const int section : {ui::ResultModel::kSize, ui::ResultModel::kFilename,
                            ui::ResultModel::kFilename, ui::ResultModel::kFilename}) {
    SCOPED_TRACE(section);
    ClickHeader(section);
    std::vector<std::string> now;
    for (const int row : form->selectedRowsLastFirst())
      now.push_back(model->pathBytes(row).substr(tree.Root().size() + 1));
    EXPECT_THAT(now, ::testing::UnorderedElementsAreArray(selected));
    const QModelIndex current = view->currentIndex();
    EXPECT_EQ(model->pathBytes(current.row()).substr(tree.Root().size() + 1), found[3]);
    EXPECT_EQ(current.column(), 2);
  }
}

}  // namespace
}  // namespace tarnwick
