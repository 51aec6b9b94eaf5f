// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <span>

#include "core/placement.h"
#include "ui/artwork.h"
#include "ui/autorun.h"
#include "ui/autorun_check.h"
#include "ui/centerstatus.h"
#include "ui/dialogs.h"
#include "ui/export.h"
#include "ui/fileinfo.h"
#include "ui/result_model.h"
#include "ui/scan_notice.h"
#include "ui/settings_file.h"
#include "ui/skin.h"
#include "ui/tooltip_timing.h"
#include "ui/widgets.h"

namespace tarnwick::ui {

namespace {

constexpr int kClientWidth = 750;
constexpr int kClientHeight = 537;
constexpr std::size_t kRowBatch = 4096;

QFont ArialPixels(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A label whose text keeps one colour while enabled and greys when disabled.
void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Active, QPalette::WindowText, colour);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
  widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y, w, h);
  label->setAlignment(alignment);
  return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, int x, int y, int w, int h) {
  auto* box = new QCheckBox(text, parent);
  box->setGeometry(x, y, w, h);
  box->setAttribute(Qt::WA_TranslucentBackground);
  box->setStyleSheet("QCheckBox { spacing: 4px; }");
  SetTag(box, kSkinExempt);
  return box;
}

}  // namespace

// The walk's five points, as the window provides them.
class TForm1::WindowScanHooks final : public ScanHooks {
 public:
  explicit WindowScanHooks(TForm1& form) : form_(form) {}

  void ProcessEvents() override {
    // A pass of the event loop (repainting the list and the counters) costs
    // milliseconds; letting events through at every entry would cost more than
    // the walk. So a pass comes once the slice since the last one has run out:
    // at least the configured slice, and long enough that passes take no more
    // than a tenth of the time, but never so long that Abort waits noticeably.
    // Events are still handled before the abort test that follows.
    const std::uint32_t now = form_.services_.time->TickCount();
    if (static_cast<std::uint32_t>(now - lastPass_) < slice_) return;
    FlushRows();
    QApplication::processEvents();
    lastPass_ = form_.services_.time->TickCount();
    const std::uint32_t cost = lastPass_ - now;
    const auto configured = static_cast<std::uint32_t>(std::max(0, form_.services_.scanEventSliceMs));
    slice_ = configured == 0 ? 0 : std::clamp(9 * cost, configured, std::max(configured, kLongestSliceMs));
  }
  bool AbortRequested() override { return form_.AbortScan; }
  ScanFilters Filters() override {
    return {form_.cknosysfiles->isChecked(), form_.cknofolder->isChecked(),
            form_.ckscanexeonly->isChecked()};
  }
  void ShowCounters(const ScanCounters& counters) override {
    FlushRows();
    form_.ShowCounters(counters);
  }
  void AddRow(ResultRow&& row) override {
    pending_.push_back(std::move(row));
    if (pending_.size() >= kRowBatch) FlushRows();
  }
  // Gathered quietly: the notice shows it when the scan ends, never a message box.
  void CouldNotRead(const ScanProblem& problem) override { form_.scanNotice->AddProblem(problem); }

  // Appends the rows found since the last pass and scrolls the newest fully into view.
  void FlushRows() {
    if (pending_.empty()) return;
    form_.lvModel->AppendRows(std::move(pending_));
    pending_.clear();
    form_.lv->scrollTo(form_.lvModel->index(form_.lvModel->rowCount() - 1, 0),
                       QAbstractItemView::EnsureVisible);
  }

 private:
  TForm1& form_;
  static constexpr std::uint32_t kLongestSliceMs = 60;
  std::vector<ResultRow> pending_;
  std::uint32_t lastPass_ = 0;
  std::uint32_t slice_ = 0;
};

TForm1::TForm1(AppServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  BuildControls();
  ConnectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
  setFixedSize(kClientWidth, kClientHeight);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(ArialPixels(12));
  setWindowIcon(ApplicationIcon());
  setAutoFillBackground(true);
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
  setPalette(windowPalette);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, 750, 52);
  Image1->setPixmap(BannerPicture());

  RzPanel2 = new GradientPanel(this);
  RzPanel2->setObjectName("RzPanel2");
  RzPanel2->setGeometry(0, 52, 750, 22);
  scanNotice = new ScanNotice(RzPanel2);
  scanNotice->setGeometry(7, 3, 736, 16);
  scanNotice->setFont(ArialPixels(11));

  lvModel = new ResultModel(ImageListPictures(), this);
  lv = new ResultListView(this);
  lv->setObjectName("lv");
  lv->setGeometry(0, 74, 750, 353);
  lv->setModel(lvModel);
  lv->setFont(ArialPixels(11));
  lv->setIconSize(QSize(16, 16));
  lv->header()->resizeSection(ResultModel::kFilename, 520);
  lv->header()->resizeSection(ResultModel::kSize, 77);
  lv->header()->resizeSection(ResultModel::kModified, 130);
  SetTag(lv, kSkinExempt);

  RzPanel1 = new GradientPanel(this);
  RzPanel1->setObjectName("RzPanel1");
  RzPanel1->setGeometry(0, 427, 750, 110);
  QWidget* panel = RzPanel1;

  Label2 = MakeLabel(panel, "Select drives to scan:", 7, 6, 116, 15);
  lblalldrives = new LinkLabel("All Drives", panel);
  lblalldrives->setGeometry(151, 6, 51, 15);
  SetTextColour(lblalldrives, QColor(0, 0, 255));

  lbdrives = new QListWidget(panel);
  lbdrives->setObjectName("lbdrives");
  lbdrives->setGeometry(7, 29, 195, 74);
  lbdrives->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbdrives->setUniformItemSizes(true);

  cknosysfiles = MakeCheckBox(panel, "Exclude Systemfiles", 218, 6, 129, 17);
  cknofolder = MakeCheckBox(panel, "Exclude Directories", 356, 6, 125, 17);
  ckscanexeonly = MakeCheckBox(panel, "Executable Only", 489, 6, 106, 17);
  ckscanexeonly->setToolTip("Scans only for executable files (.exe, .dll, .drv and .sys)");
  ckscanexeonly->setToolTipDuration(kTooltipDurationMs);

  lblscstatus = new LinkLabel("Security Center Warning", panel);
  lblscstatus->setGeometry(612, 6, 132, 15);
  lblscstatus->setToolTip("Click to inspect the Windows Security Center.");
  lblscstatus->setToolTipDuration(kTooltipDurationMs);

  btnscan = MakeSpeedButton(panel, "Scan", ButtonPicturePixmap(ButtonPicture::kScan), "Start Scanning");
  btnscan->setGeometry(218, 29, 97, 35);
  btnabort = MakeSpeedButton(panel, "Abort", ButtonPicturePixmap(ButtonPicture::kAbort), "Abort Scanning");
  btnabort->setGeometry(218, 68, 97, 35);

  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  Label4 = MakeLabel(panel, "Files Scanned:", 333, 29, 82, 15);
  lblscanned = MakeLabel(panel, "999999999", 421, 29, 56, 15, right);
  Label7 = MakeLabel(panel, "Hidden Files:", 333, 48, 73, 15);
  lblhidden = MakeLabel(panel, "99999999", 428, 48, 49, 15, right);
  lblsystemlabel = MakeLabel(panel, "System Files:", 333, 68, 74, 15);
  lblsystem = MakeLabel(panel, "99999999", 428, 68, 49, 15, right);
  lblfolderlabel = MakeLabel(panel, "Directories:", 333, 88, 63, 15);
  lblfolder = MakeLabel(panel, "99999999", 428, 88, 49, 15, right);
  SetTextColour(lblsystemlabel, QColor(255, 0, 0));
  SetTextColour(lblsystem, QColor(255, 0, 0));
  SetTextColour(lblfolderlabel, QColor(0, 128, 255));
  SetTextColour(lblfolder, QColor(0, 128, 255));

  btnunhide = MakeSpeedButton(panel, "Unhide", ButtonPicturePixmap(ButtonPicture::kUnhide),
                              "Unhide the selected hidden files");
  btnunhide->setGeometry(552, 29, 93, 35);
  btndelete = MakeSpeedButton(panel, "Delete", ButtonPicturePixmap(ButtonPicture::kDelete),
                              "Delete the selected files");
  btndelete->setGeometry(651, 29, 93, 35);
  btnsave = MakeSpeedButton(panel, "Save", ButtonPicturePixmap(ButtonPicture::kSave),
                            "Save the scan result to a text file.");
  btnsave->setGeometry(552, 68, 93, 35);
  btnexit = MakeSpeedButton(panel, "Exit", ButtonPicturePixmap(ButtonPicture::kExit), "Exit this program");
  btnexit->setGeometry(651, 68, 93, 35);

  entrypopup = new QMenu(this);
  SetTag(entrypopup, kSkinExempt);
  FileInformation1 = entrypopup->addAction("File Information");
  N1 = entrypopup->addSeparator();
  Closethismenu1 = entrypopup->addAction("Close this menu");

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(false);

  // Keyboard focus: the result list, the drive list, then the three check boxes.
  setTabOrder(lv, lbdrives);
  setTabOrder(lbdrives, cknosysfiles);
  setTabOrder(cknosysfiles, cknofolder);
  setTabOrder(cknofolder, ckscanexeonly);

  ApplySkin(this);
}

template <typename Handler>
void TForm1::Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    services_.dialogs->Error(this, QString::fromLocal8Bit(WithClosingFullStop(error.what())));
  }
}

void TForm1::ConnectHandlers() {
  const auto on = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
    connect(sender, signal, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
  };
  on(btnscan, &QToolButton::clicked, &TForm1::btnscanClick);
  on(btnabort, &QToolButton::clicked, &TForm1::btnabortClick);
  on(btnunhide, &QToolButton::clicked, &TForm1::btnunhideClick);
  on(btndelete, &QToolButton::clicked, &TForm1::btndeleteClick);
  on(btnsave, &QToolButton::clicked, &TForm1::btnsaveClick);
  on(btnexit, &QToolButton::clicked, &TForm1::btnexitClick);
  on(lblalldrives, &LinkLabel::clicked, &TForm1::lblalldrivesClick);
  on(lblscstatus, &LinkLabel::clicked, &TForm1::SCStatus);
  on(lbdrives, &QListWidget::itemSelectionChanged, &TForm1::lbdrivesClick);
  on(cknosysfiles, &QCheckBox::toggled, &TForm1::cknosysfilesClick);
  on(cknofolder, &QCheckBox::toggled, &TForm1::cknofolderClick);
  on(ckscanexeonly, &QCheckBox::toggled, &TForm1::cknofolderClick);
  on(lv->selectionModel(), &QItemSelectionModel::selectionChanged, &TForm1::lvSelectItem);
  on(FileInformation1, &QAction::triggered, &TForm1::FileInformation1Click);
  on(Timer1, &QTimer::timeout, &TForm1::Timer1Timer);
  connect(lv, &ResultListView::mousePressed, this, [this](Qt::MouseButton button, const QPoint& at) {
    Guarded([&] { lvMouseDown(button, at.x(), at.y()); });
  });
}

void TForm1::FormCreate() {
  // 1. Placement in the desktop work area.
  const std::array<int, 4> area = services_.workArea ? services_.workArea() : std::array<int, 4>{};
  const QSize outer = frameGeometry().size();
  const WindowPos pos =
      PlaceInWorkArea(WorkArea{area[0], area[1], area[2], area[3]}, {outer.width(), outer.height()});
  move(pos.left, pos.top);
  // 2 and 3. Identity and caption.
  Config = services_.ownVersion ? services_.ownVersion() : ProgramIdentity{};
  setWindowTitle(QString::fromUtf8(MainWindowCaption(Config)));
  // 4. Data folder.
  SetUpDataFolder();
  // 5. Tooltip timing.
  ApplyTooltipTiming();
  // 6. Drives.
  GetDrives();
  for (const Drive& drive : Drives) {
    lbdrives->addItem(QFile::decodeName(QByteArray::fromStdString(DriveListText(drive))));
  }
  for (int i = 0; i < lbdrives->count(); ++i) lbdrives->item(i)->setSizeHint(QSize(0, 15));
  MarkDrivesThatHideEntries();
  // 7. Counters.
  for (QLabel* counter : {lblscanned, lblhidden, lblsystem, lblfolder}) counter->setText("0");
  // 8. Settings.
  ReadSettings();
  // 9. Security Center.
  GetSecurityCenter();
  // 10. Control states.
  UpdateGui();
  // 11. The start-up timer: its one tick runs the autorun.inf check.
  Timer1->setInterval(100);
  Timer1->start();
}

void TForm1::MarkDrivesThatHideEntries() {
  DriveHiddenEntries.assign(Drives.size(), HiddenEntryVisibility::kListed);
  for (std::size_t i = 0; i < Drives.size() && static_cast<int>(i) < lbdrives->count(); ++i) {
    if (services_.hiddenEntries) DriveHiddenEntries[i] = services_.hiddenEntries(Drives[i].root);
    if (DriveHiddenEntries[i] == HiddenEntryVisibility::kListed) continue;
    QListWidgetItem* item = lbdrives->item(static_cast<int>(i));
    item->setForeground(QColor(150, 40, 0));
    item->setToolTip(DriveHiddenEntries[i] == HiddenEntryVisibility::kLeftOut
                         ? QStringLiteral("Mounted so that hidden entries are not listed: "
                                          "a scan cannot see them")
                         : QStringLiteral("Its mount options cannot be read: hidden entries "
                                          "may not be listed"));
  }
}

void TForm1::GetDrives() {
  if (!services_.volumes) return;
  Drives = tarnwick::GetDrives(*services_.volumes);
}

void TForm1::UpdateGui() {
  const bool idle = !Scanning;
  const bool driveSelected = !lbdrives->selectedItems().isEmpty();
  const bool rowSelected = lv->selectionModel()->hasSelection();
  lbdrives->setEnabled(idle);
  btnscan->setEnabled(idle && driveSelected);
  btnabort->setEnabled(Scanning);
  btnunhide->setEnabled(idle && rowSelected);
  btndelete->setEnabled(idle && rowSelected);
  btnsave->setEnabled(lvModel->rowCount() > 0);
  btnexit->setEnabled(idle);
  cknosysfiles->setEnabled(idle);
  cknofolder->setEnabled(idle);
  ckscanexeonly->setEnabled(idle);
  lblalldrives->setEnabled(idle);
}

void TForm1::lbdrivesClick() { UpdateGui(); }

void TForm1::lblalldrivesClick() {
  lbdrives->selectAll();
  UpdateGui();
}

void TForm1::cknosysfilesClick() {
  const bool shown = !cknosysfiles->isChecked();
  lblsystemlabel->setEnabled(shown);
  lblsystem->setEnabled(shown);
}

void TForm1::cknofolderClick() {
  const bool shown = !cknofolder->isChecked();
  lblfolderlabel->setEnabled(shown);
  lblfolder->setEnabled(shown);
}

void TForm1::lvSelectItem() {
  if (!Scanning) UpdateGui();
}

void TForm1::lvMouseDown(Qt::MouseButton button, int x, int y) {
  if (button != Qt::RightButton) return;
  const QPoint at(x, y);
  if (!lv->indexAt(at).isValid()) return;
  entrypopup->popup(lv->viewport()->mapToGlobal(at));
}

int TForm1::FirstSelectedRow() const {
  int first = -1;
  for (const QModelIndex& index : lv->selectionModel()->selectedRows()) {
    if (first < 0 || index.row() < first) first = index.row();
  }
  return first;
}

std::vector<int> TForm1::SelectedRowsLastFirst() const {
  std::vector<int> rows;
  for (const QModelIndex& index : lv->selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.rbegin(), rows.rend());
  return rows;
}

void TForm1::ShowCounters(const ScanCounters& counters) {
  ScannedCount = counters.scanned;
  HiddenCount = counters.hidden;
  SystemCount = counters.system;
  DirectoryCount = counters.directories;
  lblscanned->setText(QString::number(ScannedCount));
  lblhidden->setText(QString::number(HiddenCount));
  lblsystem->setText(QString::number(SystemCount));
  lblfolder->setText(QString::number(DirectoryCount));
}

void TForm1::btnscanClick() {
  if (Scanning) return;
  Scanning = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  UpdateGui();
  for (QLabel* counter : {lblscanned, lblhidden, lblsystem, lblfolder}) counter->setText("0");
  lvModel->Clear();
  scanNotice->Clear();
  ScannedCount = HiddenCount = SystemCount = DirectoryCount = 0;
  AbortScan = false;
  repaint();
  QApplication::processEvents();

  WindowScanHooks hooks(*this);
  Scanner scanner(*services_.fs, *services_.time, hooks);
  scanner.Start();
  LastRefresh = services_.time->TickCount();
  for (int i = 0; i < lbdrives->count() && static_cast<std::size_t>(i) < Drives.size(); ++i) {
    if (!lbdrives->item(i)->isSelected()) continue;
    const auto index = static_cast<std::size_t>(i);
    scanNotice->AddVolume(Drives[index].root, DriveHiddenEntries[index]);
    scanner.RecursiveScan(WithoutTrailingDelimiter(Drives[index].root));
    scanner.ShowCounters();
  }
  hooks.FlushRows();
  scanNotice->Publish();

  Scanning = false;
  UpdateGui();
  QApplication::restoreOverrideCursor();
  if (AbortScan) services_.dialogs->Information(this, "Scan aborted by user.");
  AbortScan = false;
}

void TForm1::btnabortClick() { AbortScan = true; }

void TForm1::RunOnSelection(EntryAction action) {
  if (Scanning) return;  // the controls forbid it; nothing changes disk during a scan
  int failures = 0;
  std::vector<int> done;
  for (const int row : SelectedRowsLastFirst()) {
    const std::string path = lvModel->PathBytes(row);
    const FileIdentity identity = lvModel->Identity(row);
    const bool ok = action == EntryAction::kUnhide ? UnhideEntry(*services_.fs, path, identity)
                                                   : DeleteEntry(*services_.fs, path, identity);
    if (ok) {
      done.push_back(row);
    } else {
      ++failures;
    }
  }
  lvModel->RemoveRows(std::move(done));
  const QString report = QString::fromUtf8(ActionReportText(action, failures).data());
  if (failures == 0) {
    services_.dialogs->Information(this, report);
  } else {
    services_.dialogs->Error(this, report);
  }
  UpdateGui();
}

void TForm1::btnunhideClick() { RunOnSelection(EntryAction::kUnhide); }

void TForm1::btndeleteClick() { RunOnSelection(EntryAction::kDelete); }

void TForm1::btnsaveClick() { SaveResultList(this, *services_.dialogs, sdFileName, *lvModel); }

void TForm1::btnexitClick() { close(); }

void TForm1::FileInformation1Click() {
  const int row = FirstSelectedRow();
  if (row < 0) return;
  Tfileinfofrm fileinfofrm(*services_.fs, *services_.time, this);
  fileinfofrm.FormInit(lvModel->PathBytes(row));
  services_.dialogs->ExecModal(fileinfofrm);
}

void TForm1::SCStatus() {
  Tcenterstatusfrm centerstatusfrm(*this);
  centerstatusfrm.Forminit();
  services_.dialogs->ExecModal(centerstatusfrm);
}

void TForm1::Timer1Timer() {
  // Once per run: nothing starts the timer again.
  Timer1->stop();
  std::vector<std::string> files =
      FindAutorunFiles(*services_.fs, Drives);
  if (files.empty()) return;
  Tautorunfrm autorunfrm(services_, this);
  autorunfrm.FormInit(files);
  services_.dialogs->ExecModal(autorunfrm);
}

void TForm1::GetSecurityCenter() {
  SecurityCenterState state;
  if (services_.wscApi) {
    const std::int32_t major = services_.osMajorVersion ? services_.osMajorVersion() : -1;
    state = QuerySecurityCenter(major, *services_.wscApi);
  }
  if (!state.linkVisible) {
    lblscstatus->setVisible(false);
    return;
  }
  HealthAll = state.health[0];
  HealthFirewall = state.health[1];
  HealthAutoUpdate = state.health[2];
  HealthAntiVirus = state.health[3];
  HealthAntiSpyware = state.health[4];
  HealthInternet = state.health[5];
  HealthUac = state.health[6];
  HealthService = state.health[7];
  lblscstatus->setText(state.healthy ? "Security Center OK" : "Security Center Warning");
  SetTextColour(lblscstatus, state.healthy ? QColor(0, 128, 0) : QColor(255, 0, 0));
  lblscstatus->setVisible(true);
}

void TForm1::SetUpDataFolder() {
  const std::string applicationData =
      services_.applicationDataFolder ? services_.applicationDataFolder() : std::string();
  const std::string home = services_.homeFolder ? services_.homeFolder() : std::string();
  DataFolder = DataFolderFor(applicationData, home, services_.fs->PathDelimiter());
  services_.fs->ForceDirectories(DataFolder);  // a failure shows only as no settings
}

std::string TForm1::SettingsPath() const {
  return DataFolder + services_.fs->PathDelimiter() + kSettingsFileName;
}

void TForm1::ReadSettings() {
  // Set like a click, so that each box's handler dims its counter.
  const ScanFilters filters = ReadFilterSettings(SettingsPath());
  cknosysfiles->setChecked(filters.excludeSystem);
  cknofolder->setChecked(filters.excludeDirectories);
  ckscanexeonly->setChecked(filters.exeOnly);
}

void TForm1::WriteSettings() {
  WriteFilterSettings(*services_.fs, SettingsPath(),
                      {cknosysfiles->isChecked(), cknofolder->isChecked(), ckscanexeonly->isChecked()});
}

bool TForm1::FormCloseQuery() {
  if (Scanning) return false;
  WriteSettings();
  return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool allowed = false;
  Guarded([&] { allowed = FormCloseQuery(); });
  if (allowed) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace tarnwick::ui
