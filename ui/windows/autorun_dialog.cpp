// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/autorun_dialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStringDecoder>
#include <QToolButton>

#include "core/attributes.h"
#include "core/autorun_rating.h"
#include "core/entry_actions.h"
#include "ui/core_texts.h"
#include "ui/dialogs.h"
#include "ui/path_text.h"
#include "ui/resources/artwork.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/path_item_delegate.h"
#include "ui/widgets/skin.h"
#include "ui/windows/window_accessibility.h"
#include "ui/windows/window_setup.h"

namespace tarnwick::ui {

namespace {

// The controls are placed at fixed coordinates within this size: the text box ends at 355 + 331 =
// 686 and the Close button at 600 + 86 = 686, both 8 pixels from the right edge.
constexpr QSize kClientSize(694, 367);

// The colours of the row images 2 to 5, for the legend: they carry meaning, so they stay in code.
const QColor kNormalGreen(0, 180, 0);
const QColor kHiddenYellow(255, 220, 0);
const QColor kSuspiciousOrange(255, 160, 0);
const QColor kDangerousRed(255, 0, 0);

// A filled square with a thin black outline: one colour of the legend.
QFrame* MakeSquare(QWidget* parent, const char* name, const QColor& fill, QPoint at) {
  auto* square = new QFrame(parent);
  square->setObjectName(QLatin1String(name));
  square->setGeometry(QRect(at, QSize(16, 16)));
  square->setFrameStyle(QFrame::Box | QFrame::Plain);
  square->setLineWidth(1);
  // Without this the frame would draw only its outline: the Window colour set below is painted
  // only when the background is filled. The plain box outline takes its colour from WindowText.
  square->setAutoFillBackground(true);
  QPalette palette = square->palette();
  palette.setColor(QPalette::Window, fill);
  palette.setColor(QPalette::WindowText, Qt::black);
  square->setPalette(palette);
  return square;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        ButtonPicture picture, QRect geometry) {
  QToolButton* button = MakePictureButton(parent, caption, ButtonPictureIcon(picture), {});
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}

}  // namespace

// Turns the raw start of a file into what the text box shows: decoded, with line ends made
// uniform, passed through ShownText, and closed by a note when the text was cut.
QString AutorunBoxText(const platform::AutorunTextStart& start) {
  // A cut text may end inside a character: a decoder that keeps state holds
  // such an unfinished tail back instead of showing it as a bad character.
  QStringDecoder decoder(QStringDecoder::System, start.cut ? QStringDecoder::Flag::Default
                                                           : QStringDecoder::Flag::Stateless);
  QString text =
      decoder.decode(QByteArrayView(start.text.data(), static_cast<qsizetype>(start.text.size())));
  // Pairs must go before lone carriage returns, or each "\r\n" would become two line ends.
  // "a\r\nb\rc" becomes "a\nb\nc".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  // A direction mark would make "open=setup<RLO>txt.exe" read as "open=setupexe.txt".
  text = ShownText(text);
  // The note gets a line of its own: a line end is added only if the text has some content and
  // does not already end with one. It is appended after ShownText, so it is not altered by it.
  if (start.cut) {
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    text += QString::fromUtf8(kAutorunTextRestNotShown);
  }
  return text;
}

AutorunDialog::AutorunDialog(AppServices services, QWidget* owner)
    : QDialog(owner), services_(std::move(services)), rowImages_(RowImages(devicePixelRatioF())) {
  setObjectName(QStringLiteral("autorunDialog"));
  buildControls();
  // The handlers run through guarded(), so a failure while working on a file is dealt with by
  // RunGuarded and does not escape into Qt's event loop.
  connect(unhideButton_, &QToolButton::clicked, this,
          [this] { guarded([this] { onUnhideClicked(); }); });
  connect(deleteButton_, &QToolButton::clicked, this,
          [this] { guarded([this] { onDeleteClicked(); }); });
  connect(closeButton_, &QToolButton::clicked, this, &QDialog::close);
  // The selection model exists only once the view has its model, so this connection must follow
  // buildControls().
  connect(fileView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &AutorunDialog::onSelectionChanged);
  CentreOverOwner(*this);
  // No row is selected yet: both actions start disabled.
  updateButtons();
}

AutorunDialog::~AutorunDialog() = default;

// The order matters: all controls are made and tagged first, then skinned, then mirrored, because
// the later steps work on the finished children and their positions.
void AutorunDialog::buildControls() {
  setWindowTitle(QCoreApplication::translate("AutorunDialog", "Autorun.inf files found!"));
  SetUpFixedToolWindow(*this, kClientSize);

  QLabel* listCaption =
      MakeLabel(this, "listCaption",
                QCoreApplication::translate("AutorunDialog",
                                            "The following autorun.inf files have been found:"),
                {8, 8, 257, 15});
  QLabel* textCaption =
      MakeLabel(this, "textCaption",
                QCoreApplication::translate("AutorunDialog", "Content of the selected autorun.inf"),
                {355, 8, 187, 15});

  fileModel_ = new QStandardItemModel(0, 3, this);
  fileModel_->setObjectName(QStringLiteral("fileModel"));
  fileModel_->setHorizontalHeaderLabels({QCoreApplication::translate("AutorunDialog", "Filename"),
                                         QCoreApplication::translate("AutorunDialog", "Size"),
                                         QCoreApplication::translate("AutorunDialog", "Status")});
  fileModel_->setHeaderData(kSize, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter),
                            Qt::TextAlignmentRole);
  fileView_ = new ResultListView(this);
  fileView_->setObjectName(QStringLiteral("fileView"));
  fileView_->setGeometry(8, 29, 341, 254);
  fileView_->setModel(fileModel_);
  fileView_->setSelectionMode(QAbstractItemView::SingleSelection);
  fileView_->setIconSize(QSize(16, 16));
  // A long path keeps its volume's folder and its file name; the tooltip has all of it.
  fileView_->setTextElideMode(Qt::ElideMiddle);
  fileView_->setItemDelegateForColumn(
      kFilename, new PathItemDelegate(QChar::fromLatin1(services_.fs->PathDelimiter()), fileView_));
  // Sections exist only after setModel() has given the header its three columns. The widths add up
  // to 120 + 90 + 110 = 320 of the view's 341 pixels, leaving room for the frame and a scroll bar.
  fileView_->header()->resizeSection(kFilename, 120);
  fileView_->header()->resizeSection(kSize, 90);
  fileView_->header()->resizeSection(kStatus, 110);
  // Must be set before ApplySkin(), which reads the tags once. It also exempts the view's scroll
  // bars, which follow their area.
  SetTag(fileView_, kSkinExempt);

  textBox_ = new QPlainTextEdit(this);
  textBox_->setObjectName(QStringLiteral("textBox"));
  textBox_->setGeometry(355, 29, 331, 285);
  textBox_->setReadOnly(true);
  textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  textBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  textBox_->setFocusPolicy(Qt::ClickFocus);  // the Tab key passes it by

  MakeSquare(this, "normalSquare", kNormalGreen, {8, 289});
  MakeSquare(this, "hiddenSquare", kHiddenYellow, {8, 307});
  MakeSquare(this, "suspiciousSquare", kSuspiciousOrange, {8, 325});
  MakeSquare(this, "dangerousSquare", kDangerousRed, {8, 343});
  MakeLabel(this, "normalCaption",
            QCoreApplication::translate("AutorunDialog", "- Visible, normal file"),
            {27, 289, 108, 15});
  MakeLabel(this, "hiddenCaption",
            QCoreApplication::translate("AutorunDialog", "- Hidden, normal file"),
            {27, 308, 111, 15});
  MakeLabel(this, "suspiciousCaption",
            QCoreApplication::translate("AutorunDialog", "- Visible, .bat /.vbs execution"),
            {27, 325, 153, 15});
  MakeLabel(this, "dangerousCaption",
            QCoreApplication::translate("AutorunDialog", "- Hidden, .bat/.vbs execution"),
            {27, 343, 153, 15});

  unhideButton_ =
      MakeButton(this, "unhideButton", QCoreApplication::translate("AutorunDialog", "Unhide"),
                 ButtonPicture::kUnhide, {179, 289, 84, 33});
  deleteButton_ =
      MakeButton(this, "deleteButton", QCoreApplication::translate("AutorunDialog", "Delete"),
                 ButtonPicture::kDelete, {265, 289, 84, 33});
  closeButton_ =
      MakeButton(this, "closeButton", QCoreApplication::translate("AutorunDialog", "Close"),
                 ButtonPicture::kExit, {600, 320, 86, 39});
  SetTag(closeButton_, 0);  // the one button the skin styles

  // Searches the window for its children, so a control added below this call would stay unstyled.
  ApplySkin(this);
  MirrorForRightToLeft(*this);
  DescribeAutorunWindow({listCaption, fileView_}, {textCaption, textBox_}, *unhideButton_,
                        *deleteButton_);
}

template <typename Handler>
void AutorunDialog::guarded(Handler&& handler) {
  RunGuarded(*services_.dialogs, this, std::forward<Handler>(handler));
}

// The list tells of a move of the selection in one signal; the window handles
// it as the deselection of the old row followed by the selection of the new one.
void AutorunDialog::onSelectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
  // The selection lists an index for each selected cell, so one row can appear once per column;
  // the checks reduce that to one call per row.
  QList<int> gone, added;
  for (const QModelIndex& index : deselected.indexes()) {
    if (!gone.contains(index.row())) gone << index.row();
  }
  for (const QModelIndex& index : selected.indexes()) {
    if (!added.contains(index.row())) added << index.row();
  }
  // By the time this signal arrives the selection model already holds the new row. The flag makes
  // selectedRow() answer -1 during the deselection step, so moving from row 0 to row 2 first
  // clears the text and disables both buttons, then loads row 2. If row 2 cannot be read, that
  // cleared state is what remains.
  deselectionBeforeSelection_ = !added.isEmpty();
  for (const int row : gone) guarded([&] { onRowSelected(row, false); });
  deselectionBeforeSelection_ = false;
  for (const int row : added) guarded([&] { onRowSelected(row, true); });
}

// Keeps a pointer, not a copy: the caller owns the vector, must keep it alive while the dialog
// uses it, and sees entries disappear from it as files are deleted.
void AutorunDialog::setFiles(std::vector<std::string>& files) {
  files_ = &files;
  fillList();
}

// Appends one row per file in the vector's order, so row i stands for (*files_)[i]; the other
// methods rely on that match. It does not clear the model, so the model must be empty beforehand,
// as refill() sees to.
void AutorunDialog::fillList() {
  if (!files_) return;
  for (const std::string& path : *files_) {
    const Attributes attributes = services_.fs->ReadAttributes(path);
    const QString shown = DisplayPath(path);
    QList<QStandardItem*> items{
        new QStandardItem(shown),
        new QStandardItem(QString::number(services_.fs->FileSizeByName(path))),
        new QStandardItem()};
    // A placeholder until the file is rated. If the rating is never reached, -1 keeps Unhide
    // disabled for this row.
    items[kFilename]->setData(-1, kImageIndexRole);
    items[kFilename]->setToolTip(shown);  // the column shows only part of a long path
    items[kSize]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QStandardItem* item : items) item->setEditable(false);
    // The model owns the items from here on, but the pointers stay valid and are used below to
    // complete the row. Appending before the script check is what keeps the path and size visible
    // if that check fails.
    fileModel_->appendRow(items);
    // A file that cannot be read ends the filling here: its row keeps only path and size.
    const bool script = platform::AutorunTextNamesScript(path);
    const AutorunRating rating = RateAutorun(static_cast<std::int32_t>(attributes), script);
    const int image = AutorunImageIndex(rating);
    // Stored apart from the picture because updateButtons() decides by this number, even when no
    // picture exists for it.
    items[kFilename]->setData(image, kImageIndexRole);
    // The picture from the shared row images, as the main list shows its rows' images.
    if (image >= 0 && image < rowImages_.size())
      items[kFilename]->setData(rowImages_[image], Qt::DecorationRole);
    items[kStatus]->setText(CoreText(AutorunStatusText(rating)));
  }
}

// Returns -1 for no selection and also during the deselection half of a move, when the view
// already reports the new row.
int AutorunDialog::selectedRow() const {
  if (deselectionBeforeSelection_) return -1;
  const QModelIndexList rows = fileView_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void AutorunDialog::updateButtons() {
  const int row = selectedRow();
  // Reads the index that fillList() stored on the filename item. With no row selected the model is
  // not touched, since there would be no item to ask.
  const int image = row < 0 ? -1 : fileModel_->item(row, kFilename)->data(kImageIndexRole).toInt();
  unhideButton_->setEnabled(row >= 0 && (image == 3 || image == 4));
  deleteButton_->setEnabled(row >= 0);
}

// Loads or clears the text, then applies the button rules. The range check comes first because the
// row number is used directly as an index into the vector.
void AutorunDialog::onRowSelected(int row, bool selected) {
  if (selected) {
    if (!files_ || row < 0 || static_cast<std::size_t>(row) >= files_->size()) return;
    // An unreadable file leaves the text box empty and the buttons as they are.
    textBox_->setPlainText(
        AutorunBoxText(platform::ReadAutorunTextStart((*files_)[static_cast<std::size_t>(row)])));
  } else {
    textBox_->clear();
  }
  updateButtons();
}

// Rebuilds the list from the files as they are now. No row is selected afterwards, so the text box
// is emptied and both buttons end up disabled.
void AutorunDialog::refill() {
  fileModel_->removeRows(0, fileModel_->rowCount());
  textBox_->clear();
  // The button rules run however the filling ends: for the rows that are there.
  struct AfterFill {
    AutorunDialog& dialog;
    // Runs on a normal return and also while an exception from fillList() unwinds. It must not
    // throw itself, since an exception leaving a destructor ends the program.
    ~AfterFill() { dialog.updateButtons(); }
  } after{*this};
  fillList();
}

// On failure the list and its selection stay untouched, so the user can try again. On success the
// refill reads the attributes anew, which updates the row's image and status.
void AutorunDialog::onUnhideClicked() {
  const int row = selectedRow();
  if (!files_ || row < 0) return;
  const std::string& path = (*files_)[static_cast<std::size_t>(row)];
  if (!UnhideAutorunFile(*services_.fs, path)) {
    services_.dialogs->Error(
        this,
        QCoreApplication::translate("AutorunDialog", "Unable to unhide the selected autorun.inf!"));
    return;
  }
  refill();
}

void AutorunDialog::onDeleteClicked() {
  const int row = selectedRow();
  if (!files_ || row < 0) return;
  if (!services_.dialogs->Confirm(
          this,
          QCoreApplication::translate(
              "AutorunDialog", "Are you sure you want to delete the selected autorun.inf file?")))
    return;
  // A copy rather than a reference, as in the unhide handler, because the entry itself is erased
  // from the vector below.
  const std::string path = (*files_)[static_cast<std::size_t>(row)];
  // The file goes first and its entry second: if the deletion fails, the vector and the list still
  // name the file.
  if (!DeleteAutorunFile(*services_.fs, path)) {
    services_.dialogs->Error(
        this,
        QCoreApplication::translate("AutorunDialog", "Unable to delete the selected autorun.inf!"));
    return;
  }
  // Must precede refill(), which builds the rows from this vector. After deleting row 1 of three,
  // the old entry 2 moves to index 1 and is shown as row 1.
  files_->erase(files_->begin() + row);
  refill();
  // Comes last, so the list behind the message no longer shows the deleted file.
  services_.dialogs->Information(
      this, QCoreApplication::translate("AutorunDialog", "Selected autorun.inf file deleted."));
}

}  // namespace tarnwick::ui
