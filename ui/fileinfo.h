// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tfileinfofrm: one result entry's path, size, times, attribute flags and
// version strings, read once when the window opens.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/file_system.h"
#include "core/pe_version.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace tarnwick::ui {

// What the labels say when the entry has gone since the scan.
inline constexpr const char* kNoLongerExists = "(no longer exists)";

// A local time as the user's regional settings write it: the short date, then
// a blank and the long time unless it is exactly midnight to the second.
// Linux: the LC_TIME locale's D_FMT and T_FMT; Windows: the user's short date
// and time formats.
QString RegionalDateTimeText(const CalendarTime& time);

// The version strings of the file at `path`: read from its first
// kMaxVersionScanBytes bytes when it is a regular file holding a PE image;
// nullopt otherwise. A link is not followed.
std::optional<VersionStrings> ReadFileVersionStrings(const std::string& path);

class Tfileinfofrm final : public QDialog {
  Q_OBJECT

 public:
  // `parent` is the main window, over which the window places itself.
  Tfileinfofrm(FileSystem& fs, TimeServices& time, QWidget* parent);

  // Places the window over the main window; runs on creation.
  void FormCreate();
  // Reads the entry at `path` and fills the window.
  void FormInit(const std::string& path);
  // The Close button.
  void SpeedButton1Click();

  // What FormInit read, kept until the window closes.
  std::string Path;
  bool AttributesRead = false;  // false when the entry's attributes could not be read
  bool IsDirectory = false;
  bool IsHidden = false;
  bool IsSystem = false;
  bool IsReadOnly = false;
  bool DetailsRead = false;  // false when the find step delivered nothing
  std::uint64_t FileSize = 0;
  std::optional<FileTime> CreationTime;
  FileTime LastWriteTime = 0;

  // Controls.
  QLabel* Label1 = nullptr;
  QLineEdit* edfilename = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblfilesize = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* lblcreated = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* lblmodified = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* lblflags = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblproduct = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* lblcopyright = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* lblversion = nullptr;
  QToolButton* SpeedButton1 = nullptr;

 private:
  void BuildControls();
  QString TimeText(FileTime time) const;
  void SetValue(QLabel* label, const QString& text);

  FileSystem& fs_;
  TimeServices& time_;
};

}  // namespace tarnwick::ui
