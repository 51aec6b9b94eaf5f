// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "ui/resources/artwork.h"
#include "ui/tooltip_timing.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/fixed_colours.h"
#include "ui/widgets/palette_follower.h"
#include "ui/widgets/readable_item_delegate.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/scan_notice.h"
#include "ui/widgets/skin.h"
#include "ui/windows/window_setup.h"

namespace tarnwick::ui {

namespace {

// Builds the main window's widgets at fixed pixel places and returns the pointers to them in one
// struct. BuildMainWindowLayout sets up the window, then lets the builders fill their parts of the
// same MainWindowControls, and ends with the tab order, the skin and the mirroring. The bands
// stack without gaps: banner from 0 to 52, strip to 74, result list to 427, panel to 537, the
// client height. The widgets are children of the window or of a panel in it, so Qt deletes them
// with the window. No signal is connected here.
constexpr QSize kClientSize(750, 537);

// A size in pixels rather than points keeps the text height independent of the screen's logical
// DPI, so it goes on fitting the fixed rectangles.
QFont ArialPixels(int pixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  return font;
}

// `geometry` counts from the parent's top left corner, not the window's; the parent owns the box.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(geometry);
  // Without a background of its own, the box lets the panel's painting show behind its text.
  box->setAttribute(Qt::WA_TranslucentBackground);
  box->setStyleSheet("QCheckBox { spacing: 4px; }");
  KeepCheckBoxFrameVisible(*box);
  SetTag(box, kSkinExempt);
  return box;
}

// The object name and the place are added here; caption, icon and hint go through
// MakePictureButton. `geometry` is relative to the parent.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        ButtonPicture picture, const QString& hint, QRect geometry) {
  QToolButton* button = MakePictureButton(parent, caption, ButtonPictureIcon(picture), hint);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}

// The banner and the strip below it take the heights 52 and 22, so the result list has to begin at
// 74.
void BuildBanner(QWidget& window, MainWindowControls& controls) {
  controls.banner = new QLabel(&window);
  controls.banner->setObjectName(QStringLiteral("banner"));
  controls.banner->setGeometry(0, 0, 750, 52);
  // The pixel ratio is read once, while building.
  controls.banner->setPixmap(BannerPicture(window.devicePixelRatioF()));

  auto* bannerStrip = new GradientPanel(&window);
  bannerStrip->setObjectName(QStringLiteral("bannerStrip"));
  bannerStrip->setGeometry(0, 52, 750, 22);
  // A child of the strip, so its place counts from the strip: (7, 3) there is (7, 55) in the
  // window. The margins are equal: 7 + 736 + 7 = 750 across and 3 + 16 + 3 = 22 down.
  controls.scanNotice = new ScanNotice(bannerStrip);
  controls.scanNotice->setGeometry(7, 3, 736, 16);
  controls.scanNotice->setFont(ArialPixels(11));
}

void BuildResultList(QWidget& window, MainWindowControls& controls) {
  // setModel does not take ownership of a model, so the window is made its parent and deletes it.
  controls.resultModel = new ResultModel(RowImages(window.devicePixelRatioF()), &window);
  controls.resultModel->setObjectName(QStringLiteral("resultModel"));
  ResultListView* view = controls.resultView = new ResultListView(&window);
  view->setObjectName(QStringLiteral("resultView"));
  view->setGeometry(0, 74, 750, 353);
  view->setModel(controls.resultModel);
  view->setFont(ArialPixels(11));
  view->setIconSize(QSize(16, 16));
  // A header has sections only once its view has a model with columns, so the widths must come
  // after setModel. 520 + 77 + 130 = 727 leaves 23 of the 750 pixels for the frame and a vertical
  // scroll bar.
  view->header()->resizeSection(ResultModel::kFilename, 520);
  view->header()->resizeSection(ResultModel::kSize, 77);
  view->header()->resizeSection(ResultModel::kModified, 130);
  // A view does not own its delegate either; the parent passed here deletes it.
  view->setItemDelegate(new ReadableItemDelegate(view));
  SetTag(view, kSkinExempt);
}

// The drives and the filters along the panel's top and left.
void BuildDrivesAndFilters(QWidget& panel, MainWindowControls& controls) {
  controls.drivesCaption = MakeLabel(
      &panel, "drivesCaption", QCoreApplication::translate("MainWindow", "Select drives to scan:"),
      {7, 6, 116, 15});
  // The link ends at 151 + 51 = 202, flush with the drive list's right edge at 7 + 195.
  controls.allDrivesLink =
      new LinkLabel(QCoreApplication::translate("MainWindow", "All Drives"), &panel);
  controls.allDrivesLink->setObjectName(QStringLiteral("allDrivesLink"));
  controls.allDrivesLink->setGeometry(151, 6, 51, 15);
  SetReadableTextColour(*controls.allDrivesLink, kLinkBlue);

  QListWidget* drives = controls.driveList = new QListWidget(&panel);
  drives->setObjectName(QStringLiteral("driveList"));
  drives->setGeometry(7, 29, 195, 74);
  // Several drives can be picked together, with Ctrl, Shift or by dragging.
  drives->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Qt then measures one item and takes its size for the others, so the lines must keep the same
  // height.
  drives->setUniformItemSizes(true);
  drives->setItemDelegate(new ReadableItemDelegate(drives));

  controls.excludeSystemBox = MakeCheckBox(
      &panel, "excludeSystemBox", QCoreApplication::translate("MainWindow", "Exclude Systemfiles"),
      {218, 6, 129, 17});
  controls.excludeDirectoriesBox = MakeCheckBox(
      &panel, "excludeDirectoriesBox",
      QCoreApplication::translate("MainWindow", "Exclude Directories"), {356, 6, 125, 17});
  controls.executableOnlyBox =
      MakeCheckBox(&panel, "executableOnlyBox",
                   QCoreApplication::translate("MainWindow", "Executable Only"), {489, 6, 106, 17});
  controls.executableOnlyBox->setToolTip(QCoreApplication::translate(
      "MainWindow", "Scans only for executable files (.exe, .dll, .drv and .sys)"));
  // Without a duration set, Qt derives one from the length of the text.
  controls.executableOnlyBox->setToolTipDuration(kTooltipDurationMs);

  controls.securityCenterLink =
      new LinkLabel(QCoreApplication::translate("MainWindow", "Security Center Warning"), &panel);
  controls.securityCenterLink->setObjectName(QStringLiteral("securityCenterLink"));
  controls.securityCenterLink->setGeometry(612, 6, 132, 15);
  controls.securityCenterLink->setToolTip(
      QCoreApplication::translate("MainWindow", "Click to inspect the Windows Security Center."));
  controls.securityCenterLink->setToolTipDuration(kTooltipDurationMs);
}

// Captions start at x 333 and the counters end at 477 (421 + 56, and 428 + 49), so their
// right-aligned digits line up. The last row ends at 88 + 15 = 103, level with the drive list and
// the lower buttons.
void BuildCounters(QWidget& panel, MainWindowControls& controls) {
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  controls.scanned = {
      MakeLabel(&panel, "scannedCaption",
                QCoreApplication::translate("MainWindow", "Files Scanned:"), {333, 29, 82, 15}),
      MakeLabel(&panel, "scannedCounter", "999999999", {421, 29, 56, 15}, right)};
  controls.hidden = {
      MakeLabel(&panel, "hiddenCaption", QCoreApplication::translate("MainWindow", "Hidden Files:"),
                {333, 48, 73, 15}),
      MakeLabel(&panel, "hiddenCounter", "99999999", {428, 48, 49, 15}, right)};
  controls.system = {
      MakeLabel(&panel, "systemCaption", QCoreApplication::translate("MainWindow", "System Files:"),
                {333, 68, 74, 15}),
      MakeLabel(&panel, "systemCounter", "99999999", {428, 68, 49, 15}, right)};
  controls.directories = {
      MakeLabel(&panel, "directoriesCaption",
                QCoreApplication::translate("MainWindow", "Directories:"), {333, 88, 63, 15}),
      MakeLabel(&panel, "directoriesCounter", "99999999", {428, 88, 49, 15}, right)};
  // Caption and counter are separate labels, so both need the colour.
  SetReadableTextColour(*controls.system.caption, kSystemRed);
  SetReadableTextColour(*controls.system.counter, kSystemRed);
  SetReadableTextColour(*controls.directories.caption, kDirectoryBlue);
  SetReadableTextColour(*controls.directories.counter, kDirectoryBlue);
}

// The row menu; the result list's own actions join it later.
void BuildEntryMenu(QWidget& window, MainWindowControls& controls) {
  controls.entryMenu = new QMenu(&window);
  controls.entryMenu->setObjectName(QStringLiteral("entryMenu"));
  SetTag(controls.entryMenu, kSkinExempt);
  controls.fileInfoAction =
      controls.entryMenu->addAction(QCoreApplication::translate("MainWindow", "File Information"));
  controls.fileInfoAction->setObjectName(QStringLiteral("fileInfoAction"));
  controls.entryMenu->addSeparator();
  // A QMenu closes when one of its entries is chosen, so this entry needs no handler.
  controls.entryMenu->addAction(QCoreApplication::translate("MainWindow", "Close this menu"))
      ->setObjectName(QStringLiteral("closeMenuAction"));
}

}  // namespace

// The builders run before the tab order is set because that needs the finished widgets. The
// returned struct holds plain pointers, valid as long as the window keeps its children.
MainWindowControls BuildMainWindowLayout(QWidget& window) {
  SetUpFixedWindow(window, kClientSize);
  // setWindowFlags replaces the flags as a whole and hides a visible window, so this belongs
  // before the window is shown. The list has no maximize button, in keeping with the fixed size.
  window.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.setWindowIcon(ApplicationIcon());

  MainWindowControls controls;
  BuildBanner(window, controls);
  BuildResultList(window, controls);

  // 427 + 110 = 537 reaches the bottom of the client area. Places of the panel's children count
  // from its own corner, so y 29 in the panel is 456 in the window.
  auto* panel = new GradientPanel(&window);
  panel->setObjectName(QStringLiteral("controlPanel"));
  panel->setGeometry(0, 427, 750, 110);
  BuildDrivesAndFilters(*panel, controls);
  controls.scanButton = MakeButton(
      panel, "scanButton", QCoreApplication::translate("MainWindow", "Scan"), ButtonPicture::kScan,
      QCoreApplication::translate("MainWindow", "Start Scanning"), {218, 29, 97, 35});
  controls.abortButton =
      MakeButton(panel, "abortButton", QCoreApplication::translate("MainWindow", "Abort"),
                 ButtonPicture::kAbort, QCoreApplication::translate("MainWindow", "Abort Scanning"),
                 {218, 68, 97, 35});
  BuildCounters(*panel, controls);
  // The four buttons form a block: 552 + 93 + 6 = 651 across, and 29 + 35 + 4 = 68 down. Its right
  // edge at 744 leaves a margin of 6.
  controls.unhideButton =
      MakeButton(panel, "unhideButton", QCoreApplication::translate("MainWindow", "Unhide"),
                 ButtonPicture::kUnhide,
                 QCoreApplication::translate("MainWindow", "Unhide the selected hidden files"),
                 {552, 29, 93, 35});
  controls.deleteButton = MakeButton(
      panel, "deleteButton", QCoreApplication::translate("MainWindow", "Delete"),
      ButtonPicture::kDelete,
      QCoreApplication::translate("MainWindow", "Delete the selected files"), {651, 29, 93, 35});
  controls.saveButton = MakeButton(
      panel, "saveButton", QCoreApplication::translate("MainWindow", "Save"), ButtonPicture::kSave,
      QCoreApplication::translate("MainWindow", "Save the scan result to a text file."),
      {552, 68, 93, 35});
  controls.exitButton = MakeButton(
      panel, "exitButton", QCoreApplication::translate("MainWindow", "Exit"), ButtonPicture::kExit,
      QCoreApplication::translate("MainWindow", "Exit this program"), {651, 68, 93, 35});
  BuildEntryMenu(window, controls);

  // Keyboard focus: the result list, the drive list, then the three check boxes.
  QWidget::setTabOrder(controls.resultView, controls.driveList);
  // setTabOrder places its second widget right after its first, so the chain must be built from
  // front to back; swapped calls would give another order.
  QWidget::setTabOrder(controls.driveList, controls.excludeSystemBox);
  QWidget::setTabOrder(controls.excludeSystemBox, controls.excludeDirectoriesBox);
  QWidget::setTabOrder(controls.excludeDirectoriesBox, controls.executableOnlyBox);

  // The skin and the mirroring come last, when the controls have their tags and their
  // left-to-right places. A new control belongs above these calls.
  ApplySkin(&window);
  MirrorForRightToLeft(window);
  return controls;
}

}  // namespace tarnwick::ui
