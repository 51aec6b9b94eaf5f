// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autorun window: the autorun.inf files found at the drive roots, each with
// its size and rating, the text of the selected one, and Unhide and Delete.

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>

#include <string>
#include <vector>

#include "platform/autorun_text.h"
#include "ui/app_services.h"

class QItemSelection;
class QPlainTextEdit;
class QStandardItemModel;
class QToolButton;

namespace tarnwick::ui {

class ResultListView;

// The last line of the text box when the file's text goes on beyond what is shown.
inline constexpr const char* kAutorunTextRestNotShown =
    "[The rest of this file, beyond its first 1 MiB, is not shown.]";

// The text box's text: the bytes decoded from the user's 8-bit encoding (bytes
// that are not valid there become U+FFFD), CR, LF and CR LF each one line
// break, what would act instead of showing escaped (ShownText), and, when the
// text was cut, a last line saying the rest is not shown.
QString AutorunBoxText(const platform::AutorunTextStart& start);

class AutorunDialog final : public QDialog {
  Q_OBJECT

 public:
  enum Column { kFilename = 0, kSize = 1, kStatus = 2 };
  // Where a row keeps its image index, read back by the button rules.
  static constexpr int kImageIndexRole = Qt::UserRole + 1;

  // Builds the window centred over `owner`, the main window.
  AutorunDialog(AppServices services, QWidget* owner);
  ~AutorunDialog() override;

  // Takes the found-file list (not owned; Delete removes entries from it) and fills the list.
  void setFiles(std::vector<std::string>& files);
  // The selected row, or -1; -1 too while a deselection that a new selection follows is handled.
  int selectedRow() const;
  // Unhide for a selected row rated hidden, Delete for any selected row.
  void updateButtons();

 private slots:
  void onUnhideClicked();
  void onDeleteClicked();
  void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

 private:
  void buildControls();
  // Appends one row per found file, rating each file afresh.
  void fillList();
  // A row was selected (its text is shown) or deselected (the text box is emptied).
  void onRowSelected(int row, bool selected);
  // Empties the list and the text box, fills the list again and applies the button rules.
  void refill();
  template <typename Handler>
  void guarded(Handler&& handler);

  AppServices services_;
  std::vector<std::string>* files_ = nullptr;  // row i belongs to entry i
  QList<QPixmap> rowImages_;
  bool deselectionBeforeSelection_ = false;

  ResultListView* fileView_ = nullptr;
  QStandardItemModel* fileModel_ = nullptr;
  QPlainTextEdit* textBox_ = nullptr;
  QToolButton* unhideButton_ = nullptr;
  QToolButton* deleteButton_ = nullptr;
  QToolButton* closeButton_ = nullptr;
};

}  // namespace tarnwick::ui
