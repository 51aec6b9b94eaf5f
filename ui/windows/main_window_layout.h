// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls at their fixed places: the banner, the result
// list, and the panel below it with the drives, the filters, the buttons and
// the counters. Built once; the window keeps the pointers and wires them up.

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;
class QWidget;

namespace tarnwick::ui {

class LinkLabel;
class ResultListView;
class ResultModel;
class ScanNotice;

// A counter and the caption before it.
struct CaptionedCounter {
  QLabel* caption = nullptr;
  QLabel* counter = nullptr;
};

struct MainWindowControls {
  QLabel* banner = nullptr;
  ScanNotice* scanNotice =
      nullptr;  // in the strip below the banner: what the last scan could not read
  ResultModel* resultModel = nullptr;
  ResultListView* resultView = nullptr;
  QLabel* drivesCaption = nullptr;
  LinkLabel* allDrivesLink = nullptr;
  QListWidget* driveList = nullptr;
  QCheckBox* excludeSystemBox = nullptr;
  QCheckBox* excludeDirectoriesBox = nullptr;
  QCheckBox* executableOnlyBox = nullptr;
  LinkLabel* securityCenterLink = nullptr;
  QToolButton* scanButton = nullptr;
  QToolButton* abortButton = nullptr;
  CaptionedCounter scanned;
  CaptionedCounter hidden;
  CaptionedCounter system;
  CaptionedCounter directories;
  QToolButton* unhideButton = nullptr;
  QToolButton* deleteButton = nullptr;
  QToolButton* saveButton = nullptr;
  QToolButton* exitButton = nullptr;
  QMenu* entryMenu = nullptr;  // the row menu
  QAction* fileInfoAction = nullptr;
};

// Gives `window` its fixed size, frame and icon, and builds its controls,
// their tab order and skin, mirrored in a right-to-left language.
MainWindowControls BuildMainWindowLayout(QWidget& window);

}  // namespace tarnwick::ui
