// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/autorun.h"

#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QToolButton>

#include <exception>

#include "core/attributes.h"
#include "core/autorun_rating.h"
#include "core/entry_actions.h"
#include "core/placement.h"
#include "core/program_identity.h"
#include "ui/artwork.h"
#include "ui/autorun_check.h"
#include "ui/dialogs.h"
#include "ui/skin.h"
#include "ui/widgets.h"

namespace tarnwick::ui {

namespace {

constexpr int kClientWidth = 694;
constexpr int kClientHeight = 367;

// The colours of the row images 2 to 5, for the legend.
const QColor kNormalGreen(0, 180, 0);
const QColor kHiddenYellow(255, 220, 0);
const QColor kSuspiciousOrange(255, 160, 0);
const QColor kDangerousRed(255, 0, 0);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(x, y, w, h);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// A filled square with a thin black outline: one colour of the legend.
QFrame* MakeShape(QWidget* parent, const char* name, const QColor& fill, int x, int y) {
  auto* shape = new QFrame(parent);
  shape->setObjectName(name);
  shape->setGeometry(x, y, 16, 16);
  shape->setFrameStyle(QFrame::Box | QFrame::Plain);
  shape->setLineWidth(1);
  shape->setAutoFillBackground(true);
  QPalette palette = shape->palette();
  palette.setColor(QPalette::Window, fill);
  palette.setColor(QPalette::WindowText, Qt::black);
  shape->setPalette(palette);
  return shape;
}

QString PathText(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

}  // namespace

Tautorunfrm::Tautorunfrm(AppServices services, QWidget* owner)
    : QDialog(owner), services_(std::move(services)), images_(ImageListPictures()) {
  setObjectName(QStringLiteral("autorunfrm"));
  BuildControls();
  ConnectHandlers();
  FormCreate();
}

Tautorunfrm::~Tautorunfrm() = default;

void Tautorunfrm::BuildControls() {
  setWindowTitle(QStringLiteral("Autorun.inf files found!"));
  // A tool window: small caption bar, only a close button, fixed size.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  setSizeGripEnabled(false);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  setFont(font);
  setAutoFillBackground(true);
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
  setPalette(windowPalette);

  Label1 = MakeLabel(this, "Label1", "The following autorun.inf files have been found:", 8, 8, 257, 15);
  Label2 = MakeLabel(this, "Label2", "Content of the selected autorun.inf", 355, 8, 187, 15);

  lvItems = new QStandardItemModel(0, 3, this);
  lvItems->setHorizontalHeaderLabels({"Filename", "Size", "Status"});
  lvItems->setHeaderData(kSize, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter),
                         Qt::TextAlignmentRole);
  lv = new ResultListView(this);
  lv->setObjectName("lv");
  lv->setGeometry(8, 29, 341, 254);
  lv->setModel(lvItems);
  lv->setSelectionMode(QAbstractItemView::SingleSelection);
  lv->setIconSize(QSize(16, 16));
  lv->setTextElideMode(Qt::ElideRight);
  lv->header()->resizeSection(kFilename, 120);
  lv->header()->resizeSection(kSize, 90);
  lv->header()->resizeSection(kStatus, 110);
  SetTag(lv, kSkinExempt);

  memoautorun = new QPlainTextEdit(this);
  memoautorun->setObjectName("memoautorun");
  memoautorun->setGeometry(355, 29, 331, 285);
  memoautorun->setReadOnly(true);
  memoautorun->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memoautorun->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoautorun->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memoautorun->setFocusPolicy(Qt::ClickFocus);  // the Tab key passes it by

  Shape1 = MakeShape(this, "Shape1", kNormalGreen, 8, 289);
  Shape2 = MakeShape(this, "Shape2", kHiddenYellow, 8, 307);
  Shape3 = MakeShape(this, "Shape3", kSuspiciousOrange, 8, 325);
  Shape4 = MakeShape(this, "Shape4", kDangerousRed, 8, 343);
  Label4 = MakeLabel(this, "Label4", "- Visible, normal file", 27, 289, 108, 15);
  Label5 = MakeLabel(this, "Label5", "- Hidden, normal file", 27, 308, 111, 15);
  Label6 = MakeLabel(this, "Label6", "- Visible, .bat /.vbs execution", 27, 325, 153, 15);
  Label7 = MakeLabel(this, "Label7", "- Hidden, .bat/.vbs execution", 27, 343, 153, 15);

  btnunhide = MakeSpeedButton(this, "Unhide", ButtonPicturePixmap(ButtonPicture::kUnhide), {});
  btnunhide->setObjectName("btnunhide");
  btnunhide->setGeometry(179, 289, 84, 33);
  btndelete = MakeSpeedButton(this, "Delete", ButtonPicturePixmap(ButtonPicture::kDelete), {});
  btndelete->setObjectName("btndelete");
  btndelete->setGeometry(265, 289, 84, 33);
  SpeedButton1 = MakeSpeedButton(this, "Close", ButtonPicturePixmap(ButtonPicture::kExit), {});
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setGeometry(600, 320, 86, 39);
  SetTag(SpeedButton1, 0);  // the one button the skin styles

  ApplySkin(this);
}

template <typename Handler>
void Tautorunfrm::Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    services_.dialogs->Error(this, QString::fromLocal8Bit(WithClosingFullStop(error.what())));
  }
}

void Tautorunfrm::ConnectHandlers() {
  const auto on = [this](QToolButton* button, void (Tautorunfrm::*handler)()) {
    connect(button, &QToolButton::clicked, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
  };
  on(btnunhide, &Tautorunfrm::btnunhideClick);
  on(btndelete, &Tautorunfrm::btndeleteClick);
  on(SpeedButton1, &Tautorunfrm::SpeedButton1Click);
  connect(lv->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &Tautorunfrm::lvSelectionChanged);
}

// The list tells of a move of the selection in one signal; the window handles
// it as the deselection of the old row followed by the selection of the new one.
void Tautorunfrm::lvSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QList<int> gone, added;
  for (const QModelIndex& index : deselected.indexes()) {
    if (!gone.contains(index.row())) gone << index.row();
  }
  for (const QModelIndex& index : selected.indexes()) {
    if (!added.contains(index.row())) added << index.row();
  }
  deselectionBeforeSelection_ = !added.isEmpty();
  for (const int row : gone) Guarded([&] { lvSelectItem(row, false); });
  deselectionBeforeSelection_ = false;
  for (const int row : added) Guarded([&] { lvSelectItem(row, true); });
}

void Tautorunfrm::FormCreate() {
  // 1. Centred over the main window, by outer sizes.
  if (const QWidget* owner = parentWidget()) {
    const QRect ownerFrame = owner->frameGeometry();
    const QSize own = frameGeometry().size();
    const WindowPos pos = CentreOver(WindowPos{ownerFrame.x(), ownerFrame.y()},
                                     WindowSize{ownerFrame.width(), ownerFrame.height()},
                                     WindowSize{own.width(), own.height()});
    move(pos.left, pos.top);
  }
  // 2. Nothing to show yet.
  memoautorun->clear();
  // 3. No row is selected: both actions start disabled.
  UpdateGui();
}

void Tautorunfrm::FormInit(std::vector<std::string>& files) {
  Files = &files;
  FillListView();
}

void Tautorunfrm::FillListView() {
  if (!Files) return;
  for (const std::string& path : *Files) {
    const Attributes attributes = services_.fs->ReadAttributes(path);
    const QString shown = PathText(path);
    QList<QStandardItem*> items{new QStandardItem(shown),
                                new QStandardItem(QString::number(services_.fs->FileSizeByName(path))),
                                new QStandardItem()};
    items[kFilename]->setData(-1, kImageIndexRole);
    items[kFilename]->setToolTip(shown);  // the column shows only the start of a long path
    items[kSize]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QStandardItem* item : items) item->setEditable(false);
    lvItems->appendRow(items);
    // A file that cannot be read ends the filling here: its row keeps only path and size.
    const bool script = AutorunTextNamesScript(path);
    const AutorunRating rating = RateAutorun(static_cast<std::int32_t>(attributes), script);
    const int image = AutorunImageIndex(rating);
    items[kFilename]->setData(image, kImageIndexRole);
    // The picture from the shared image list, as the main list shows its rows' images.
    if (image >= 0 && image < images_.size()) items[kFilename]->setData(images_[image], Qt::DecorationRole);
    items[kStatus]->setText(QString::fromLatin1(AutorunStatusText(rating)));
  }
}

int Tautorunfrm::SelectedRow() const {
  if (deselectionBeforeSelection_) return -1;
  const QModelIndexList rows = lv->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void Tautorunfrm::UpdateGui() {
  const int row = SelectedRow();
  const int image = row < 0 ? -1 : lvItems->item(row, kFilename)->data(kImageIndexRole).toInt();
  btnunhide->setEnabled(row >= 0 && (image == 3 || image == 4));
  btndelete->setEnabled(row >= 0);
}

void Tautorunfrm::lvSelectItem(int row, bool selected) {
  if (selected) {
    if (!Files || row < 0 || static_cast<std::size_t>(row) >= Files->size()) return;
    // An unreadable file leaves the text box empty and the buttons as they are.
    memoautorun->setPlainText(AutorunMemoText(ReadAutorunMemoBytes((*Files)[static_cast<std::size_t>(row)])));
  } else {
    memoautorun->clear();
  }
  UpdateGui();
}

void Tautorunfrm::Refill() {
  lvItems->removeRows(0, lvItems->rowCount());
  memoautorun->clear();
  // The button rules run however the filling ends: for the rows that are there.
  struct AfterFill {
    Tautorunfrm& form;
    ~AfterFill() { form.UpdateGui(); }
  } after{*this};
  FillListView();
}

void Tautorunfrm::btnunhideClick() {
  const int row = SelectedRow();
  if (!Files || row < 0) return;
  const std::string& path = (*Files)[static_cast<std::size_t>(row)];
  if (!UnhideAutorunFile(*services_.fs, path)) {
    services_.dialogs->Error(this, "Unable to unhide the selected autorun.inf!");
    return;
  }
  Refill();
}

void Tautorunfrm::btndeleteClick() {
  const int row = SelectedRow();
  if (!Files || row < 0) return;
  if (!services_.dialogs->Confirm(this, "Are you sure you want to delete the selected autorun.inf file?")) {
    return;
  }
  const std::string path = (*Files)[static_cast<std::size_t>(row)];
  if (!DeleteAutorunFile(*services_.fs, path)) {
    services_.dialogs->Error(this, "Unable to delete the selected autorun.inf!");
    return;
  }
  Files->erase(Files->begin() + row);
  Refill();
  services_.dialogs->Information(this, "Selected autorun.inf file deleted.");
}

void Tautorunfrm::SpeedButton1Click() { close(); }

}  // namespace tarnwick::ui
