// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autorun window: the autorun.inf files found at the drive roots, each with
// its size and rating, the text of the selected one, and Unhide and Delete.

#include <QDialog>
#include <QList>
#include <QPixmap>

#include <string>
#include <vector>

#include "ui/app_services.h"

class QFrame;
class QItemSelection;
class QLabel;
class QPlainTextEdit;
class QStandardItemModel;
class QToolButton;

namespace tarnwick::ui {

class ResultListView;

class Tautorunfrm final : public QDialog {
  Q_OBJECT

 public:
  enum Column { kFilename = 0, kSize = 1, kStatus = 2 };
  // Where a row keeps its image index, read back by UpdateGui.
  static constexpr int kImageIndexRole = Qt::UserRole + 1;

  // Builds the window and runs FormCreate; `owner` is the main window it is centred over.
  Tautorunfrm(AppServices services, QWidget* owner);
  ~Tautorunfrm() override;

  // Placement over the owner, empty text box, button states.
  void FormCreate();
  // Takes the found-file list (not owned; entries are removed from it by Delete) and fills the list.
  void FormInit(std::vector<std::string>& files);
  // Appends one row per entry of Files, rating each file afresh.
  void FillListView();
  // A row was selected (its text is shown) or deselected (the text box is emptied).
  void lvSelectItem(int row, bool selected);
  // Unhide for a selected hidden row, Delete for any selected row.
  void UpdateGui();
  void btnunhideClick();
  void btndeleteClick();
  void SpeedButton1Click();

  // The selected row, or -1; -1 too while a deselection that a new selection follows is handled.
  int SelectedRow() const;

  // The found-file list; row i of lv belongs to entry i.
  std::vector<std::string>* Files = nullptr;

  // Controls.
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  ResultListView* lv = nullptr;
  QStandardItemModel* lvItems = nullptr;
  QPlainTextEdit* memoautorun = nullptr;
  QFrame* Shape1 = nullptr;
  QFrame* Shape2 = nullptr;
  QFrame* Shape3 = nullptr;
  QFrame* Shape4 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QToolButton* btnunhide = nullptr;
  QToolButton* btndelete = nullptr;
  QToolButton* SpeedButton1 = nullptr;

 private:
  void BuildControls();
  void ConnectHandlers();
  void lvSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
  // Empties the list and the text box, fills the list again and applies the button rules.
  void Refill();
  // Runs a handler; an error that escapes it is shown in the error box and ends that handler only.
  template <typename Handler>
  void Guarded(Handler&& handler);

  AppServices services_;
  QList<QPixmap> images_;
  bool deselectionBeforeSelection_ = false;
};

}  // namespace tarnwick::ui
