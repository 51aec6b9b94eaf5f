// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fileinfo.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <vector>

#include "core/attributes.h"
#include "core/placement.h"
#include "platform/files.h"
#include "ui/artwork.h"
#include "ui/skin.h"
#include "ui/widgets.h"

namespace tarnwick::ui {

namespace {

constexpr int kClientWidth = 448;
constexpr int kClientHeight = 203;
constexpr int kLabelHeight = 15;
constexpr int kCaptionLeft = 8;
constexpr int kValueLeft = 69;

QString Decoded(const std::string& bytes) {
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  label->resize(label->sizeHint().width(), kLabelHeight);
  return label;
}

// Appends up to `limit` further bytes of `file` to `bytes`; stops early at
// the end of the file or at a failed read.
void ReadInto(platform::RegularFileReader& file, std::size_t limit, std::vector<std::uint8_t>& bytes) {
  std::size_t have = bytes.size();
  bytes.resize(have + limit);
  const std::size_t end = bytes.size();
  while (have < end) {
    const std::optional<std::size_t> got =
        file.Read(reinterpret_cast<char*>(bytes.data() + have), end - have);
    if (!got || *got == 0) break;
    have += *got;
  }
  bytes.resize(have);
}

}  // namespace

QString RegionalDateTimeText(const CalendarTime& time) {
  const std::string text = platform::RegionalDateTimeText(time);
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<VersionStrings> ReadFileVersionStrings(const std::string& path) {
  platform::RegularFileReader file(path);
  if (!file.IsOpen()) return std::nullopt;
  // Only an image that starts like one is read further.
  std::vector<std::uint8_t> bytes;
  ReadInto(file, 2, bytes);
  if (bytes.size() != 2 || bytes[0] != 'M' || bytes[1] != 'Z') return std::nullopt;
  const std::uint64_t limit = std::min<std::uint64_t>(file.Size(), kMaxVersionScanBytes);
  if (limit > 2) ReadInto(file, static_cast<std::size_t>(limit - 2), bytes);
  return ReadVersionStrings(bytes);
}

Tfileinfofrm::Tfileinfofrm(FileSystem& fs, TimeServices& time, QWidget* parent)
    : QDialog(parent), fs_(fs), time_(time) {
  setObjectName(QStringLiteral("fileinfofrm"));
  BuildControls();
  FormCreate();
}

void Tfileinfofrm::BuildControls() {
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  setFont(font);
  setAutoFillBackground(true);
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
  setPalette(windowPalette);

  Label1 = MakeLabel(this, "Label1", "Filename:", kCaptionLeft, 8);
  edfilename = new QLineEdit(this);
  edfilename->setObjectName(QStringLiteral("edfilename"));
  edfilename->setGeometry(kValueLeft, 8, 367, 16);
  edfilename->setReadOnly(true);
  edfilename->setFrame(false);
  edfilename->setFocusPolicy(Qt::ClickFocus);  // selectable and copyable, not a tab stop
  edfilename->setTextMargins(0, 0, 0, 0);
  edfilename->setContentsMargins(0, 0, 0, 0);

  Label3 = MakeLabel(this, "Label3", "File Size:", kCaptionLeft, 29);
  lblfilesize = MakeLabel(this, "lblfilesize", "lblfilesize", kValueLeft, 29);
  Label5 = MakeLabel(this, "Label5", "Created:", kCaptionLeft, 50);
  lblcreated = MakeLabel(this, "lblcreated", "lblcreated", kValueLeft, 50);
  Label6 = MakeLabel(this, "Label6", "Modified:", kCaptionLeft, 71);
  lblmodified = MakeLabel(this, "lblmodified", "lblmodified", kValueLeft, 71);
  Label4 = MakeLabel(this, "Label4", "File Flags:", kCaptionLeft, 92);
  lblflags = MakeLabel(this, "lblflags", "lblflags", kValueLeft, 92);
  Label2 = MakeLabel(this, "Label2", "Product:", kCaptionLeft, 134);
  lblproduct = MakeLabel(this, "lblproduct", "lblproduct", kValueLeft, 134);
  Label7 = MakeLabel(this, "Label7", "Copyright:", kCaptionLeft, 155);
  lblcopyright = MakeLabel(this, "lblcopyright", "lblcopyright", kValueLeft, 155);
  Label9 = MakeLabel(this, "Label9", "Version:", kCaptionLeft, 176);
  lblversion = MakeLabel(this, "lblversion", "lblversion", kValueLeft, 176);

  SpeedButton1 = MakeSpeedButton(this, "Close", ButtonPicturePixmap(ButtonPicture::kExit), QString());
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setGeometry(345, 159, 91, 32);
  connect(SpeedButton1, &QToolButton::clicked, this, &Tfileinfofrm::SpeedButton1Click);

  ApplySkin(this);
  // The path reads as text on the window, not as a field to fill in.
  edfilename->setStyleSheet(edfilename->styleSheet() + " QLineEdit { border: none; }");
}

void Tfileinfofrm::FormCreate() {
  const QWidget* owner = parentWidget();
  if (owner == nullptr) return;
  const QRect ownerFrame = owner->frameGeometry();
  const QSize own = frameGeometry().size();
  const WindowPos pos = CentreOver({ownerFrame.left(), ownerFrame.top()},
                                   {ownerFrame.width(), ownerFrame.height()},
                                   {own.width(), own.height()});
  move(pos.left, pos.top);
}

void Tfileinfofrm::FormInit(const std::string& path) {
  // 1 to 4: what the window shows, read once.
  Path = path;
  const Attributes attrs = fs_.ReadAttributes(Path);
  AttributesRead = attrs != kInvalidAttributes;
  IsDirectory = AttributesRead && (attrs & kAttrDirectory) != 0;
  IsHidden = AttributesRead && (attrs & kAttrHidden) != 0;
  IsSystem = AttributesRead && (attrs & kAttrSystem) != 0;
  IsReadOnly = AttributesRead && (attrs & kAttrReadOnly) != 0;
  const std::optional<VersionStrings> version =
      AttributesRead && !IsDirectory ? ReadFileVersionStrings(Path) : std::nullopt;
  const std::optional<EntryDetails> details = fs_.FindEntry(Path);
  DetailsRead = details.has_value();
  FileSize = DetailsRead ? details->size : 0;
  CreationTime = DetailsRead ? details->creationTime : std::nullopt;
  LastWriteTime = DetailsRead ? details->lastWriteTime : 0;

  // 5 to 10: the texts.
  const QString shownPath = Decoded(Path);
  setWindowTitle(QStringLiteral("Fileinfo for ") +
                 (IsDirectory ? QStringLiteral("Directory") : QStringLiteral("file")) + ' ' +
                 shownPath);
  edfilename->setText(shownPath);
  edfilename->setCursorPosition(0);
  const QString gone = QString::fromLatin1(kNoLongerExists);
  SetValue(lblfilesize, DetailsRead ? QString::number(FileSize) : gone);
  // A volume that keeps no creation time leaves the field empty.
  SetValue(lblcreated, !DetailsRead ? gone : CreationTime ? TimeText(*CreationTime) : QString());
  SetValue(lblmodified, DetailsRead ? TimeText(LastWriteTime) : gone);
  QString flags = gone;
  if (AttributesRead) {
    flags = IsDirectory ? QStringLiteral("Directory") : QStringLiteral("File");
    if (IsHidden) flags += QStringLiteral(", Hidden");
    if (IsSystem) flags += QStringLiteral(", Systemfile");
    if (IsReadOnly) flags += QStringLiteral(", Readonly");
  }
  SetValue(lblflags, flags);
  const auto versionText = [&version](const char* key) {
    const std::string value = VersionString(version, key);
    return value.empty() ? QStringLiteral("N/A") : QString::fromStdString(value);
  };
  SetValue(lblproduct, versionText("ProductName"));
  SetValue(lblcopyright, versionText("LegalCopyright"));
  SetValue(lblversion, versionText("FileVersion"));
}

void Tfileinfofrm::SpeedButton1Click() { close(); }

QString Tfileinfofrm::TimeText(FileTime time) const {
  const std::optional<CalendarTime> local = time_.LocalTimeOfFileTime(time);
  return local ? RegionalDateTimeText(*local) : QStringLiteral("N/A");
}

void Tfileinfofrm::SetValue(QLabel* label, const QString& text) {
  label->setText(text);
  label->resize(label->sizeHint().width(), kLabelHeight);
}

}  // namespace tarnwick::ui
