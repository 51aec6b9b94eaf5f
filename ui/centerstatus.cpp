// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/centerstatus.h"

#include <QLabel>
#include <QToolButton>

#include <algorithm>

#include "core/health_text.h"
#include "core/placement.h"
#include "ui/Unit1.h"
#include "ui/artwork.h"
#include "ui/skin.h"
#include "ui/widgets.h"

namespace tarnwick::ui {

namespace {

QFont Arial(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int w, int h, int pixels, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setFont(Arial(pixels, bold));
  // The designed width, or more where this system's font needs it: text is never clipped.
  label->setGeometry(x, y, std::max(w, label->sizeHint().width()), h);
  return label;
}

// A value label starts right of its caption and grows with its text.
QLabel* Value(QWidget* parent, int x, int y) {
  auto* label = new QLabel(kHealthPlaceholder, parent);
  label->setFont(Arial(12, true));
  label->move(x, y);
  label->setFixedHeight(15);
  label->adjustSize();
  return label;
}

}  // namespace

Tcenterstatusfrm::Tcenterstatusfrm(TForm1& owner) : QDialog(&owner), owner_(owner) {
  setWindowTitle("Windows Security Center Status");
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(505, 468);
  setFont(Arial(12, false));
  QPalette background = palette();
  background.setColor(QPalette::Window, background.color(QPalette::Button));
  setPalette(background);

  auto* top = new GradientPanel(this);
  top->setObjectName("RzPanel1");
  top->setGeometry(0, 0, 505, 72);
  auto* shield = new QLabel(top);
  shield->setObjectName("Image1");
  shield->setPixmap(ShieldPicture());
  shield->setGeometry(2, 2, 57, 70);
  Caption(top, "Windows Security Center Status", 70, 24, 324, 24, 21, true);

  auto* shape = new QWidget(this);
  shape->setObjectName("Shape1");
  shape->setGeometry(0, 72, 505, 351);
  shape->setAutoFillBackground(true);
  QPalette white = shape->palette();
  white.setColor(QPalette::Window, Qt::white);
  shape->setPalette(white);

  struct Row {
    const char* caption;
    int captionWidth;
    int y;
    int valueX;
    const char* explanation;
    int explanationWidth;
    int explanationY;
  };
  static const Row kRows[] = {
      {"Overall Health:", 82, 90, 113, nullptr, 0, 0},
      {"Firewall Status:", 87, 120, 118, "The aggregation of all firewalls for this computer", 234, 137},
      {"Autoupdate Status:", 108, 162, 137, "The automatic update settings for this computer", 229, 179},
      {"Antivirus Status:", 93, 204, 122, "The aggregation of all antivirus products for this computer", 279, 220},
      {"Anti Spyware Status:", 118, 244, 147, "The aggregation of all anti-spyware products for this computer", 303, 261},
      {"Internet Settings Status:", 137, 286, 166,
       "The settings that restrict the access of web sites in each of the internet zones for this computer", 464, 303},
      {"User Account Control Status:", 164, 328, 193, "The User Account Control (UAC) settings for this computer", 284, 345},
      {"Security Center Service Status:", 177, 370, 207, "The running state of the WSC service on this computer", 264, 387},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    Caption(shape, row.caption, 21, row.y - 72, row.captionWidth, 15, 12, true);
    valueLabels[i] = Value(shape, row.valueX, row.y - 72);
    if (row.explanation) {
      Caption(shape, row.explanation, 21, row.explanationY - 72, row.explanationWidth, 14, 11, false);
    }
  }
  static const char* const kNames[] = {"lbloverall", "lblfirewall", "lblautoupdate", "lblantivirus",
                                       "lblantispyware", "lblinternet", "lbluac", "lblservice"};
  for (std::size_t i = 0; i < valueLabels.size(); ++i) valueLabels[i]->setObjectName(kNames[i]);

  auto* bottom = new GradientPanel(this);
  bottom->setObjectName("RzPanel2");
  bottom->setGeometry(0, 423, 505, 45);
  SpeedButton1 = MakeSpeedButton(bottom, "Close", ButtonPicturePixmap(ButtonPicture::kExit), QString());
  SpeedButton1->setGeometry(425, 6, 74, 32);
  connect(SpeedButton1, &QToolButton::clicked, this, &Tcenterstatusfrm::SpeedButton1Click);

  ApplySkin(this);
  FormCreate();
}

void Tcenterstatusfrm::FormCreate() {
  const QRect main = owner_.frameGeometry();
  const QSize own = frameGeometry().size();
  const WindowPos pos = CentreOver(WindowPos{main.left(), main.top()}, {main.width(), main.height()},
                                   {own.width(), own.height()});
  move(pos.left, pos.top);
}

void Tcenterstatusfrm::Forminit() {
  const std::array<std::int32_t, 8> health = {
      owner_.HealthAll,         owner_.HealthFirewall, owner_.HealthAutoUpdate, owner_.HealthAntiVirus,
      owner_.HealthAntiSpyware, owner_.HealthInternet, owner_.HealthUac,        owner_.HealthService};
  for (std::size_t i = 0; i < kHealthQueries.size(); ++i) {
    const auto text = HealthValueText(kHealthQueries[i].row, health[i]);
    if (!text) continue;  // a failed query leaves the label as it is
    QLabel* label = valueLabels[i];
    label->setText(QString::fromLatin1(text->text.data(), static_cast<qsizetype>(text->text.size())));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(text->colour.r, text->colour.g, text->colour.b));
    label->setPalette(palette);
    label->adjustSize();
  }
}

void Tcenterstatusfrm::SpeedButton1Click() { close(); }

}  // namespace tarnwick::ui
