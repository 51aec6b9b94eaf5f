// SPDX-License-Identifier: GPL-3.0-or-later
// Paths leaving the result list of a real scan: Ctrl+C and Copy Path put the
// selected rows' full paths on the clipboard (text and file URLs), a drag
// carries the same, and a name that is not UTF-8 keeps its bytes all the way.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/path_transfer.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

QByteArray Bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(FileUrl, PercentEncodesEveryByteAFileUrlCannotCarry) {
  const struct {
    std::string path;
    const char* url;
  } cases[] = {
      {"/media/USB/notes.txt", "file:///media/USB/notes.txt"},
      {"/media/USB/caf\xe9 \xff.txt", "file:///media/USB/caf%E9%20%FF.txt"},
      {"/m/caf\xc3\xa9", "file:///m/caf%C3%A9"},
      {"/m/a#b?c%d;e", "file:///m/a%23b%3Fc%25d%3Be"},
      {"/m/-rf", "file:///m/-rf"},
      {"/m/new\nline", "file:///m/new%0Aline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const QByteArray url = ui::FileUrl(c.path);
    EXPECT_EQ(url, c.url);
    // A reader of the URL gets the path's bytes back.
    EXPECT_EQ(
        QByteArray::fromPercentEncoding(QUrl::fromEncoded(url).path(QUrl::FullyEncoded).toLatin1()),
        Bytes(c.path));
  }
}

class PathTransfer : public ::testing::Test {
 public:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    for (const char ch : tree.Root()) {
      if (!std::isalnum(static_cast<unsigned char>(ch)) &&
          std::string("/-_.~").find(ch) == std::string::npos)
        GTEST_SKIP() << "the temp folder's name needs encoding itself: " << tree.Root();
    }
    for (const char* name : {"caf\xe9 \xff.txt", "plain.txt", "zz.txt"}) {
      tree.File(name);
      tree.SetDos(name, kAttrHidden);
    }
    form = &fixture.Create();
    form->show();
    Control<QListWidget>(*form, "driveList")->item(0)->setSelected(true);
    testing::ScanAndWait(*form);
    model = Control<ui::ResultModel>(*form, "resultModel");
    view = Control<ui::ResultListView>(*form, "resultView");
    ASSERT_EQ(model->rowCount(), 3);
    // Shown sorted by name, so the rows' order is known.
    model->sort(ui::ResultModel::kFilename, Qt::AscendingOrder);
    ASSERT_EQ(model->pathBytes(0), tree.Path("caf\xe9 \xff.txt"));
    ASSERT_EQ(model->pathBytes(2), tree.Path("zz.txt"));
  }

  void SelectRows(std::initializer_list<int> rows) {
    view->clearSelection();
    for (const int row : rows) {
      view->selectionModel()->select(model->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }

  // What rows 0 and 2 carry: the bytes, and the URLs.
  QByteArray ExpectedText() const {
    return Bytes(tree.Path("caf\xe9 \xff.txt") + "\n" + tree.Path("zz.txt"));
  }
  QByteArray ExpectedUris() const {
    return Bytes("file://" + tree.Root() + "/caf%E9%20%FF.txt\r\nfile://" + tree.Root() +
                 "/zz.txt\r\n");
  }

  TempTree tree;
  WindowFixture fixture{{&tree}};
  ui::MainWindow* form = nullptr;
  ui::ResultModel* model = nullptr;
  ui::ResultListView* view = nullptr;
};

TEST_F(PathTransfer, CopyPutsTheSelectedFullPathsOnTheClipboard) {
  const struct {
    const char* name;
    std::function<void(PathTransfer&)> copy;
  } ways[] = {
      {"Ctrl+C in the list",
       [](PathTransfer& t) {
         t.view->setFocus();
         t.view->setCurrentIndex(t.model->index(2, 1));  // the view alone would copy this cell
         t.SelectRows({2, 0});
         QTest::keyClick(t.view, Qt::Key_C, Qt::ControlModifier);
       }},
      {"Copy Path in the row menu",
       [](PathTransfer& t) {
         t.SelectRows({2, 0});
         Control<QAction>(*t.form, "copyPathAction")->trigger();
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    QGuiApplication::clipboard()->clear();
    way.copy(*this);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->data("text/plain"), ExpectedText());
    EXPECT_EQ(copied->data("text/uri-list"), ExpectedUris());
    ASSERT_EQ(copied->urls().size(), 2);
    EXPECT_EQ(
        QByteArray::fromPercentEncoding(copied->urls()[0].path(QUrl::FullyEncoded).toLatin1()),
        Bytes(tree.Path("caf\xe9 \xff.txt")));
  }
  // Nothing selected: the clipboard keeps what it had.
  QGuiApplication::clipboard()->setText("kept");
  view->clearSelection();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(PathTransfer, RowsDragOutAsFileUrlsAndNothingDropsIn) {
  EXPECT_TRUE(view->dragEnabled());
  EXPECT_EQ(view->dragDropMode(), QAbstractItemView::DragOnly);
  EXPECT_FALSE(view->acceptDrops());
  EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsDragEnabled);
  EXPECT_EQ(model->supportedDragActions(), Qt::CopyAction);
  EXPECT_TRUE(model->mimeTypes().contains("text/uri-list"));
  // What the view hands to the drag: every cell of the selected rows.
  SelectRows({2, 0});
  const std::unique_ptr<QMimeData> dragged(
      model->mimeData(view->selectionModel()->selectedIndexes()));
  ASSERT_NE(dragged, nullptr);
  EXPECT_EQ(dragged->data("text/uri-list"), ExpectedUris());
  EXPECT_EQ(dragged->data("text/plain"), ExpectedText());
}

}  // namespace
}  // namespace tarnwick
