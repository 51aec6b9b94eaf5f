// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window TForm1: drives, filters, scan and abort, the result list,
// the actions on results, and the program's state for the whole run.

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/drive_table.h"
#include "core/hidden_entry_visibility.h"
#include "core/entry_actions.h"
#include "core/program_identity.h"
#include "core/result_row.h"
#include "core/scan.h"
#include "ui/app_services.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QTimer;
class QToolButton;

namespace tarnwick::ui {

class GradientPanel;
class LinkLabel;
class ResultListView;
class ResultModel;
class ScanNotice;

class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(AppServices services, QWidget* parent = nullptr);
  ~TForm1() override;

  // The start-up sequence, run once while the window is still hidden.
  void FormCreate();

  // State, in the order of its declaration in the original window.
  ProgramIdentity Config;
  bool Scanning = false;
  std::vector<Drive> Drives;
  // Per drive: whether its listings show hidden entries.
  std::vector<HiddenEntryVisibility> DriveHiddenEntries;
  bool AbortScan = false;
  std::int32_t ScannedCount = 0;
  std::int32_t SystemCount = 0;
  std::int32_t DirectoryCount = 0;
  std::int32_t HiddenCount = 0;
  std::uint32_t LastRefresh = 0;
  std::string DataFolder;
  QString sdFileName;  // the save dialog's name, chosen last and offered again
  std::int32_t HealthAll = 0, HealthFirewall = 0, HealthAutoUpdate = 0, HealthAntiVirus = 0,
               HealthAntiSpyware = 0, HealthInternet = 0, HealthUac = 0, HealthService = 0;

  // Controls.
  QLabel* Image1 = nullptr;
  GradientPanel* RzPanel2 = nullptr;
  ScanNotice* scanNotice = nullptr;  // in RzPanel2: what the last scan could not read
  ResultListView* lv = nullptr;
  ResultModel* lvModel = nullptr;
  GradientPanel* RzPanel1 = nullptr;
  QLabel* Label2 = nullptr;
  LinkLabel* lblalldrives = nullptr;
  QListWidget* lbdrives = nullptr;
  QCheckBox* cknosysfiles = nullptr;
  QCheckBox* cknofolder = nullptr;
  QCheckBox* ckscanexeonly = nullptr;
  LinkLabel* lblscstatus = nullptr;
  QToolButton* btnscan = nullptr;
  QToolButton* btnabort = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* lblscanned = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* lblhidden = nullptr;
  QLabel* lblsystemlabel = nullptr;
  QLabel* lblsystem = nullptr;
  QLabel* lblfolderlabel = nullptr;
  QLabel* lblfolder = nullptr;
  QToolButton* btnunhide = nullptr;
  QToolButton* btndelete = nullptr;
  QToolButton* btnsave = nullptr;
  QToolButton* btnexit = nullptr;
  QMenu* entrypopup = nullptr;
  QAction* FileInformation1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Closethismenu1 = nullptr;
  QTimer* Timer1 = nullptr;

  // Handlers.
  void btnscanClick();
  void btnabortClick();
  void btnunhideClick();
  void btndeleteClick();
  void btnsaveClick();
  void btnexitClick();
  void lblalldrivesClick();
  void lbdrivesClick();
  void cknosysfilesClick();
  void cknofolderClick();
  void lvSelectItem();
  void lvMouseDown(Qt::MouseButton button, int x, int y);
  void FileInformation1Click();
  void SCStatus();
  void Timer1Timer();
  // The close rule: false refuses the close.
  bool FormCloseQuery();

  // Sets the enabled state of the controls by the control-state rule.
  void UpdateGui();
  // Builds the drive table.
  void GetDrives();
  // Marks the drives whose listings leave hidden entries out, or may.
  void MarkDrivesThatHideEntries();
  // Runs the Security Center query and sets up its link.
  void GetSecurityCenter();

  // The first selected row in list order, or -1.
  int FirstSelectedRow() const;
  // The rows of the list that are selected, last first.
  std::vector<int> SelectedRowsLastFirst() const;

  AppServices& Services() { return services_; }
  // DataFolder + "/settings.ini".
  std::string SettingsPath() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class WindowScanHooks;

  void BuildControls();
  void ConnectHandlers();
  void ShowCounters(const ScanCounters& counters);
  void RunOnSelection(EntryAction action);
  // Runs a handler; an error that escapes it is shown in the error box and ends that handler only.
  template <typename Handler>
  void Guarded(Handler&& handler);

  // Hooks for the parts of the start-up that other windows and files provide.
  void SetUpDataFolder();
  void ReadSettings();
  void WriteSettings();

  AppServices services_;
};

}  // namespace tarnwick::ui
