// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/file_info_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <optional>

#include "core/attributes.h"
#include "core/pe_version.h"
#include "platform/files.h"
#include "platform/version_file.h"
#include "ui/path_text.h"
#include "ui/resources/artwork.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/skin.h"
#include "ui/windows/window_accessibility.h"
#include "ui/windows/window_setup.h"

namespace tarnwick::ui {

namespace {

// Shows what the file system says about one path in a small fixed window. The constructor builds
// the controls with empty values; showEntry then reads the entry's attributes, version strings and
// details into locals and writes them out through SetValue, so the window is worth showing only
// after that call. Attributes and details come from separate reads and can fail separately. Text
// from the file or path goes through DisplayPath or ShownText first. The file system and time
// services are kept by reference and must outlive the window.
constexpr QSize kClientSize(448, 203);
constexpr int kLabelHeight = 15;
constexpr int kCaptionLeft = 8;
constexpr int kValueLeft = 69;

// A label as wide as its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  // The values are the file's own words (its version strings): never markup.
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  // An empty text gives a label with next to no width, which is why SetValue sizes it again for
  // each new text.
  label->resize(label->sizeHint().width(), kLabelHeight);
  return label;
}

// The right edge has to be taken before the resize, which keeps the left edge and moves the right
// one. With the label at 100 and 50 wide, right() is 149; a new width of 80 moves it to 149 + 1 -
// 80 = 70, so it still ends at 149.
void SetValue(QLabel* label, const QString& text) {
  label->setText(text);
  // Right to left, the value grows from its right edge, where its caption is.
  const int right = label->geometry().right();
  label->resize(label->sizeHint().width(), kLabelHeight);
  if (label->isRightToLeft()) label->move(right + 1 - label->width(), label->y());
}

}  // namespace

// Passes the length along with the bytes, so the conversion does not depend on a terminating zero.
QString RegionalDateTimeText(const CalendarTime& time) {
  const std::string text = platform::RegionalDateTimeText(time);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

FileInfoDialog::FileInfoDialog(FileSystem& fs, TimeServices& time, QWidget* owner)
    : QDialog(owner), fs_(fs), time_(time) {
  setObjectName(QStringLiteral("fileInfoDialog"));
  buildControls();
  CentreOverOwner(*this);
}

void FileInfoDialog::buildControls() {
  SetUpFixedToolWindow(*this, kClientSize);

  QLabel* nameCaption =
      MakeLabel(this, "nameCaption", QCoreApplication::translate("FileInfoDialog", "Filename:"),
                kCaptionLeft, 8);
  // A line edit rather than a label, so that a path longer than the field can be scrolled,
  // selected and copied. It ends at 69 + 367 = 436, level with the Close button's right edge (345
  // + 91).
  nameField_ = new QLineEdit(this);
  nameField_->setObjectName(QStringLiteral("nameField"));
  nameField_->setGeometry(kValueLeft, 8, 367, 16);
  nameField_->setReadOnly(true);
  nameField_->setFrame(false);
  nameField_->setFocusPolicy(Qt::ClickFocus);  // selectable and copyable, not a tab stop
  nameField_->setTextMargins(0, 0, 0, 0);
  nameField_->setContentsMargins(0, 0, 0, 0);

  // The rows step down by 21 pixels: 8, 29, 50, 71, 92. The step at 113 is left empty, which sets
  // the three version strings, from 134 on, apart from the file system's values.
  QLabel* sizeCaption =
      MakeLabel(this, "sizeCaption", QCoreApplication::translate("FileInfoDialog", "File Size:"),
                kCaptionLeft, 29);
  sizeValue_ = MakeLabel(this, "sizeValue", {}, kValueLeft, 29);
  QLabel* createdCaption =
      MakeLabel(this, "createdCaption", QCoreApplication::translate("FileInfoDialog", "Created:"),
                kCaptionLeft, 50);
  createdValue_ = MakeLabel(this, "createdValue", {}, kValueLeft, 50);
  QLabel* modifiedCaption =
      MakeLabel(this, "modifiedCaption", QCoreApplication::translate("FileInfoDialog", "Modified:"),
                kCaptionLeft, 71);
  modifiedValue_ = MakeLabel(this, "modifiedValue", {}, kValueLeft, 71);
  QLabel* flagsCaption =
      MakeLabel(this, "flagsCaption", QCoreApplication::translate("FileInfoDialog", "File Flags:"),
                kCaptionLeft, 92);
  flagsValue_ = MakeLabel(this, "flagsValue", {}, kValueLeft, 92);
  QLabel* productCaption =
      MakeLabel(this, "productCaption", QCoreApplication::translate("FileInfoDialog", "Product:"),
                kCaptionLeft, 134);
  productValue_ = MakeLabel(this, "productValue", {}, kValueLeft, 134);
  QLabel* copyrightCaption =
      MakeLabel(this, "copyrightCaption",
                QCoreApplication::translate("FileInfoDialog", "Copyright:"), kCaptionLeft, 155);
  copyrightValue_ = MakeLabel(this, "copyrightValue", {}, kValueLeft, 155);
  QLabel* versionCaption =
      MakeLabel(this, "versionCaption", QCoreApplication::translate("FileInfoDialog", "Version:"),
                kCaptionLeft, 176);
  versionValue_ = MakeLabel(this, "versionValue", {}, kValueLeft, 176);

  closeButton_ = MakePictureButton(this, QCoreApplication::translate("FileInfoDialog", "Close"),
                                   ButtonPictureIcon(ButtonPicture::kExit), QString());
  closeButton_->setObjectName(QStringLiteral("closeButton"));
  closeButton_->setGeometry(345, 159, 91, 32);
  connect(closeButton_, &QToolButton::clicked, this, &QDialog::close);

  // Skin and mirroring come once every control is made and placed; a control added to this method
  // belongs above these calls.
  ApplySkin(this);
  MirrorForRightToLeft(*this);
  // Pairs each value with the caption that names it; a new row needs an entry here as well.
  const CaptionedControl captioned[] = {
      {nameCaption, nameField_},           {sizeCaption, sizeValue_},
      {createdCaption, createdValue_},     {modifiedCaption, modifiedValue_},
      {flagsCaption, flagsValue_},         {productCaption, productValue_},
      {copyrightCaption, copyrightValue_}, {versionCaption, versionValue_}};
  DescribeFileInfoWindow(*nameField_, captioned);
  // The path reads as text on the window, not as a field to fill in: no
  // border, and the window's own colour behind it.
  nameField_->setStyleSheet(nameField_->styleSheet() +
                            " QLineEdit { border: none; background: palette(window); }");
}

void FileInfoDialog::showEntry(const std::string& path) {
  // What the window shows, read once.
  const Attributes attrs = fs_.ReadAttributes(path);
  // The failure value is ruled out before any bit is tested, so a failed read counts neither as a
  // directory nor as a set of flags.
  const bool attributesRead = attrs != kInvalidAttributes;
  const bool isDirectory = attributesRead && (attrs & kAttrDirectory) != 0;
  // A directory, or an entry whose attributes could not be read, is not opened for version
  // strings.
  const std::optional<VersionStrings> version =
      attributesRead && !isDirectory ? platform::ReadFileVersionStrings(path) : std::nullopt;
  const std::optional<EntryDetails> details = fs_.FindEntry(path);

  // The texts.
  const QString shownPath = DisplayPath(path);
  // When the attributes could not be read, isDirectory is false and the title uses the wording for
  // a file.
  setWindowTitle((isDirectory
                      ? QCoreApplication::translate("FileInfoDialog", "Fileinfo for Directory %1")
                      : QCoreApplication::translate("FileInfoDialog", "Fileinfo for file %1"))
                     .arg(LeftToRightInRightToLeft(shownPath)));
  nameField_->setText(shownPath);
  // Shows the start of a long path; setText leaves the cursor, and so the visible part, at the
  // end.
  nameField_->setCursorPosition(0);
  const QString gone = QCoreApplication::translate("FileInfoDialog", kNoLongerExists);
  SetValue(sizeValue_, details ? QString::number(details->size) : gone);
  // A volume that keeps no creation time leaves the field empty.
  SetValue(createdValue_, !details                ? gone
                          : details->creationTime ? timeText(*details->creationTime)
                                                  : QString());
  SetValue(modifiedValue_, details ? timeText(details->lastWriteTime) : gone);
  // Flags depend on the attributes alone, while size and times depend on the details. A hidden,
  // read-only file gives "File, Hidden, Readonly" in English.
  QString flags = gone;
  if (attributesRead) {
    QStringList words{isDirectory ? QCoreApplication::translate("FileInfoDialog", "Directory")
                                  : QCoreApplication::translate("FileInfoDialog", "File")};
    if (attrs & kAttrHidden) words << QCoreApplication::translate("FileInfoDialog", "Hidden");
    if (attrs & kAttrSystem) words << QCoreApplication::translate("FileInfoDialog", "Systemfile");
    if (attrs & kAttrReadOnly) words << QCoreApplication::translate("FileInfoDialog", "Readonly");
    flags =
        words.join(QCoreApplication::translate("FileInfoDialog", ", ", "between the file flags"));
  }
  SetValue(flagsValue_, flags);
  // An absent string and an empty one both show as N/A. The key is the name of the string in the
  // file's version information.
  const auto versionText = [&version](const char* key) {
    const std::string value = VersionString(version, key);
    return value.empty() ? QCoreApplication::translate("FileInfoDialog", "N/A")
                         : ShownText(QString::fromStdString(value));
  };
  SetValue(productValue_, versionText("ProductName"));
  SetValue(copyrightValue_, versionText("LegalCopyright"));
  SetValue(versionValue_, versionText("FileVersion"));
}

// A time that cannot be turned into local time shows as N/A, which differs from the empty field of
// a missing creation time.
QString FileInfoDialog::timeText(FileTime time) const {
  const std::optional<CalendarTime> local = time_.LocalTimeOfFileTime(time);
  return local ? IsolatedInRightToLeft(RegionalDateTimeText(*local))
               : QCoreApplication::translate("FileInfoDialog", "N/A");
}

}  // namespace tarnwick::ui
