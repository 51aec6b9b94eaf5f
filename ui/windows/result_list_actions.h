// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the result list offers beyond the window's buttons: header clicks sort,
// Ctrl+C and Copy Path copy the selected paths, rows drag out to a file manager
// as file URLs, and Open Containing Folder shows an entry in the file manager.

#include <QObject>

#include <string>
#include <vector>

#include "ui/reveal_in_file_manager.h"

class QAction;
class QMenu;
class QWidget;

namespace tarnwick::ui {

class Dialogs;
class ResultListView;
class ResultModel;

class ResultListActions final : public QObject {
  Q_OBJECT

 public:
  // Sets `view` (over `model`) up for sorting, copying and dragging, and puts
  // Open Containing Folder and Copy Path into `menu` above its first item.
  // Errors go to `dialogs` over `window`.
  ResultListActions(QWidget& window, ResultListView& view, ResultModel& model, QMenu& menu,
                    Dialogs& dialogs, DesktopCalls desktop);

  // Header clicks sort only while this is on; the window turns it off while a
  // scan appends rows, which come in found order.
  void setSortingAllowed(bool allowed);
  // The selected rows' paths, top to bottom as shown.
  std::vector<std::string> selectedPaths() const;
  // Copies the selected rows' paths; the window's Ctrl+C in the list works it.
  QAction* copyPathsAction() const { return copyPaths_; }

 private:
  // Found order, then ascending, then descending, then found order again.
  void onHeaderClicked(int section);
  // The header's sort arrow as the model is sorted.
  void showSortIndicator();
  void copySelectedPaths();
  void openContainingFolder();
  template <typename Handler>
  void guarded(Handler&& handler);

  QWidget& window_;
  ResultListView& view_;
  ResultModel& model_;
  Dialogs& dialogs_;
  DesktopCalls desktop_;
  QAction* copyPaths_ = nullptr;
};

}  // namespace tarnwick::ui
