// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: drives, filters, scan and abort, the result list, the
// actions on results, and the program's state for the whole run. Its controls
// are built in main_window_layout.cpp, its scan runs as a ScanJob, its drive
// list's lines are kept by DriveListLines.

#include <QWidget>

#include <string>
#include <vector>

#include "core/findings.h"
#include "core/program_identity.h"
#include "core/result_row.h"
#include "core/scan.h"
#include "core/security_center.h"
#include "ui/app_services.h"
#include "ui/windows/drive_list_lines.h"
#include "ui/windows/main_window_layout.h"

class QAction;
class QTimer;

namespace tarnwick {
enum class EntryAction;
namespace platform {
struct PathPlace;
}
}  // namespace tarnwick

namespace tarnwick::ui {

class ResultListActions;
class ScanJob;

// Which controls the control-state rule enables.
struct ControlStates {
  bool scan = false;
  bool abort = false;
  bool unhideAndDelete = false;
  bool save = false;
  bool idleControls = false;  // drive list, All Drives, the filters, Exit
  friend bool operator==(const ControlStates&, const ControlStates&) = default;
};

// The control-state rule: what may be used while scanning or idle, with or
// without a selected drive, rows and a selected row.
ControlStates ControlStatesFor(bool scanning, bool driveSelected, bool hasRows, bool rowSelected);

class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(AppServices services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up sequence, run once while the window is still hidden.
  void start();

  bool isScanning() const { return scanning_; }
  // The counters as last shown.
  const ScanCounters& counters() const { return counters_; }
  // The drive table, in the order of the drive list; gone volumes included.
  const std::vector<Drive>& drives() const { return driveLines_.drives(); }
  // Whether the volume of the drive list's line `index` went away while the program ran.
  bool isDriveGone(std::size_t index) const { return driveLines_.isGone(index); }
  // What the Security Center query of start-up found.
  const SecurityCenterState& securityCenter() const { return securityCenter_; }
  // Picks the lines of `places` (a folder on a line of its own, as its own
  // root; anything else its volume's line) and scans them once the start-up
  // check is done. After start().
  void pickAndScan(const std::vector<platform::PathPlace>& places);
  // Reads the volumes again and lets the drive list follow them: new ones are
  // appended, gone ones greyed. The system's word that volumes changed runs it.
  void followVolumes();
  // The folder of settings.ini.
  const std::string& dataFolder() const { return dataFolder_; }
  std::string settingsPath() const;
  // The first selected row in list order, or -1.
  int firstSelectedRow() const;
  // The rows of the list that are selected, last first.
  std::vector<int> selectedRowsLastFirst() const;

 signals:
  // A scan has ended, its last rows and counters shown (after an abort too).
  void scanFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void onScanClicked();
  void onAbortClicked();
  void onUnhideClicked();
  void onDeleteClicked();
  void onSaveClicked();
  void onExitClicked();
  void onAllDrivesClicked();
  void onExcludeSystemToggled();
  void onExcludeDirectoriesToggled();
  void onResultPressed(Qt::MouseButton button, const QPoint& at);
  void onFileInfoTriggered();
  void onUndoTriggered();
  void onSecurityCenterClicked();
  void onStartupTimer();

 private:
  // The actions that only keys reach, and the keyboard shortcuts.
  void addKeyboardActions();
  // Opens the row menu under the current row, as the Menu key does.
  void openRowMenuAtCurrentRow();
  void connectHandlers();
  // What the scan job tells the window, on the window's thread.
  void connectScan(ScanJob& job);
  // Sets the enabled state of the controls by the control-state rule.
  void updateControls();
  void loadDrives();
  void querySecurityCenter();
  void setUpDataFolder();
  void readSettings();
  void writeSettings();
  ScanFilters filters() const;
  void showCounters(const ScanCounters& counters);
  void appendRows(std::vector<ResultRow>&& rows);
  void noteProblems(const std::vector<ScanProblem>& problems);
  void notePassedOver(const std::vector<std::string>& paths);
  // A scanned volume's findings: its payload rows are marked, the notice tells of an infection.
  void noteFindings(VolumeFindings volume);
  // Opens the review of the last scan's findings.
  void openFindings();
  // The result list's rows as the Restore plans from them.
  std::vector<ResultRow> listedRows() const;
  // Forgets the rows and findings of entries a Restore moved or unhid.
  void forgetChangedEntries(const std::vector<std::string>& paths);
  void finishScan(bool cutShort);
  void runOnSelection(EntryAction action);
  // The close rule: false refuses the close.
  bool canClose();
  template <typename Handler>
  void guarded(Handler&& handler);

  AppServices services_;
  ProgramIdentity identity_;
  MainWindowControls controls_;
  DriveListLines driveLines_;
  std::string dataFolder_;
  QString lastSaveName_;  // the save dialog's name, chosen last and offered again
  SecurityCenterState securityCenter_;
  std::vector<VolumeFindings> findings_;  // of the last scan, volumes with any finding
  ScanCounters counters_;
  bool scanning_ = false;
  ScanJob* scanJob_ = nullptr;  // while a scan runs; a child of the window

  ResultListActions* resultListActions_ = nullptr;  // sorting, copying, dragging, folders
  QAction* undoAction_ = nullptr;                   // Ctrl+Z: takes the last Unhide back
  QTimer* startupTimer_ = nullptr;
  bool scanAfterStartup_ = false;  // the program was started with paths to scan
};

}  // namespace tarnwick::ui
