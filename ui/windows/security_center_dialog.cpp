// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/security_center_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <array>

#include "core/health_text.h"
#include "ui/core_texts.h"
#include "ui/resources/artwork.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/skin.h"
#include "ui/windows/window_accessibility.h"
#include "ui/windows/window_setup.h"

namespace tarnwick::ui {

namespace {

// Builds a fixed window of 505 by 468 pixels in three bands: title from 0, values from 72, button
// from 423. Every value label starts with the placeholder, and the constructor then overwrites
// those whose query gave an answer. kRows, kHealthValueNames, kHealthQueries, state.health and the
// local label array are matched by index alone, so a change of order in one must be made in all.
// The state is read once, during construction.
QFont Arial(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  // Pixels, not points, so that the text keeps its proportion to the pixel positions used
  // throughout the window.
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int w, int h, int pixels,
                bool bold) {
  auto* label = new QLabel(text, parent);
  label->setFont(Arial(pixels, bold));
  // The designed width, or more where this system's font needs it: text is never clipped.
  label->setGeometry(x, y, std::max(w, label->sizeHint().width()), h);
  return label;
}

// A value label starts right of its caption and grows with its text.
QLabel* Value(QWidget* parent, const char* name, int x, int y) {
  // The placeholder goes in as it stands, without a translation lookup.
  auto* label = new QLabel(kHealthPlaceholder, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(Arial(12, true));
  label->move(x, y);
  label->setFixedHeight(15);
  // Comes after the font and the fixed height, as the size is worked out from them.
  label->adjustSize();
  return label;
}

// One line of the value sheet: a caption, its value label at the same height and, unless the
// pointer is null, an explanation below. y and explanationY count from the top of the window, not
// of the sheet. The widths are minimums, which Caption exceeds when the font needs more.
struct Row {
  const char* caption;
  int captionWidth;
  int y;
  // Leaves 8 to 10 pixels after the designed caption: the first caption ends at 21 + 82 = 103 and
  // its value starts at 113. A wider caption eats into that gap, as the value does not move.
  int valueX;
  const char* explanation;
  int explanationWidth;
  int explanationY;
};

// The macro only marks the texts for translation; the constructor looks them up, under the same
// context name. The constructor's label array holds eight entries and is indexed without a check,
// so a ninth row here would write past its end.
constexpr Row kRows[] = {
    {QT_TRANSLATE_NOOP("SecurityCenterDialog", "Overall Health:"), 82, 90, 113, nullptr, 0, 0},
    {QT_TRANSLATE_NOOP("SecurityCenterDialog", "Firewall Status:"), 87, 120, 118,
     QT_TRANSLATE_NOOP("SecurityCenterDialog",
                       "The aggregation of all firewalls for this computer"),
     234, 137},
    {QT_TRANSLATE_NOOP("SecurityCenterDialog", "Autoupdate Status:"), 108, 162, 137,
     QT_TRANSLATE_NOOP("SecurityCenterDialog", "The automatic update settings for this computer"),
     229, 179},
    {QT_TRANSLATE_NOOP("SecurityCenterDialog", "Antivirus Status:"), 93, 204, 122,
     QT_TRANSLATE_NOOP("SecurityCenterDialog",
                       "The aggregation of all antivirus products for this computer"),
     279, 220},
    {QT_TRANSLATE_NOOP("SecurityCenterDialog", "Anti Spyware Status:"), 118, 244, 147,
     QT_TRANSLATE_NOOP("SecurityCenterDialog",
                       "The aggregation of all anti-spyware products for this computer"),
     303, 261},
    {QT_TRANSLATE_NOOP("SecurityCenterDialog", "Internet Settings Status:"), 137, 286, 166,
     QT_TRANSLATE_NOOP("SecurityCenterDialog",
                       "The settings that restrict the access of web sites in each of the "
                       "internet zones for this computer"),
     464, 303},
    {QT_TRANSLATE_NOOP("SecurityCenterDialog", "User Account Control Status:"), 164, 328, 193,
     QT_TRANSLATE_NOOP("SecurityCenterDialog",
                       "The User Account Control (UAC) settings for this computer"),
     284, 345},
    {QT_TRANSLATE_NOOP("SecurityCenterDialog", "Security Center Service Status:"), 177, 370, 207,
     QT_TRANSLATE_NOOP("SecurityCenterDialog",
                       "The running state of the WSC service on this computer"),
     264, 387},
};

}  // namespace

SecurityCenterDialog::SecurityCenterDialog(const SecurityCenterState& state, QWidget* owner)
    : QDialog(owner) {
  setObjectName(QStringLiteral("securityCenterDialog"));
  setWindowTitle(
      QCoreApplication::translate("SecurityCenterDialog", "Windows Security Center Status"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  SetUpFixedWindow(*this, QSize(505, 468));

  auto* top = new GradientPanel(this);
  top->setObjectName(QStringLiteral("titlePanel"));
  top->setGeometry(0, 0, 505, 72);
  auto* shield = new QLabel(top);
  shield->setObjectName(QStringLiteral("shield"));
  // The picture is asked for at the screen's pixel ratio, so that it stays sharp on a scaled
  // display.
  shield->setPixmap(ShieldPicture(devicePixelRatioF()));
  shield->setGeometry(2, 2, 57, 70);
  Caption(top,
          QCoreApplication::translate("SecurityCenterDialog", "Windows Security Center Status"), 70,
          24, 324, 24, 21, true);

  auto* sheet = new QWidget(this);
  sheet->setObjectName(QStringLiteral("valueSheet"));
  sheet->setGeometry(0, 72, 505, 351);
  // White on a light palette, and the palette's own list ground on a dark
  // one, where the labels' text is light.
  sheet->setAutoFillBackground(true);
  sheet->setBackgroundRole(QPalette::Base);

  std::array<QLabel*, 8> values{};
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    // The sheet begins 72 pixels down the window, and its children are placed relative to it. The
    // first row's y of 90 becomes 18, and the firewall explanation's 137 becomes 65.
    Caption(sheet, QCoreApplication::translate("SecurityCenterDialog", row.caption), 21, row.y - 72,
            row.captionWidth, 15, 12, true);
    values[i] = Value(sheet, kHealthValueNames[i], row.valueX, row.y - 72);
    // Only the first row, Overall Health, has no explanation.
    if (row.explanation)
      Caption(sheet, QCoreApplication::translate("SecurityCenterDialog", row.explanation), 21,
              row.explanationY - 72, row.explanationWidth, 14, 11, false);
  }

  auto* bottom = new GradientPanel(this);
  bottom->setObjectName(QStringLiteral("buttonPanel"));
  bottom->setGeometry(0, 423, 505, 45);
  QToolButton* closeButton =
      MakePictureButton(bottom, QCoreApplication::translate("SecurityCenterDialog", "Close"),
                        ButtonPictureIcon(ButtonPicture::kExit), QString());
  closeButton->setObjectName(QStringLiteral("closeButton"));
  closeButton->setGeometry(425, 6, 74, 32);
  connect(closeButton, &QToolButton::clicked, this, &QDialog::close);

  ApplySkin(this);
  DescribeSecurityCenterWindow(*shield);
  CentreOverOwner(*this);

  for (std::size_t i = 0; i < kHealthQueries.size(); ++i) {
    const auto text = HealthValueText(kHealthQueries[i].row, state.health[i]);
    if (!text) continue;  // a failed query leaves the label as it is
    QLabel* label = values[i];
    label->setText(CoreText(text->text));
    // Works on a copy of the label's own palette, so only the text colour changes and the other
    // roles stay as they were. WindowText is the role a QLabel draws its text in.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(text->colour.r, text->colour.g, text->colour.b));
    label->setPalette(palette);
    // The label was sized for the placeholder, and a longer text would be cut off without this.
    label->adjustSize();
  }
  // Comes after the last adjustSize, because a mirrored position depends on the final width of
  // each label.
  MirrorForRightToLeft(*this);
}

}  // namespace tarnwick::ui
