// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file information window: one result entry's path, size, times,
// attribute flags and version strings, read once when the window opens.

#include <QDialog>
#include <QString>

#include <string>

#include "core/date_time.h"
#include "core/file_system.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace tarnwick::ui {

// What the labels say when the entry has gone since the scan.
inline constexpr const char* kNoLongerExists =
    QT_TRANSLATE_NOOP("FileInfoDialog", "(no longer exists)");

// A local time as the user's regional settings write it: the short date, then
// a blank and the long time unless it is exactly midnight to the second.
// Linux: the LC_TIME locale's D_FMT and T_FMT; Windows: the user's short date
// and time formats.
QString RegionalDateTimeText(const CalendarTime& time);

class FileInfoDialog final : public QDialog {
  Q_OBJECT

 public:
  // `owner` is the main window, over which the window is centred.
  FileInfoDialog(FileSystem& fs, TimeServices& time, QWidget* owner);

  // Reads the entry at `path` (bytes) and fills the window.
  void showEntry(const std::string& path);

 private:
  void buildControls();
  QString timeText(FileTime time) const;

  FileSystem& fs_;
  TimeServices& time_;
  QLineEdit* nameField_ = nullptr;
  QLabel* sizeValue_ = nullptr;
  QLabel* createdValue_ = nullptr;
  QLabel* modifiedValue_ = nullptr;
  QLabel* flagsValue_ = nullptr;
  QLabel* productValue_ = nullptr;
  QLabel* copyrightValue_ = nullptr;
  QLabel* versionValue_ = nullptr;
  QToolButton* closeButton_ = nullptr;
};

}  // namespace tarnwick::ui
