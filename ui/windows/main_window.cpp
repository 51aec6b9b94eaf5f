// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "core/autorun_search.h"
#include "core/drive_list_follow.h"
#include "core/finding_lists.h"
#include "core/placement.h"
#include "core/root_check.h"
#include "core/volume_inspection.h"
#include "platform/data_folder.h"
#include "platform/file_contents_reader.h"
#include "platform/volume_root_check.h"
#include "ui/core_texts.h"
#include "ui/dialogs.h"
#include "ui/path_text.h"
#include "ui/resources/artwork.h"
#include "ui/result_export.h"
#include "ui/settings_file.h"
#include "ui/tooltip_timing.h"
#include "ui/unhide_journal_actions.h"
#include "ui/volume_follower.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/fixed_colours.h"
#include "ui/widgets/palette_follower.h"
#include "ui/widgets/readable_item_delegate.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/scan_notice.h"
#include "ui/widgets/skin.h"
#include "ui/windows/autorun_dialog.h"
#include "ui/windows/file_info_dialog.h"
#include "ui/windows/findings_dialog.h"
#include "ui/windows/result_list_actions.h"
#include "ui/windows/scan_job.h"
#include "ui/windows/security_center_dialog.h"
#include "ui/windows/window_accessibility.h"
#include "ui/windows/window_shortcuts.h"
#include "ui/windows/window_setup.h"

namespace tarnwick::ui {

namespace {

// Where the unhide journal is kept; empty where the services name no place.
std::string JournalPath(const AppServices& services) {
  return services.unhideJournalPath ? services.unhideJournalPath() : std::string();
}

constexpr QSize kClientSize(750, 537);

QFont ArialPixels(int pixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  return font;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(geometry);
  box->setAttribute(Qt::WA_TranslucentBackground);
  box->setStyleSheet("QCheckBox { spacing: 4px; }");
  KeepCheckBoxFrameVisible(*box);
  SetTag(box, kSkinExempt);
  return box;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        ButtonPicture picture, const QString& hint, QRect geometry) {
  QToolButton* button = MakePictureButton(parent, caption, ButtonPictureIcon(picture), hint);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}

// The drive-list line with the leading folders of a long root left out so that
// the label, the root's own folder name and the file system stay readable within `width` pixels.
QString FittedDriveText(const Drive& drive, QChar delimiter, const QFontMetrics& metrics,
                        int width) {
  const QString label = DisplayPath(drive.label);
  const QString root = DisplayPath(drive.root);
  const QString fileSystem = DisplayPath(drive.fileSystem);
  const QString full = label + " (" + root + ") - " + fileSystem;
  if (metrics.horizontalAdvance(full) <= width) return full;
  const int rest = metrics.horizontalAdvance(label + " () - " + fileSystem);
  const int rootWidth = std::max(width - rest, metrics.horizontalAdvance(QStringLiteral("/…/")));
  return label + " (" + FittedPath(root, delimiter, metrics, rootWidth) + ") - " + fileSystem;
}

}  // namespace

ControlStates ControlStatesFor(bool scanning, bool driveSelected, bool hasRows, bool rowSelected) {
  const bool idle = !scanning;
  return {idle && driveSelected, scanning, idle && rowSelected, hasRows, idle};
}

MainWindow::MainWindow(AppServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("mainWindow"));
  buildControls();
  connectHandlers();
}

MainWindow::~MainWindow() {
  // The walk stops and its thread is waited for while the services it uses are still here.
  delete scanJob_;
}

void MainWindow::buildControls() {
  SetUpFixedWindow(*this, kClientSize);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(ApplicationIcon());

  auto* banner = new QLabel(this);
  banner->setObjectName(QStringLiteral("banner"));
  banner->setGeometry(0, 0, 750, 52);
  banner->setPixmap(BannerPicture(devicePixelRatioF()));

  auto* bannerStrip = new GradientPanel(this);
  bannerStrip->setObjectName(QStringLiteral("bannerStrip"));
  bannerStrip->setGeometry(0, 52, 750, 22);
  scanNotice_ = new ScanNotice(bannerStrip);
  scanNotice_->setGeometry(7, 3, 736, 16);
  scanNotice_->setFont(ArialPixels(11));
  scanNotice_->setFindingsOpener([this] { guarded([this] { openFindings(); }); });

  resultModel_ = new ResultModel(RowImages(devicePixelRatioF()), this);
  resultModel_->setObjectName(QStringLiteral("resultModel"));
  resultView_ = new ResultListView(this);
  resultView_->setObjectName(QStringLiteral("resultView"));
  resultView_->setGeometry(0, 74, 750, 353);
  resultView_->setModel(resultModel_);
  resultView_->setFont(ArialPixels(11));
  resultView_->setIconSize(QSize(16, 16));
  resultView_->header()->resizeSection(ResultModel::kFilename, 520);
  resultView_->header()->resizeSection(ResultModel::kSize, 77);
  resultView_->header()->resizeSection(ResultModel::kModified, 130);
  resultView_->setItemDelegate(new ReadableItemDelegate(resultView_));
  SetTag(resultView_, kSkinExempt);

  auto* panel = new GradientPanel(this);
  panel->setObjectName(QStringLiteral("controlPanel"));
  panel->setGeometry(0, 427, 750, 110);

  MakeLabel(panel, "drivesCaption",
            QCoreApplication::translate("MainWindow", "Select drives to scan:"), {7, 6, 116, 15});
  allDrivesLink_ = new LinkLabel(QCoreApplication::translate("MainWindow", "All Drives"), panel);
  allDrivesLink_->setObjectName(QStringLiteral("allDrivesLink"));
  allDrivesLink_->setGeometry(151, 6, 51, 15);
  SetReadableTextColour(*allDrivesLink_, kLinkBlue);

  driveList_ = new QListWidget(panel);
  driveList_->setObjectName(QStringLiteral("driveList"));
  driveList_->setGeometry(7, 29, 195, 74);
  driveList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  driveList_->setUniformItemSizes(true);
  driveList_->setItemDelegate(new ReadableItemDelegate(driveList_));

  excludeSystemBox_ = MakeCheckBox(panel, "excludeSystemBox",
                                   QCoreApplication::translate("MainWindow", "Exclude Systemfiles"),
                                   {218, 6, 129, 17});
  excludeDirectoriesBox_ = MakeCheckBox(
      panel, "excludeDirectoriesBox",
      QCoreApplication::translate("MainWindow", "Exclude Directories"), {356, 6, 125, 17});
  executableOnlyBox_ =
      MakeCheckBox(panel, "executableOnlyBox",
                   QCoreApplication::translate("MainWindow", "Executable Only"), {489, 6, 106, 17});
  executableOnlyBox_->setToolTip(QCoreApplication::translate(
      "MainWindow", "Scans only for executable files (.exe, .dll, .drv and .sys)"));
  executableOnlyBox_->setToolTipDuration(kTooltipDurationMs);

  securityCenterLink_ =
      new LinkLabel(QCoreApplication::translate("MainWindow", "Security Center Warning"), panel);
  securityCenterLink_->setObjectName(QStringLiteral("securityCenterLink"));
  securityCenterLink_->setGeometry(612, 6, 132, 15);
  securityCenterLink_->setToolTip(
      QCoreApplication::translate("MainWindow", "Click to inspect the Windows Security Center."));
  securityCenterLink_->setToolTipDuration(kTooltipDurationMs);

  scanButton_ = MakeButton(
      panel, "scanButton", QCoreApplication::translate("MainWindow", "Scan"), ButtonPicture::kScan,
      QCoreApplication::translate("MainWindow", "Start Scanning"), {218, 29, 97, 35});
  abortButton_ =
      MakeButton(panel, "abortButton", QCoreApplication::translate("MainWindow", "Abort"),
                 ButtonPicture::kAbort, QCoreApplication::translate("MainWindow", "Abort Scanning"),
                 {218, 68, 97, 35});

  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  MakeLabel(panel, "scannedCaption", QCoreApplication::translate("MainWindow", "Files Scanned:"),
            {333, 29, 82, 15});
  scannedCounter_ = MakeLabel(panel, "scannedCounter", "999999999", {421, 29, 56, 15}, right);
  MakeLabel(panel, "hiddenCaption", QCoreApplication::translate("MainWindow", "Hidden Files:"),
            {333, 48, 73, 15});
  hiddenCounter_ = MakeLabel(panel, "hiddenCounter", "99999999", {428, 48, 49, 15}, right);
  systemCaption_ =
      MakeLabel(panel, "systemCaption", QCoreApplication::translate("MainWindow", "System Files:"),
                {333, 68, 74, 15});
  systemCounter_ = MakeLabel(panel, "systemCounter", "99999999", {428, 68, 49, 15}, right);
  directoriesCaption_ =
      MakeLabel(panel, "directoriesCaption",
                QCoreApplication::translate("MainWindow", "Directories:"), {333, 88, 63, 15});
  directoriesCounter_ =
      MakeLabel(panel, "directoriesCounter", "99999999", {428, 88, 49, 15}, right);
  SetReadableTextColour(*systemCaption_, kSystemRed);
  SetReadableTextColour(*systemCounter_, kSystemRed);
  SetReadableTextColour(*directoriesCaption_, kDirectoryBlue);
  SetReadableTextColour(*directoriesCounter_, kDirectoryBlue);

  unhideButton_ =
      MakeButton(panel, "unhideButton", QCoreApplication::translate("MainWindow", "Unhide"),
                 ButtonPicture::kUnhide,
                 QCoreApplication::translate("MainWindow", "Unhide the selected hidden files"),
                 {552, 29, 93, 35});
  deleteButton_ = MakeButton(
      panel, "deleteButton", QCoreApplication::translate("MainWindow", "Delete"),
      ButtonPicture::kDelete,
      QCoreApplication::translate("MainWindow", "Delete the selected files"), {651, 29, 93, 35});
  saveButton_ = MakeButton(
      panel, "saveButton", QCoreApplication::translate("MainWindow", "Save"), ButtonPicture::kSave,
      QCoreApplication::translate("MainWindow", "Save the scan result to a text file."),
      {552, 68, 93, 35});
  exitButton_ = MakeButton(
      panel, "exitButton", QCoreApplication::translate("MainWindow", "Exit"), ButtonPicture::kExit,
      QCoreApplication::translate("MainWindow", "Exit this program"), {651, 68, 93, 35});

  entryMenu_ = new QMenu(this);
  entryMenu_->setObjectName(QStringLiteral("entryMenu"));
  SetTag(entryMenu_, kSkinExempt);
  fileInfoAction_ =
      entryMenu_->addAction(QCoreApplication::translate("MainWindow", "File Information"));
  fileInfoAction_->setObjectName(QStringLiteral("fileInfoAction"));
  entryMenu_->addSeparator();
  entryMenu_->addAction(QCoreApplication::translate("MainWindow", "Close this menu"))
      ->setObjectName(QStringLiteral("closeMenuAction"));
  resultListActions_ = new ResultListActions(*this, *resultView_, *resultModel_, *entryMenu_,
                                             *services_.dialogs, services_.desktop);

  // Ctrl+Z (window_shortcuts.cpp).
  undoAction_ = new QAction(this);
  undoAction_->setObjectName(QStringLiteral("undoAction"));

  startupTimer_ = new QTimer(this);
  startupTimer_->setObjectName(QStringLiteral("startupTimer"));
  startupTimer_->setSingleShot(false);

  // Keyboard focus: the result list, the drive list, then the three check boxes.
  setTabOrder(resultView_, driveList_);
  setTabOrder(driveList_, excludeSystemBox_);
  setTabOrder(excludeSystemBox_, excludeDirectoriesBox_);
  setTabOrder(excludeDirectoriesBox_, executableOnlyBox_);

  ApplySkin(this);
  MirrorForRightToLeft(*this);
  addKeyboardActions();
  DescribeMainWindow(*this);
}

void MainWindow::addKeyboardActions() {
  auto* selectAllRows = new QAction(this);
  selectAllRows->setObjectName(QStringLiteral("selectAllRowsAction"));
  connect(selectAllRows, &QAction::triggered, resultView_, &QAbstractItemView::selectAll);
  auto* rowMenu = new QAction(this);
  rowMenu->setObjectName(QStringLiteral("rowMenuAction"));
  connect(rowMenu, &QAction::triggered, this,
          [this] { guarded([this] { openRowMenuAtCurrentRow(); }); });
  InstallShortcuts(*this, MainWindowShortcuts());
}

template <typename Handler>
void MainWindow::guarded(Handler&& handler) {
  RunGuarded(*services_.dialogs, this, std::forward<Handler>(handler));
}

void MainWindow::connectHandlers() {
  const auto on = [this](auto* sender, auto signal, void (MainWindow::*handler)()) {
    connect(sender, signal, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  on(scanButton_, &QToolButton::clicked, &MainWindow::onScanClicked);
  on(abortButton_, &QToolButton::clicked, &MainWindow::onAbortClicked);
  on(unhideButton_, &QToolButton::clicked, &MainWindow::onUnhideClicked);
  on(deleteButton_, &QToolButton::clicked, &MainWindow::onDeleteClicked);
  on(saveButton_, &QToolButton::clicked, &MainWindow::onSaveClicked);
  on(exitButton_, &QToolButton::clicked, &MainWindow::onExitClicked);
  on(allDrivesLink_, &LinkLabel::clicked, &MainWindow::onAllDrivesClicked);
  on(securityCenterLink_, &LinkLabel::clicked, &MainWindow::onSecurityCenterClicked);
  on(driveList_, &QListWidget::itemSelectionChanged, &MainWindow::updateControls);
  on(excludeSystemBox_, &QCheckBox::toggled, &MainWindow::onExcludeSystemToggled);
  on(excludeDirectoriesBox_, &QCheckBox::toggled, &MainWindow::onExcludeDirectoriesToggled);
  // As it always has, Executable Only runs the directories box's handler, which changes nothing
  // visible.
  on(executableOnlyBox_, &QCheckBox::toggled, &MainWindow::onExcludeDirectoriesToggled);
  on(fileInfoAction_, &QAction::triggered, &MainWindow::onFileInfoTriggered);
  on(undoAction_, &QAction::triggered, &MainWindow::onUndoTriggered);
  on(startupTimer_, &QTimer::timeout, &MainWindow::onStartupTimer);
  // While idle, whatever changes the rows or their selection re-applies the control-state rule.
  const auto idleUpdate = [this] {
    if (!scanning_) guarded([this] { updateControls(); });
  };
  connect(resultView_->selectionModel(), &QItemSelectionModel::selectionChanged, this, idleUpdate);
  connect(resultModel_, &QAbstractItemModel::rowsInserted, this, idleUpdate);
  connect(resultModel_, &QAbstractItemModel::rowsRemoved, this, idleUpdate);
  connect(resultModel_, &QAbstractItemModel::modelReset, this, idleUpdate);
  connect(resultView_, &ResultListView::mousePressed, this,
          [this](Qt::MouseButton button, const QPoint& at) {
            guarded([&] { onResultPressed(button, at); });
          });
}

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
  startupTimer_->start();
}

void MainWindow::loadDrives() {
  if (!services_.volumes) return;
  for (const Drive& drive : GetDrives(*services_.volumes)) {
    ListedDrive line;
    line.drive = drive;
    addDriveLine(line);
  }
}

int MainWindow::driveTextWidth() const {
  // The list's inner width less a scroll bar, known before the window is first laid out.
  return driveList_->width() - 2 * driveList_->frameWidth() -
         driveList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, driveList_) - 8;
}

void MainWindow::addDriveLine(const ListedDrive& line) {
  drives_.push_back(line.drive);
  driveLines_.push_back(line);
  driveHiddenEntries_.push_back(HiddenEntryVisibility::kListed);
  auto* item = new QListWidgetItem(driveList_);
  item->setSizeHint(QSize(0, 15));
  showDriveLine(drives_.size() - 1);
}

void MainWindow::showDriveLine(std::size_t index) {
  QListWidgetItem* item = driveList_->item(static_cast<int>(index));
  const Drive& drive = drives_[index];
  const QString fitted = FittedDriveText(drive, QChar::fromLatin1(services_.fs->PathDelimiter()),
                                         driveList_->fontMetrics(), driveTextWidth());
  // Each drive line reads left to right, in its tooltip too and where a
  // sentence holds it: in a right-to-left language a line without a label
  // would show as "ext4 - (/)".
  item->setToolTip(LeftToRightInRightToLeft(DisplayPath(DriveListText(drive))));
  item->setForeground(QBrush());
  if (isDriveGone(index)) {
    // Greyed as a disabled line is, and out of reach of a click and of All Drives.
    item->setSelected(false);
    item->setFlags(Qt::NoItemFlags);
    item->setText(QCoreApplication::translate("MainWindow", "%1 (gone)")
                      .arg(LeftToRightInRightToLeft(fitted)));
    item->setToolTip(
        item->toolTip() + '\n' +
        QCoreApplication::translate("MainWindow", "No longer mounted: it cannot be scanned"));
    return;
  }
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setText(LeftToRightInRightToLeft(fitted));
  markDriveThatHidesEntries(index);
}

void MainWindow::markDriveThatHidesEntries(std::size_t index) {
  driveHiddenEntries_[index] = services_.hiddenEntries
                                   ? services_.hiddenEntries(drives_[index].root)
                                   : HiddenEntryVisibility::kListed;
  if (driveHiddenEntries_[index] == HiddenEntryVisibility::kListed) return;
  QListWidgetItem* item = driveList_->item(static_cast<int>(index));
  item->setForeground(kWarningBrown);
  item->setToolTip(
      item->toolTip() + '\n' +
      (driveHiddenEntries_[index] == HiddenEntryVisibility::kLeftOut
           ? QCoreApplication::translate(
                 "MainWindow",
                 "Mounted so that hidden entries are not listed: a scan cannot see them")
           : QCoreApplication::translate(
                 "MainWindow",
                 "Its mount options cannot be read: hidden entries may not be listed")));
}

void MainWindow::followVolumes() {
  if (!services_.volumes) return;
  services_.volumes->Refresh();
  const std::vector<ListedDrive> before = driveLines_;
  const std::vector<ListedDrive> after = FollowDrives(before, GetDrives(*services_.volumes));
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i >= before.size()) {
      addDriveLine(after[i]);
      continue;
    }
    const bool changed = after[i].gone != before[i].gone ||
                         after[i].drive.label != before[i].drive.label ||
                         after[i].drive.fileSystem != before[i].drive.fileSystem;
    if (!changed) continue;
    drives_[i] = after[i].drive;
    driveLines_[i] = after[i];
    showDriveLine(i);
  }
  updateControls();
  // Each volume that arrived is checked as the start-up check checks the
  // drives, and the notice says what was found; nothing opens over the user's work.
  for (const std::size_t i : ArrivedDrives(before, after)) {
    const RootCheck findings = platform::CheckVolumeRoot(*services_.fs, drives_[i]);
    scanNotice_->addArrival(ArrivalNoticeLine(drives_[i], findings));
  }
}

void MainWindow::updateControls() {
  const ControlStates states =
      ControlStatesFor(scanning_, !driveList_->selectedItems().isEmpty(),
                       resultModel_->rowCount() > 0, resultView_->selectionModel()->hasSelection());
  scanButton_->setEnabled(states.scan);
  abortButton_->setEnabled(states.abort);
  unhideButton_->setEnabled(states.unhideAndDelete);
  undoAction_->setEnabled(states.idleControls);
  deleteButton_->setEnabled(states.unhideAndDelete);
  saveButton_->setEnabled(states.save);
  resultListActions_->setSortingAllowed(!scanning_);
  for (QWidget* control : std::initializer_list<QWidget*>{driveList_, exitButton_,
                                                          excludeSystemBox_, excludeDirectoriesBox_,
                                                          executableOnlyBox_, allDrivesLink_}) {
    control->setEnabled(states.idleControls);
  }
}

void MainWindow::onAllDrivesClicked() {
  driveList_->selectAll();
  updateControls();
}

void MainWindow::onExcludeSystemToggled() {
  const bool shown = !excludeSystemBox_->isChecked();
  systemCaption_->setEnabled(shown);
  systemCounter_->setEnabled(shown);
}

void MainWindow::onExcludeDirectoriesToggled() {
  const bool shown = !excludeDirectoriesBox_->isChecked();
  directoriesCaption_->setEnabled(shown);
  directoriesCounter_->setEnabled(shown);
}

void MainWindow::onResultPressed(Qt::MouseButton button, const QPoint& at) {
  if (button != Qt::RightButton) return;
  if (!resultView_->indexAt(at).isValid()) return;
  entryMenu_->popup(resultView_->viewport()->mapToGlobal(at));
}

void MainWindow::openRowMenuAtCurrentRow() {
  const QModelIndex current = resultView_->currentIndex();
  if (!current.isValid()) return;
  // As a right press does: a row outside the selection becomes the only selected row.
  if (!resultView_->selectionModel()->isRowSelected(current.row())) {
    resultView_->selectionModel()->select(
        current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  resultView_->scrollTo(current);
  const QRect row = resultView_->visualRect(current);
  entryMenu_->popup(resultView_->viewport()->mapToGlobal(row.bottomLeft()));
}

int MainWindow::firstSelectedRow() const {
  int first = -1;
  for (const QModelIndex& index : resultView_->selectionModel()->selectedRows()) {
    if (first < 0 || index.row() < first) first = index.row();
  }
  return first;
}

std::vector<int> MainWindow::selectedRowsLastFirst() const {
  std::vector<int> rows;
  for (const QModelIndex& index : resultView_->selectionModel()->selectedRows())
    rows.push_back(index.row());
  std::sort(rows.rbegin(), rows.rend());
  return rows;
}

ScanFilters MainWindow::filters() const {
  return {excludeSystemBox_->isChecked(), excludeDirectoriesBox_->isChecked(),
          executableOnlyBox_->isChecked()};
}

void MainWindow::showCounters(const ScanCounters& counters) {
  counters_ = counters;
  scannedCounter_->setText(QString::number(counters.scanned));
  hiddenCounter_->setText(QString::number(counters.hidden));
  systemCounter_->setText(QString::number(counters.system));
  directoriesCounter_->setText(QString::number(counters.directories));
  AnnounceCounters(*this);
}

void MainWindow::appendRows(std::vector<ResultRow>&& rows) {
  resultModel_->appendRows(std::move(rows));
  // The newest row fully in view, as the list follows the walk.
  resultView_->scrollTo(resultModel_->index(resultModel_->rowCount() - 1, 0),
                        QAbstractItemView::EnsureVisible);
}

void MainWindow::noteProblems(const std::vector<ScanProblem>& problems) {
  for (const ScanProblem& problem : problems) scanNotice_->addProblem(problem);
}

void MainWindow::notePassedOver(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) scanNotice_->addPassedOver(path);
}

void MainWindow::noteFindings(VolumeFindings volume) {
  std::unordered_map<std::string, QString> payloads;
  for (const Finding& finding : volume.findings) {
    if (finding.verdict == Verdict::kPayload) {
      payloads.emplace(finding.path, FindingReasonText(finding));
    }
  }
  resultModel_->markPayloads(payloads);
  scanNotice_->addFindings(volume);
  if (!volume.findings.empty()) findings_.push_back(std::move(volume));
}

void MainWindow::openFindings() {
  FindingsDialog dialog(services_, this);
  dialog.setFindings(findings_);
  dialog.setHiddenRowSource([this] { return listedRows(); });
  services_.dialogs->ExecModal(dialog);
  forgetChangedEntries(dialog.changedPaths());
}

std::vector<ResultRow> MainWindow::listedRows() const {
  std::vector<ResultRow> rows;
  rows.reserve(static_cast<std::size_t>(resultModel_->rowCount()));
  for (int row = 0; row < resultModel_->rowCount(); ++row) {
    ResultRow listed;
    listed.path = resultModel_->pathBytes(row);
    listed.identity = resultModel_->identity(row);
    listed.kind = resultModel_->kind(row);
    // Every listed row is hidden; the kind tells a directory where it is not a system one.
    listed.attributes =
        kAttrHidden | (listed.kind == EntryKind::kDirectory ? kAttrDirectory : Attributes{0});
    rows.push_back(std::move(listed));
  }
  return rows;
}

void MainWindow::forgetChangedEntries(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  const std::unordered_set<std::string> changed(paths.begin(), paths.end());
  for (VolumeFindings& volume : findings_) {
    std::erase_if(volume.findings,
                  [&](const Finding& finding) { return changed.contains(finding.path); });
  }
  std::vector<int> rows;
  for (int row = 0; row < resultModel_->rowCount(); ++row) {
    if (changed.contains(resultModel_->pathBytes(row))) rows.push_back(row);
  }
  resultModel_->removeEntries(std::move(rows));
  updateControls();
}

void MainWindow::onScanClicked() {
  if (scanning_) return;
  scanning_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  updateControls();
  resultModel_->clear();
  scanNotice_->reset();
  showCounters({});

  findings_.clear();
  std::vector<ScanJob::Volume> folders;
  for (int i = 0; i < driveList_->count() && static_cast<std::size_t>(i) < drives_.size(); ++i) {
    if (driveList_->item(i)->isSelected()) {
      const auto index = static_cast<std::size_t>(i);
      scanNotice_->addVolume(drives_[index].root, driveHiddenEntries_[index]);
      // Links above a picked folder are the user's choice: the walk, and so
      // every action on its rows, goes through the folder they lead to, where
      // any link below is refused.
      const std::string root = WithoutTrailingDelimiter(drives_[index].root);
      folders.push_back(
          {WithoutTrailingDelimiter(services_.fs->ResolvedFolder(root)), drives_[index].label});
    }
  }
  // The walk runs on its own thread; the window's event loop goes on meanwhile,
  // modal windows included, and is never entered from inside the walk.
  scanJob_ = new ScanJob(*services_.fs, *services_.time, filters(), std::move(folders), this);
  connectScan(*scanJob_);
  scanJob_->start();
}

void MainWindow::connectScan(ScanJob& job) {
  // Queued: the job sends from the scan thread, and the window handles each in its own time.
  constexpr auto queued = Qt::QueuedConnection;
  connect(&job, &ScanJob::countersChanged, this, &MainWindow::showCounters, queued);
  connect(
      &job, &ScanJob::rowsFound, this,
      [this](const RowBatch& rows) { appendRows(std::move(*rows)); }, queued);
  connect(&job, &ScanJob::problemsFound, this, &MainWindow::noteProblems, queued);
  connect(&job, &ScanJob::entriesPassedOver, this, &MainWindow::notePassedOver, queued);
  connect(&job, &ScanJob::volumeInspected, this, &MainWindow::noteFindings, queued);
  connect(&job, &ScanJob::finished, this,
          [this](bool cutShort) { guarded([&] { finishScan(cutShort); }); });
}

void MainWindow::finishScan(bool cutShort) {
  // The job sent this: it goes once the call has returned.
  std::exchange(scanJob_, nullptr)->deleteLater();
  scanNotice_->publish();
  scanning_ = false;
  updateControls();
  QApplication::restoreOverrideCursor();
  if (cutShort)
    services_.dialogs->Information(
        this, QCoreApplication::translate("MainWindow", "Scan aborted by user."));
  emit scanFinished();
}

void MainWindow::onAbortClicked() {
  if (scanJob_ != nullptr) scanJob_->abort();
}

void MainWindow::runOnSelection(EntryAction action) {
  if (scanning_) return;  // the controls forbid it; nothing changes disk during a scan
  std::vector<int> done;
  const std::vector<int> rows = selectedRowsLastFirst();
  RecordedUnhide unhidden;
  if (action == EntryAction::kUnhide) {
    std::vector<UnhideTarget> targets;
    for (const int row : rows)
      targets.push_back({resultModel_->pathBytes(row), resultModel_->identity(row)});
    unhidden = UnhideKeepingJournal(this, *services_.dialogs, *services_.fs, targets,
                                    JournalPath(services_));
  }
  // Each entry not acted on is named with the reason, as tarnwick-scan names it.
  std::vector<std::pair<std::string, std::string_view>> failures;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = rows[i];
    const std::string path = resultModel_->pathBytes(row);
    const FileIdentity identity = resultModel_->identity(row);
    if (action == EntryAction::kUnhide ? unhidden.unhidden[i]
                                       : DeleteListedEntry(*services_.fs, path, identity)) {
      done.push_back(row);
      continue;
    }
    const std::string_view why = action == EntryAction::kUnhide ? unhidden.why[i]
                                 : identity.known               ? kNotDeletedText
                                                                : kNoIdentityText;
    failures.emplace_back(path, why);
  }
  resultModel_->removeEntries(std::move(done));
  const QString report = CoreText(ActionReportText(action, static_cast<int>(failures.size())));
  if (failures.empty()) {
    services_.dialogs->Information(this, report);
  } else {
    services_.dialogs->Error(this, report + u'\n' + NamedFailures(failures));
  }
  updateControls();
}

void MainWindow::onUnhideClicked() { runOnSelection(EntryAction::kUnhide); }

void MainWindow::onDeleteClicked() { runOnSelection(EntryAction::kDelete); }

void MainWindow::onUndoTriggered() {
  if (scanning_) return;  // nothing changes disk during a scan
  UndoLastUnhide(this, *services_.dialogs, *services_.fs, JournalPath(services_));
}

void MainWindow::onSaveClicked() {
  SaveResultList(this, *services_.dialogs, lastSaveName_, *resultModel_);
}

void MainWindow::onExitClicked() { close(); }

void MainWindow::onFileInfoTriggered() {
  const int row = firstSelectedRow();
  if (row < 0) return;
  FileInfoDialog dialog(*services_.fs, *services_.time, this);
  dialog.showEntry(resultModel_->pathBytes(row));
  services_.dialogs->ExecModal(dialog);
}

void MainWindow::onSecurityCenterClicked() {
  SecurityCenterDialog dialog(securityCenter_, this);
  services_.dialogs->ExecModal(dialog);
}

void MainWindow::onStartupTimer() {
  // Once per run: nothing starts the timer again.
  startupTimer_->stop();
  std::vector<std::string> files = FindAutorunFiles(*services_.fs, drives_);
  if (!files.empty()) {
    AutorunDialog dialog(services_, this);
    dialog.setFiles(files);
    services_.dialogs->ExecModal(dialog);
  }
  // Decoys at the roots are shown the same way, before anyone clicks one.
  std::vector<VolumeFindings> infected;
  platform::FileContentsReader contents;
  for (const Drive& drive : drives_) {
    VolumeFindings volume = InspectVolume(*services_.fs, contents,
                                          WithoutTrailingDelimiter(drive.root), drive.label, {});
    if (volume.Infected()) infected.push_back(std::move(volume));
  }
  if (!infected.empty()) {
    FindingsDialog dialog(services_, this);
    dialog.setFindings(infected);
    services_.dialogs->ExecModal(dialog);
  }
  if (scanAfterStartup_) {
    scanAfterStartup_ = false;
    if (!driveList_->selectedItems().isEmpty()) onScanClicked();
  }
}

void MainWindow::pickAndScan(const std::vector<platform::PathPlace>& places) {
  for (const platform::PathPlace& place : places) {
    const std::string& root = place.folder.empty() ? place.volume.root : place.folder;
    if (root.empty()) continue;
    auto line = static_cast<std::size_t>(
        std::find_if(drives_.begin(), drives_.end(),
                     [&](const Drive& drive) { return drive.root == root; }) -
        drives_.begin());
    if (line == drives_.size()) {
      if (place.folder.empty() || drives_.size() >= kMaxDrives) continue;
      ListedDrive folder;
      folder.drive = {place.folder, place.volume.label, place.volume.fileSystem};
      folder.folder = true;
      folder.holder = place.volume.root;
      addDriveLine(folder);
    }
    if (!isDriveGone(line)) driveList_->item(static_cast<int>(line))->setSelected(true);
  }
  scanAfterStartup_ = true;
  updateControls();
}

void MainWindow::querySecurityCenter() {
  if (services_.wscApi) {
    const std::int32_t major = services_.osMajorVersion ? services_.osMajorVersion() : -1;
    securityCenter_ = QuerySecurityCenter(major, *services_.wscApi);
  }
  if (!securityCenter_.linkVisible) {
    securityCenterLink_->setVisible(false);
    return;
  }
  securityCenterLink_->setText(
      securityCenter_.healthy
          ? QCoreApplication::translate("MainWindow", "Security Center OK")
          : QCoreApplication::translate("MainWindow", "Security Center Warning"));
  SetReadableTextColour(*securityCenterLink_,
                        securityCenter_.healthy ? QColor(0, 128, 0) : QColor(255, 0, 0));
  securityCenterLink_->setVisible(true);
}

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
  excludeSystemBox_->setChecked(stored.excludeSystem);
  excludeDirectoriesBox_->setChecked(stored.excludeDirectories);
  executableOnlyBox_->setChecked(stored.exeOnly);
}

void MainWindow::writeSettings() { WriteFilterSettings(*services_.fs, settingsPath(), filters()); }

bool MainWindow::canClose() {
  if (scanning_) return false;
  writeSettings();
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool allowed = false;
  guarded([&] { allowed = canClose(); });
  if (allowed) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace tarnwick::ui
