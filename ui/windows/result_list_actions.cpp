// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/result_list_actions.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>

#include <algorithm>
#include <stdexcept>

#include "ui/path_transfer.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "ui/windows/window_setup.h"

namespace tarnwick::ui {

// Wires sorting, copying, dragging and folder opening into a view and a menu that already exist.
// Header clicks, the copy action and both menu items reach their handlers through guarded, so what
// a handler throws goes to RunGuarded with the dialogs and the window. A sort carries the
// selection and the current row across as stored row numbers, while both path commands start from
// selectedPaths. The view, model and dialogs are held by reference, so they must stay alive as
// long as a click or action can arrive.
ResultListActions::ResultListActions(QWidget& window, ResultListView& view, ResultModel& model,
                                     QMenu& menu, Dialogs& dialogs, DesktopCalls desktop)
    : QObject(&window),
      window_(window),
      view_(view),
      model_(model),
      dialogs_(dialogs),
      desktop_(std::move(desktop)) {
  setObjectName(QStringLiteral("resultListActions"));

  QHeaderView* header = view_.header();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(false);
  connect(header, &QHeaderView::sectionClicked, this,
          [this](int section) { guarded([&] { onHeaderClicked(section); }); });
  // A reset can leave the model in another order than the arrow shows, so the arrow is read from
  // the model again.
  connect(&model_, &QAbstractItemModel::modelReset, this, [this] { showSortIndicator(); });

  // Rows go out as file URLs; nothing is dropped in.
  view_.setDragDropMode(QAbstractItemView::DragOnly);
  view_.setDefaultDropAction(Qt::CopyAction);

  // What Ctrl+C works in the list (the window's shortcut table binds the key):
  // the paths, not the text of the current cell.
  copyPaths_ = new QAction(QCoreApplication::translate("ResultListActions", "Copy"), &view_);
  copyPaths_->setObjectName(QStringLiteral("copyPathsAction"));
  connect(copyPaths_, &QAction::triggered, this,
          [this] { guarded([this] { copySelectedPaths(); }); });

  // Asking an empty list for its first item is not allowed, hence the null. Inserting before a
  // null action appends, so an empty menu gets the same items in the same order.
  QAction* first = menu.actions().isEmpty() ? nullptr : menu.actions().constFirst();
  auto* openFolder = new QAction(
      QCoreApplication::translate("ResultListActions", "Open Containing Folder"), &menu);
  openFolder->setObjectName(QStringLiteral("openFolderAction"));
  auto* copyPath =
      new QAction(QCoreApplication::translate("ResultListActions", "Copy Path"), &menu);
  copyPath->setObjectName(QStringLiteral("copyPathAction"));
  // All three inserts go before the same old first item, so they end up in the order of the calls:
  // Open Containing Folder, Copy Path, separator, then what the menu held before.
  menu.insertAction(first, openFolder);
  menu.insertAction(first, copyPath);
  menu.insertSeparator(first);
  connect(openFolder, &QAction::triggered, this,
          [this] { guarded([this] { openContainingFolder(); }); });
  connect(copyPath, &QAction::triggered, this,
          [this] { guarded([this] { copySelectedPaths(); }); });
}

template <typename Handler>
void ResultListActions::guarded(Handler&& handler) {
  RunGuarded(dialogs_, &window_, std::forward<Handler>(handler));
}

void ResultListActions::setSortingAllowed(bool allowed) {
  // Stops the clicks only. The rows keep the order they are in, and the arrow stays as it was.
  view_.header()->setSectionsClickable(allowed);
}

void ResultListActions::onHeaderClicked(int section) {
  // A sort of a million rows takes a moment.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Override cursors stack, so each set needs its own restore. The destructor does it on every way
  // out, also when the sort throws.
  struct RestoreCursor {
    ~RestoreCursor() { QGuiApplication::restoreOverrideCursor(); }
  } restoreCursor;
  // The selection and the current row go through the sort as the rows' places
  // in the found order, one bit a row: left to itself, the selection would keep
  // one persistent index for every selected row (1,000,000 rows all but one
  // selected: 200 MiB more and a second longer).
  QItemSelectionModel& selection = *view_.selectionModel();
  // Indexed by storedRow, not by the row on screen: screen rows change with the sort, stored
  // numbers do not. With stored row 7 shown at row 0 and selected, flag 7 is set, and flag 7 finds
  // the row again wherever it lands.
  std::vector<bool> selected(static_cast<std::size_t>(model_.rowCount()));
  for (const QItemSelectionRange& range : selection.selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row)
      selected[model_.storedRow(row)] = true;
  }
  const QModelIndex current = selection.currentIndex();
  const std::size_t currentStored =
      current.isValid() ? model_.storedRow(current.row()) : selected.size();
  const int currentColumn = current.column();
  // Clears the current index as well as the selection, so both must have been read by now, and it
  // must come before the sort for the sort to find no selection to carry.
  selection.clear();
  // A click on another column starts at ascending there, whatever the order was. Clicking one
  // column three times from found order gives ascending, descending and found order again.
  if (model_.sortColumn() != section) {
    model_.sort(section, Qt::AscendingOrder);
  } else if (model_.sortOrder() == Qt::AscendingOrder) {
    model_.sort(section, Qt::DescendingOrder);
  } else {
    model_.restoreFoundOrder();
  }
  showSortIndicator();
  QItemSelection restored;
  const int rows = model_.rowCount();
  const int lastColumn = model_.columnCount() - 1;
  int runStart = -1;
  int currentRow = -1;
  // Runs one step past the last row, where stored lies outside the flags and so closes a run that
  // reaches the bottom. With five rows and rows 1, 2 and 4 selected, row 3 closes the range 1 to 2
  // and the extra step at 5 closes 4 to 4.
  for (int row = 0; row <= rows; ++row) {
    const std::size_t stored = row < rows ? model_.storedRow(row) : selected.size();
    if (stored == currentStored) currentRow = row;
    const bool inRun = stored < selected.size() && selected[stored];
    if (inRun && runStart < 0) runStart = row;
    if (!inRun && runStart >= 0) {
      // The range spans every column, because selectedRows reports a row only when all its columns
      // are selected.
      restored.select(model_.index(runStart, 0), model_.index(row - 1, lastColumn));
      runStart = -1;
    }
  }
  if (currentRow >= 0) {
    // NoUpdate moves the current index without touching the selection, which is put back by the
    // call below.
    selection.setCurrentIndex(model_.index(currentRow, currentColumn),
                              QItemSelectionModel::NoUpdate);
  }
  selection.select(restored, QItemSelectionModel::Select);
}

void ResultListActions::showSortIndicator() {
  QHeaderView* header = view_.header();
  // A negative sort column means the rows stand in found order, for which there is no arrow to
  // show.
  if (model_.sortColumn() < 0) {
    header->setSortIndicatorShown(false);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    return;
  }
  header->setSortIndicator(model_.sortColumn(), model_.sortOrder());
  header->setSortIndicatorShown(true);
}

std::vector<std::string> ResultListActions::selectedPaths() const {
  std::vector<int> rows;
  for (const QModelIndex& index : view_.selectionModel()->selectedRows())
    rows.push_back(index.row());
  // selectedRows promises no order, so the rows are sorted here. That also makes the front path
  // the topmost selected one, which openContainingFolder relies on.
  std::sort(rows.begin(), rows.end());
  std::vector<std::string> paths;
  paths.reserve(rows.size());
  for (const int row : rows) paths.push_back(model_.pathBytes(row));
  return paths;
}

void ResultListActions::copySelectedPaths() {
  const std::vector<std::string> paths = selectedPaths();
  if (paths.empty()) return;
  // The clipboard takes ownership of the mime data, hence the release. With nothing selected the
  // return above leaves the clipboard's content alone.
  QGuiApplication::clipboard()->setMimeData(PathsMimeData(paths).release());
}

void ResultListActions::openContainingFolder() {
  const std::vector<std::string> paths = selectedPaths();
  if (paths.empty()) return;
  // With several rows selected, only the topmost one is shown. The throw below is how a failure
  // reaches the user, through guarded.
  if (!RevealInFileManager(paths.front(), desktop_)) {
    throw std::runtime_error(
        QCoreApplication::translate("ResultListActions", "No file manager could show the folder")
            .toStdString());
  }
}

}  // namespace tarnwick::ui
