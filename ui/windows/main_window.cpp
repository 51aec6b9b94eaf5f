// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/entry_actions.h"
#include "core/placement.h"
#include "core/root_check.h"
#include "platform/data_folder.h"
#include "platform/native.h"
#include "platform/volume_root_check.h"
#include "ui/core_texts.h"
#include "ui/dialogs.h"
#include "ui/result_export.h"
#include "ui/settings_file.h"
#include "ui/tooltip_timing.h"
#include "ui/unhide_journal_actions.h"
#include "ui/volume_follower.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/fixed_colours.h"
#include "ui/widgets/palette_follower.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/scan_notice.h"
#include "ui/windows/file_info_dialog.h"
#include "ui/windows/findings_dialog.h"
#include "ui/windows/result_list_actions.h"
#include "ui/windows/rows_unhide_delete.h"
#include "ui/windows/scan_job.h"
#include "ui/windows/security_center_dialog.h"
#include "ui/windows/startup_check.h"
#include "ui/windows/window_accessibility.h"
#include "ui/windows/window_setup.h"
#include "ui/windows/window_shortcuts.h"

namespace tarnwick::ui {

namespace {

// Where the unhide journal is kept; empty where the services name no place.
std::string JournalPath(const AppServices& services) {
  return services.unhideJournalPath ? services.unhideJournalPath() : std::string();
}

}  // namespace

// Saving depends only on there being rows, while a scan, unhide or delete also needs the window
// idle. During a scan with rows listed and one of them selected, the result is {false, true,
// false, true, false}: abort and save are on, the rest off.
ControlStates ControlStatesFor(bool scanning, bool driveSelected, bool hasRows, bool rowSelected) {
  const bool idle = !scanning;
  return {idle && driveSelected, scanning, idle && rowSelected, hasRows, idle};
}

// The initialisers read services_ and not the parameter, which has been moved from by then, and
// driveLines_ also reads controls_; so both members have to be declared ahead of driveLines_. In
// the body, resultListActions_ and undoAction_ must exist before addKeyboardActions() hands them
// to the shortcuts, and undoAction_ and startupTimer_ before connectHandlers() connects them. fs
// and dialogs are dereferenced here without a check, so the services must supply both.
MainWindow::MainWindow(AppServices services, QWidget* parent)
    : QWidget(parent),
      services_(std::move(services)),
      controls_(BuildMainWindowLayout(*this)),
      driveLines_(*controls_.driveList, services_.fs->PathDelimiter(), services_.hiddenEntries) {
  setObjectName(QStringLiteral("mainWindow"));
  controls_.scanNotice->setFindingsOpener([this] { guarded([this] { openFindings(); }); });
  resultListActions_ =
      new ResultListActions(*this, *controls_.resultView, *controls_.resultModel,
                            *controls_.entryMenu, *services_.dialogs, services_.desktop);
  // Ctrl+Z (window_shortcuts.cpp).
  undoAction_ = new QAction(this);
  undoAction_->setObjectName(QStringLiteral("undoAction"));
  startupTimer_ = new QTimer(this);
  startupTimer_->setObjectName(QStringLiteral("startupTimer"));
  startupTimer_->setSingleShot(false);
  addKeyboardActions();
  DescribeMainWindow(controls_);
  connectHandlers();
}

// Members are destroyed only after this body has run, which is why the job is deleted here by
// hand. Between scans scanJob_ is null, finishScan() having cleared it, and deleting null does
// nothing.
MainWindow::~MainWindow() {
  // The walk stops and its thread is waited for while the services it uses are still here.
  delete scanJob_;
}

void MainWindow::addKeyboardActions() {
  auto* selectAllRows = new QAction(this);
  selectAllRows->setObjectName(QStringLiteral("selectAllRowsAction"));
  connect(selectAllRows, &QAction::triggered, controls_.resultView, &QAbstractItemView::selectAll);
  auto* rowMenu = new QAction(this);
  rowMenu->setObjectName(QStringLiteral("rowMenuAction"));
  connect(rowMenu, &QAction::triggered, this,
          [this] { guarded([this] { openRowMenuAtCurrentRow(); }); });
  const MainWindowControls& c = controls_;
  // The targets in braces are matched by position, so their order has to stay in step with the
  // type that InstallShortcuts takes.
  InstallShortcuts(
      *this, MainWindowShortcuts(),
      {c.scanButton, c.abortButton, c.unhideButton, c.deleteButton, c.saveButton, undoAction_,
       selectAllRows, rowMenu, resultListActions_->copyPathsAction(), c.driveList, c.resultView});
}

// Hands the handler to RunGuarded with this window and its dialogs. closeEvent() reads a local
// that its handler writes by reference, so the handler has to run before this returns and must not
// be deferred. As a template defined in a source file, it can be used only from this file.
template <typename Handler>
void MainWindow::guarded(Handler&& handler) {
  RunGuarded(*services_.dialogs, this, std::forward<Handler>(handler));
}

void MainWindow::connectHandlers() {
  // The connected lambda outlives this call and so copies the handler pointer; the inner one may
  // capture by reference because guarded() runs it at once. Arguments of the signal, such as the
  // checked flag of clicked, are dropped. With this window as the context object, the connection
  // ends when the window does.
  const auto on = [this](auto* sender, auto signal, void (MainWindow::*handler)()) {
    connect(sender, signal, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  const MainWindowControls& c = controls_;
  on(c.scanButton, &QToolButton::clicked, &MainWindow::onScanClicked);
  on(c.abortButton, &QToolButton::clicked, &MainWindow::onAbortClicked);
  on(c.unhideButton, &QToolButton::clicked, &MainWindow::onUnhideClicked);
  on(c.deleteButton, &QToolButton::clicked, &MainWindow::onDeleteClicked);
  on(c.saveButton, &QToolButton::clicked, &MainWindow::onSaveClicked);
  on(c.exitButton, &QToolButton::clicked, &MainWindow::onExitClicked);
  on(c.allDrivesLink, &LinkLabel::clicked, &MainWindow::onAllDrivesClicked);
  on(c.securityCenterLink, &LinkLabel::clicked, &MainWindow::onSecurityCenterClicked);
  on(c.driveList, &QListWidget::itemSelectionChanged, &MainWindow::updateControls);
  on(c.excludeSystemBox, &QCheckBox::toggled, &MainWindow::onExcludeSystemToggled);
  on(c.excludeDirectoriesBox, &QCheckBox::toggled, &MainWindow::onExcludeDirectoriesToggled);
  // As it always has, Executable Only runs the directories box's handler, which changes nothing
  // visible.
  on(c.executableOnlyBox, &QCheckBox::toggled, &MainWindow::onExcludeDirectoriesToggled);
  on(c.fileInfoAction, &QAction::triggered, &MainWindow::onFileInfoTriggered);
  on(undoAction_, &QAction::triggered, &MainWindow::onUndoTriggered);
  on(startupTimer_, &QTimer::timeout, &MainWindow::onStartupTimer);
  // While idle, whatever changes the rows or their selection re-applies the control-state rule.
  const auto idleUpdate = [this] {
    // Rows arriving during a scan are passed over here; finishScan() applies the rule once for all
    // of them, after it has cleared scanning_.
    if (!scanning_) guarded([this] { updateControls(); });
  };
  // A view gets a new selection model whenever setModel is called on it, so this connection holds
  // only while the view keeps the model it has now.
  connect(c.resultView->selectionModel(), &QItemSelectionModel::selectionChanged, this, idleUpdate);
  connect(c.resultModel, &QAbstractItemModel::rowsInserted, this, idleUpdate);
  connect(c.resultModel, &QAbstractItemModel::rowsRemoved, this, idleUpdate);
  connect(c.resultModel, &QAbstractItemModel::modelReset, this, idleUpdate);
  connect(c.resultView, &ResultListView::mousePressed, this,
          [this](Qt::MouseButton button, const QPoint& at) {
            guarded([&] { onResultPressed(button, at); });
          });
}

// The order matters in places: setUpDataFolder() sets dataFolder_, from which readSettings()
// builds its path, and loadDrives() fills the lines that the volume follower later compares with.
// readSettings() also counts on the connections made in the constructor, since the checkbox
// handlers dim the counters. A service that is not supplied leaves its step with an empty or
// default value.
void MainWindow::start() {
  // 1. Placement in the desktop work area, by the outer size.
  const std::array<int, 4> area = services_.workArea ? services_.workArea() : std::array<int, 4>{};
  PlaceByOuterSize(*this, [area](QSize outer) {
    const WindowPos pos = PlaceInWorkArea(WorkArea{area[0], area[1], area[2], area[3]},
                                          {outer.width(), outer.height()});
    return QPoint(pos.left, pos.top);
  });
  // 2 and 3. Identity and caption.
  identity_ = services_.ownVersion ? services_.ownVersion() : ProgramIdentity{};
  setWindowTitle(QString::fromUtf8(MainWindowCaption(identity_)));
  // 4. Data folder.
  setUpDataFolder();
  // 5. Tooltip timing.
  ApplyTooltipTiming();
  // 6. Drives: a long root loses its middle on screen; the tooltip has the whole line.
  loadDrives();
  // From now on the list follows the volumes as they come and go.
  if (services_.followVolumes) {
    auto* follower = new VolumeFollower(this);
    follower->setObjectName(QStringLiteral("volumeFollower"));
    connect(follower, &VolumeFollower::volumesChanged, this,
            [this] { guarded([this] { followVolumes(); }); });
  }
  // 7. Counters.
  showCounters({});
  // 8. Settings.
  readSettings();
  // 9. Security Center.
  querySecurityCenter();
  // 10. Control states.
  updateControls();
  // 11. The start-up timer: its one tick runs the autorun.inf check.
  startupTimer_->setInterval(100);
  // The tick needs the event loop, so start() returns before the check runs. That leaves the
  // caller room to call pickAndScan(), whose scan is begun by that same tick.
  startupTimer_->start();
}

void MainWindow::loadDrives() {
  if (!services_.volumes) return;
  for (const Drive& drive : GetDrives(*services_.volumes)) {
    ListedDrive line;
    line.drive = drive;
    driveLines_.add(line);
  }
}

// Brings the list in step with the volumes present now. follow() returns the positions of the new
// lines, which index driveLines_.drives() as it stands after the call. A line may go while
// selected, hence updateControls(). This can also run during a scan, whose job was given its own
// list of folders and does not read these lines.
void MainWindow::followVolumes() {
  if (!services_.volumes) return;
  services_.volumes->Refresh();
  const std::vector<std::size_t> arrived = driveLines_.follow(GetDrives(*services_.volumes));
  updateControls();
  // Each volume that arrived is checked as the start-up check checks the
  // drives, and the notice says what was found; nothing opens over the user's work.
  for (const std::size_t i : arrived) {
    const Drive& drive = driveLines_.drives()[i];
    const RootCheck findings = platform::CheckVolumeRoot(*services_.fs, drive);
    controls_.scanNotice->addArrival(ArrivalNoticeLine(drive, findings));
  }
}

// Works out every state afresh from scanning_, the rows and the two selections, and remembers
// nothing, so an extra call does no harm. Code that changes scanning_ has to call this afterwards,
// or the buttons keep their former state.
void MainWindow::updateControls() {
  const MainWindowControls& c = controls_;
  const ControlStates states = ControlStatesFor(scanning_, !c.driveList->selectedItems().isEmpty(),
                                                c.resultModel->rowCount() > 0,
                                                c.resultView->selectionModel()->hasSelection());
  c.scanButton->setEnabled(states.scan);
  c.abortButton->setEnabled(states.abort);
  c.unhideButton->setEnabled(states.unhideAndDelete);
  // Undo depends on idleness alone and not on whether the journal holds anything, so
  // UndoLastUnhide can be reached with nothing to undo.
  undoAction_->setEnabled(states.idleControls);
  c.deleteButton->setEnabled(states.unhideAndDelete);
  c.saveButton->setEnabled(states.save);
  resultListActions_->setSortingAllowed(!scanning_);
  for (QWidget* control : std::initializer_list<QWidget*>{
           c.driveList, c.exitButton, c.excludeSystemBox, c.excludeDirectoriesBox,
           c.executableOnlyBox, c.allDrivesLink}) {
    control->setEnabled(states.idleControls);
  }
}

void MainWindow::onAllDrivesClicked() {
  controls_.driveList->selectAll();
  updateControls();
}

// Only dims the caption and its number. The choice itself takes effect at the next scan, when
// onScanClicked() reads filters(); rows already listed stay.
void MainWindow::onExcludeSystemToggled() {
  const bool shown = !controls_.excludeSystemBox->isChecked();
  controls_.system.caption->setEnabled(shown);
  controls_.system.counter->setEnabled(shown);
}

void MainWindow::onExcludeDirectoriesToggled() {
  const bool shown = !controls_.excludeDirectoriesBox->isChecked();
  controls_.directories.caption->setEnabled(shown);
  controls_.directories.counter->setEnabled(shown);
}

// The point is in the viewport's coordinates, which indexAt() expects and from which it is mapped
// to the screen. A right press below the last row hits no index and opens no menu.
void MainWindow::onResultPressed(Qt::MouseButton button, const QPoint& at) {
  if (button != Qt::RightButton) return;
  if (!controls_.resultView->indexAt(at).isValid()) return;
  controls_.entryMenu->popup(controls_.resultView->viewport()->mapToGlobal(at));
}

// The keyboard's way to the menu that onResultPressed() opens by mouse. The current row need not
// be selected, as the focus can move without the selection, and an entry such as file information
// acts on the selected rows; without the selection step below it could act on a different row from
// the one the menu is opened at.
void MainWindow::openRowMenuAtCurrentRow() {
  ResultListView* view = controls_.resultView;
  const QModelIndex current = view->currentIndex();
  if (!current.isValid()) return;
  // As a right press does: a row outside the selection becomes the only selected row.
  if (!view->selectionModel()->isRowSelected(current.row())) {
    view->selectionModel()->select(current,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  // Scrolling comes first because visualRect() depends on the scroll position: measured earlier, a
  // row out of view would put the menu in the wrong place.
  view->scrollTo(current);
  const QRect row = view->visualRect(current);
  controls_.entryMenu->popup(view->viewport()->mapToGlobal(row.bottomLeft()));
}

// selectedRows() promises no order, so the smallest number is searched for: rows 7, 2 and 5 give
// 2, the topmost one. With no selection the result is -1.
int MainWindow::firstSelectedRow() const {
  int first = -1;
  for (const QModelIndex& index : controls_.resultView->selectionModel()->selectedRows()) {
    if (first < 0 || index.row() < first) first = index.row();
  }
  return first;
}

// Sorting through reverse iterators puts the largest number first, so rows 2, 7 and 5 come back as
// 7, 5, 2. Whoever removes rows in that order leaves the numbers still to come valid, because a
// removal shifts only the rows below it.
std::vector<int> MainWindow::selectedRowsLastFirst() const {
  std::vector<int> rows;
  for (const QModelIndex& index : controls_.resultView->selectionModel()->selectedRows())
    rows.push_back(index.row());
  std::sort(rows.rbegin(), rows.rend());
  return rows;
}

// Read at two moments: when a scan starts, which then keeps this copy, and when the window closes,
// to be stored as settings.
ScanFilters MainWindow::filters() const {
  return {controls_.excludeSystemBox->isChecked(), controls_.excludeDirectoriesBox->isChecked(),
          controls_.executableOnlyBox->isChecked()};
}

// Takes complete totals, not increments: each call replaces what is shown, and an empty set of
// counters clears the display at start and before a scan.
void MainWindow::showCounters(const ScanCounters& counters) {
  counters_ = counters;
  controls_.scanned.counter->setText(QString::number(counters.scanned));
  controls_.hidden.counter->setText(QString::number(counters.hidden));
  controls_.system.counter->setText(QString::number(counters.system));
  controls_.directories.counter->setText(QString::number(counters.directories));
  AnnounceCounters(controls_);
}

void MainWindow::appendRows(std::vector<ResultRow>&& rows) {
  ResultModel* model = controls_.resultModel;
  model->appendRows(std::move(rows));
  // The newest row fully in view, as the list follows the walk.
  controls_.resultView->scrollTo(model->index(model->rowCount() - 1, 0),
                                 QAbstractItemView::EnsureVisible);
}

void MainWindow::noteProblems(const std::vector<ScanProblem>& problems) {
  for (const ScanProblem& problem : problems) controls_.scanNotice->addProblem(problem);
}

void MainWindow::notePassedOver(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) controls_.scanNotice->addPassedOver(path);
}

// Takes the volume by value so that it can be moved into findings_ at the end; the notice
// therefore has to read it before that. The notice is told of every volume, but one without
// findings is not kept for the findings dialog.
void MainWindow::noteFindings(VolumeFindings volume) {
  std::unordered_map<std::string, QString> payloads;
  for (const Finding& finding : volume.findings) {
    if (finding.verdict == Verdict::kPayload) {
      // emplace() keeps an entry that is already there, so if two payload findings share a path,
      // the reason of the first one stays.
      payloads.emplace(finding.path, FindingReasonText(finding));
    }
  }
  controls_.resultModel->markPayloads(payloads);
  controls_.scanNotice->addFindings(volume);
  if (!volume.findings.empty()) findings_.push_back(std::move(volume));
}

// The dialog is given the findings as they are on opening, while the row source is a callback and
// reads the list at the moment it is asked. Events still arrive while the dialog is up, so
// findings_ may have grown by the time it closes; the changed paths are therefore taken out of the
// current findings_ and rows, not of an earlier copy.
void MainWindow::openFindings() {
  FindingsDialog dialog(services_, this);
  dialog.setFindings(findings_);
  dialog.setHiddenRowSource([this] { return listedRows(); });
  services_.dialogs->ExecModal(dialog);
  forgetChangedEntries(dialog.changedPaths());
}

// Rebuilds scan rows from what the model keeps. Only the path, identity, kind and attributes are
// filled in; other fields of a row have their defaults. A row of kind kDirectory gets the hidden
// and directory attributes, a row of another kind just the hidden one.
std::vector<ResultRow> MainWindow::listedRows() const {
  const ResultModel& model = *controls_.resultModel;
  std::vector<ResultRow> rows;
  rows.reserve(static_cast<std::size_t>(model.rowCount()));
  for (int row = 0; row < model.rowCount(); ++row) {
    ResultRow listed;
    listed.path = model.pathBytes(row);
    listed.identity = model.identity(row);
    listed.kind = model.kind(row);
    // Every listed row is hidden; the kind tells a directory where it is not a system one.
    listed.attributes =
        kAttrHidden | (listed.kind == EntryKind::kDirectory ? kAttrDirectory : Attributes{0});
    rows.push_back(std::move(listed));
  }
  return rows;
}

// Drops the entries whose path matches byte for byte. Something below a changed folder stays
// unless its own path is in the list too. A volume left without findings keeps its place in
// findings_.
void MainWindow::forgetChangedEntries(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  const std::unordered_set<std::string> changed(paths.begin(), paths.end());
  for (VolumeFindings& volume : findings_) {
    std::erase_if(volume.findings,
                  [&](const Finding& finding) { return changed.contains(finding.path); });
  }
  ResultModel& model = *controls_.resultModel;
  // The numbers are gathered before anything is removed, as a removal inside the loop would shift
  // the rows still to be looked at.
  std::vector<int> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    if (changed.contains(model.pathBytes(row))) rows.push_back(row);
  }
  model.removeEntries(std::move(rows));
  updateControls();
}

// Opens the state that finishScan() closes: scanning_, the override cursor and the control states
// are set here and undone there, so the two have to stay paired. The early return covers a call
// that comes while a scan is already running, for instance from the start-up tick.
void MainWindow::onScanClicked() {
  if (scanning_) return;
  // Set before the rows are cleared, so that the model's reset signal finds a scan under way and
  // does not apply the idle rule.
  scanning_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  updateControls();
  controls_.resultModel->clear();
  controls_.scanNotice->reset();
  showCounters({});

  findings_.clear();
  const QListWidget& list = *controls_.driveList;
  const std::vector<Drive>& drives = driveLines_.drives();
  std::vector<ScanJob::Volume> folders;
  // Line i of the list widget stands for drives[i]. Both lengths are tested, so neither container
  // is read past its end should they differ.
  for (int i = 0; i < list.count() && static_cast<std::size_t>(i) < drives.size(); ++i) {
    if (list.item(i)->isSelected()) {
      const auto index = static_cast<std::size_t>(i);
      controls_.scanNotice->addVolume(drives[index].root, driveLines_.hiddenEntries(index));
      // Links above a picked folder are the user's choice: the walk, and so
      // every action on its rows, goes through the folder they lead to, where
      // any link below is refused.
      const std::string root = WithoutTrailingDelimiter(drives[index].root);
      folders.push_back(
          {WithoutTrailingDelimiter(services_.fs->ResolvedFolder(root)), drives[index].label});
    }
  }
  // The walk runs on its own thread; the window's event loop goes on meanwhile,
  // modal windows included, and is never entered from inside the walk.
  scanJob_ = new ScanJob(*services_.fs, *services_.time, filters(), std::move(folders), this);
  // Connected before start(), because a signal sent while nothing is connected is lost.
  connectScan(*scanJob_);
  scanJob_->start();
}

// The handlers touch widgets and must run on the window's thread. A queued connection carries
// copies of the arguments, so nothing here refers to data that the scan thread goes on using.
void MainWindow::connectScan(ScanJob& job) {
  // Queued: the job sends from the scan thread, and the window handles each in its own time.
  constexpr auto queued = Qt::QueuedConnection;
  connect(&job, &ScanJob::countersChanged, this, &MainWindow::showCounters, queued);
  // The rows are moved out of the batch that the signal carries, so this has to stay the signal's
  // only receiver: a second one would find the batch emptied.
  connect(
      &job, &ScanJob::rowsFound, this,
      [this](const RowBatch& rows) { appendRows(std::move(*rows)); }, queued);
  connect(&job, &ScanJob::problemsFound, this, &MainWindow::noteProblems, queued);
  connect(&job, &ScanJob::entriesPassedOver, this, &MainWindow::notePassedOver, queued);
  connect(&job, &ScanJob::volumeInspected, this, &MainWindow::noteFindings, queued);
  // Left on the default connection type: sent from another thread it is queued like the others,
  // sent from the window's own thread it calls finishScan() directly.
  connect(&job, &ScanJob::finished, this,
          [this](bool cutShort) { guarded([&] { finishScan(cutShort); }); });
}

// Clearing scanJob_ first keeps a late onAbortClicked() and the destructor away from a job that is
// about to go. scanning_ has to be false before updateControls(), and the wait cursor is taken
// back before the message, which would otherwise appear under it. scanFinished is emitted last, so
// after an aborted scan it follows the closing of that message.
void MainWindow::finishScan(bool cutShort) {
  // The job sent this: it goes once the call has returned.
  std::exchange(scanJob_, nullptr)->deleteLater();
  controls_.scanNotice->publish();
  scanning_ = false;
  updateControls();
  QApplication::restoreOverrideCursor();
  if (cutShort)
    services_.dialogs->Information(
        this, QCoreApplication::translate("MainWindow", "Scan aborted by user."));
  emit scanFinished();
}

// Only asks the job to stop. The window counts as scanning until the job's finished signal brings
// finishScan(), so batches already sent may still add rows after this.
void MainWindow::onAbortClicked() {
  if (scanJob_ != nullptr) scanJob_->abort();
}

// The one path for both unhide and delete. The rows are passed last first, as
// selectedRowsLastFirst() gives them.
void MainWindow::runOnSelection(EntryAction action) {
  if (scanning_) return;  // the controls forbid it; nothing changes disk during a scan
  UnhideOrDeleteRows(action, selectedRowsLastFirst(), *controls_.resultModel, this,
                     *services_.dialogs, *services_.fs, JournalPath(services_));
  updateControls();
}

void MainWindow::onUnhideClicked() { runOnSelection(EntryAction::kUnhide); }

void MainWindow::onDeleteClicked() { runOnSelection(EntryAction::kDelete); }

// Works from the journal alone: neither the selection nor the result model is passed on, so the
// listed rows stay as they are.
void MainWindow::onUndoTriggered() {
  if (scanning_) return;  // nothing changes disk during a scan
  UndoLastUnhide(this, *services_.dialogs, *services_.fs, JournalPath(services_));
}

void MainWindow::onSaveClicked() {
  SaveResultList(this, *services_.dialogs, lastSaveName_, *controls_.resultModel);
}

// close() leads to closeEvent(), so leaving by this button is refused during a scan and stores the
// settings, just like closing the window by its frame.
void MainWindow::onExitClicked() { close(); }

// With several rows selected, the topmost one is shown, whatever order they were selected in.
void MainWindow::onFileInfoTriggered() {
  const int row = firstSelectedRow();
  if (row < 0) return;
  FileInfoDialog dialog(*services_.fs, *services_.time, this);
  dialog.showEntry(controls_.resultModel->pathBytes(row));
  services_.dialogs->ExecModal(dialog);
}

// Shows the state that querySecurityCenter() stored; the system is not asked again here.
void MainWindow::onSecurityCenterClicked() {
  SecurityCenterDialog dialog(securityCenter_, this);
  services_.dialogs->ExecModal(dialog);
}

void MainWindow::onStartupTimer() {
  // Once per run: nothing starts the timer again.
  startupTimer_->stop();
  RunStartupCheck(services_, driveLines_.drives(), this);
  // Set by pickAndScan() and cleared before use, so the request is served once. The scan waits for
  // the check to return, and with nothing selected it does not start.
  if (scanAfterStartup_) {
    scanAfterStartup_ = false;
    if (!controls_.driveList->selectedItems().isEmpty()) onScanClicked();
  }
}

// Selects the given places and leaves the scan to the start-up tick. It therefore belongs after
// start(), which lists the drives, and before that tick, which reads scanAfterStartup_. A place
// with an empty folder means the whole volume.
void MainWindow::pickAndScan(const std::vector<platform::PathPlace>& places) {
  const std::vector<Drive>& drives = driveLines_.drives();
  for (const platform::PathPlace& place : places) {
    const std::string& root = place.folder.empty() ? place.volume.root : place.folder;
    if (root.empty()) continue;
    auto line = static_cast<std::size_t>(
        std::find_if(drives.begin(), drives.end(),
                     [&](const Drive& drive) { return drive.root == root; }) -
        drives.begin());
    // Not listed yet. Only a folder can get a line of its own, and only below kMaxDrives; an
    // unlisted volume root is passed over. With 3 lines present, line is 3 here, which is also the
    // index of the line that add() appends, so the selection below needs no second search.
    if (line == drives.size()) {
      if (place.folder.empty() || drives.size() >= kMaxDrives) continue;
      ListedDrive folder;
      folder.drive = {place.folder, place.volume.label, place.volume.fileSystem};
      folder.folder = true;
      folder.holder = place.volume.root;
      driveLines_.add(folder);
    }
    if (!isDriveGone(line)) controls_.driveList->item(static_cast<int>(line))->setSelected(true);
  }
  scanAfterStartup_ = true;
  updateControls();
}

void MainWindow::querySecurityCenter() {
  if (services_.wscApi) {
    // Without a service that tells the version, -1 is passed for the major version.
    const std::int32_t major = services_.osMajorVersion ? services_.osMajorVersion() : -1;
    securityCenter_ = QuerySecurityCenter(major, *services_.wscApi);
  }
  LinkLabel* link = controls_.securityCenterLink;
  if (!securityCenter_.linkVisible) {
    link->setVisible(false);
    return;
  }
  link->setText(securityCenter_.healthy
                    ? QCoreApplication::translate("MainWindow", "Security Center OK")
                    : QCoreApplication::translate("MainWindow", "Security Center Warning"));
  SetReadableTextColour(*link, securityCenter_.healthy ? kHealthyGreen : kSystemRed);
  link->setVisible(true);
}

// dataFolder_ is set even if the folder cannot be created, so settingsPath() still yields a path.
void MainWindow::setUpDataFolder() {
  const std::string applicationData =
      services_.applicationDataFolder ? services_.applicationDataFolder() : std::string();
  const std::string home = services_.homeFolder ? services_.homeFolder() : std::string();
  dataFolder_ = platform::DataFolderFor(applicationData, home, services_.fs->PathDelimiter());
  services_.fs->ForceDirectories(dataFolder_);  // a failure shows only as no settings
}

std::string MainWindow::settingsPath() const {
  return dataFolder_ + services_.fs->PathDelimiter() + kSettingsFileName;
}

void MainWindow::readSettings() {
  // Set like a click, so that each box's handler dims its counter.
  const ScanFilters stored = ReadFilterSettings(settingsPath());
  // toggled is sent only when the state changes, so a box already in its stored state runs no
  // handler.
  controls_.excludeSystemBox->setChecked(stored.excludeSystem);
  controls_.excludeDirectoriesBox->setChecked(stored.excludeDirectories);
  controls_.executableOnlyBox->setChecked(stored.exeOnly);
}

void MainWindow::writeSettings() { WriteFilterSettings(*services_.fs, settingsPath(), filters()); }

// Not a mere question: when closing is allowed, it also stores the current filters. During a scan
// it refuses and writes nothing, so the user has to abort or wait first.
bool MainWindow::canClose() {
  if (scanning_) return false;
  writeSettings();
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Starts as false and is set only once canClose() has returned, so a handler that ends early
  // leaves the window open.
  bool allowed = false;
  guarded([&] { allowed = canClose(); });
  if (allowed) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace tarnwick::ui
