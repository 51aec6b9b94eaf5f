// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resources/artwork.h"

#include <QCoreApplication>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include "ui/resources/picture_source.h"

namespace tarnwick::ui {

namespace {

// The palette the pictures share.
const QColor kRed(0xe5, 0x39, 0x35);
const QColor kBlue(0x1e, 0x88, 0xe5);
const QColor kBlueDark(0x15, 0x65, 0xc0);
const QColor kGreen(0x43, 0xa0, 0x47);
const QColor kOrange(0xfb, 0x8c, 0x00);
const QColor kYellow(0xfd, 0xd8, 0x35);
const QColor kViolet(0x8e, 0x24, 0xaa);
const QColor kSlate(0x37, 0x47, 0x4f);

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// A transparent image of `width` x `height` logical pixels at `ratio`; the
// painter that draws on it works in logical pixels.
QImage Canvas(int width, int height, qreal ratio) {
  QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& p) {
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
}

// The outline of the shield in its 57 x 70 picture.
QPainterPath ShieldOutline() {
  QPainterPath shield;
  shield.moveTo(28.5, 2.5);
  shield.cubicTo(36.0, 7.0, 45.0, 8.5, 53.5, 8.0);
  shield.lineTo(53.5, 30.0);
  shield.cubicTo(53.5, 48.0, 43.0, 60.0, 28.5, 67.5);
  shield.cubicTo(14.0, 60.0, 3.5, 48.0, 3.5, 30.0);
  shield.lineTo(3.5, 8.0);
  shield.cubicTo(12.0, 8.5, 21.0, 7.0, 28.5, 2.5);
  shield.closeSubpath();
  return shield;
}

// The crossing lines at the left of the banner, fading out to the right.
void PaintBannerStrands(QPainter& p) {
  struct Strand {
    QColor colour;
    qreal startY, endY, width;
  };
  const Strand strands[] = {
      {kBlue, 6, 44, 2.4}, {kGreen, 16, 8, 2.0},   {kOrange, 28, 40, 2.2},
      {kRed, 40, 18, 2.0}, {kViolet, 48, 28, 1.6}, {kBlueDark, 22, 50, 1.4},
  };
  constexpr qreal kReach = 250;
  for (const Strand& strand : strands) {
    QPainterPath path;
    path.moveTo(-10, strand.startY);
    path.cubicTo(70, strand.startY, 120, strand.endY, kReach, strand.endY);
    QLinearGradient fade(0, 0, kReach, 0);
    fade.setColorAt(0.0, WithAlpha(strand.colour, 235));
    fade.setColorAt(0.45, WithAlpha(strand.colour, 170));
    fade.setColorAt(1.0, WithAlpha(strand.colour, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(fade), strand.width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
  }
}

// "TARNWICK" as one outline: wide, slanted capitals on a shared baseline.
QPainterPath BannerTitle(QPointF baselineStart) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(30);
  font.setBold(true);
  const QFontMetricsF metrics(font);
  QPainterPath letters;
  qreal x = 0;
  for (const QChar letter : QStringLiteral("TARNWICK")) {
    letters.addText(x, 0, font, QString(letter));
    x += metrics.horizontalAdvance(letter) + 2.5;
  }
  QTransform shape;
  shape.translate(baselineStart.x(), baselineStart.y());
  shape.shear(-0.14, 0);
  shape.scale(1.34, 1.0);
  return shape.map(letters);
}

constexpr int kBannerWidth = 750;
constexpr qreal kMottoMargin = 16;
const QPointF kTitleBaseline(196, 37);

}  // namespace

QString BannerMotto() {
  return QCoreApplication::translate("Artwork", "Finds, inspects and restores hidden files");
}

QFont BannerMottoFont() {
  QFont motto(QStringLiteral("Liberation Sans"));
  motto.setStyleHint(QFont::SansSerif);
  motto.setPixelSize(12);
  motto.setItalic(true);
  motto.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
  return motto;
}

qreal BannerMottoRoom() {
  return kBannerWidth - kMottoMargin - BannerTitle(kTitleBaseline).boundingRect().right() -
         kMottoMargin;
}

QPixmap BannerPicture(qreal devicePixelRatio) {
  constexpr int kWidth = 750;
  constexpr int kHeight = 52;
  QImage image = Canvas(kWidth, kHeight, devicePixelRatio);
  const QRectF area(0, 0, kWidth, kHeight);
  QPainter p(&image);
  Smooth(p);

  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0.0, QColor(0xf8, 0xfb, 0xff));
  ground.setColorAt(1.0, QColor(0xd2, 0xe5, 0xf8));
  p.fillRect(area, ground);
  QLinearGradient depth(0, 0, kWidth, 0);
  depth.setColorAt(0.0, QColor(255, 255, 255, 0));
  depth.setColorAt(1.0, QColor(0xa8, 0xcc, 0xf0, 90));
  p.fillRect(area, depth);
  p.fillRect(QRectF(0, 0, kWidth, 1), QColor(255, 255, 255, 200));
  p.fillRect(QRectF(0, kHeight - 1, kWidth, 1), QColor(0x9c, 0xc0, 0xe6));

  PaintBannerStrands(p);

  p.setFont(BannerMottoFont());
  p.setPen(QColor(0x3f, 0x6e, 0xa3));
  p.drawText(QRectF(0, 0, kWidth - kMottoMargin, 37), Qt::AlignRight | Qt::AlignBottom,
             BannerMotto());

  const QPainterPath title = BannerTitle(kTitleBaseline);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1c, 0x4e, 0x86, 55));
  p.drawPath(title.translated(1.6, 2.0));
  QLinearGradient face(0, 14, 0, 37);
  face.setColorAt(0.0, QColor(0xb9, 0xe3, 0xff));
  face.setColorAt(0.5, QColor(0x6c, 0xbc, 0xf7));
  face.setColorAt(1.0, QColor(0x3a, 0x95, 0xe6));
  p.setBrush(face);
  p.setPen(QPen(QColor(0x23, 0x6c, 0xbd, 200), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(title);
  // Gloss over the upper half of the letters.
  p.save();
  p.setClipPath(title);
  p.fillRect(QRectF(0, 12, kWidth, 12), QColor(255, 255, 255, 70));
  p.restore();
  p.end();
  return QPixmap::fromImage(image);
}

QPixmap ShieldPicture(qreal devicePixelRatio) {
  QImage image = Canvas(57, 70, devicePixelRatio);
  const QRectF area(0, 0, 57, 70);
  QPainter p(&image);
  Smooth(p);
  const QPainterPath shield = ShieldOutline();
  constexpr qreal kMiddleX = 28.5;
  constexpr qreal kMiddleY = 33.0;

  // Soft shadow under the shield.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawPath(shield.translated(0.8, 1.4));

  p.save();
  p.setClipPath(shield);
  struct Quarter {
    QRectF area;
    QColor colour;
  };
  const Quarter quarters[] = {
      {QRectF(0, 0, kMiddleX, kMiddleY), kRed},
      {QRectF(kMiddleX, 0, 57 - kMiddleX, kMiddleY), kGreen},
      {QRectF(0, kMiddleY, kMiddleX, 70 - kMiddleY), kBlue},
      {QRectF(kMiddleX, kMiddleY, 57 - kMiddleX, 70 - kMiddleY), kYellow},
  };
  for (const Quarter& quarter : quarters) {
    QLinearGradient fill(quarter.area.topLeft(), quarter.area.bottomRight());
    fill.setColorAt(0, quarter.colour.lighter(112));
    fill.setColorAt(1, quarter.colour.darker(108));
    p.fillRect(quarter.area, fill);
  }
  // Light from the top left over the whole face.
  QRadialGradient light(QPointF(18, 14), 44);
  light.setColorAt(0, QColor(255, 255, 255, 80));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(area, light);
  // White bands between the quarters.
  p.setPen(QPen(Qt::white, 2.4));
  p.drawLine(QPointF(kMiddleX, 0), QPointF(kMiddleX, 70));
  p.drawLine(QPointF(0, kMiddleY), QPointF(57, kMiddleY));
  p.restore();

  // White inner rim and dark outer edge.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
  QTransform inset;
  inset.translate(kMiddleX, 36);
  inset.scale(0.88, 0.9);
  inset.translate(-kMiddleX, -36);
  p.drawPath(inset.map(shield));
  p.setPen(QPen(kSlate, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(shield);
  p.end();
  return QPixmap::fromImage(image);
}

namespace {

QString ButtonPictureName(ButtonPicture which) {
  switch (which) {
    case ButtonPicture::kExit:
      return QStringLiteral("exit");
    case ButtonPicture::kScan:
      return QStringLiteral("scan");
    case ButtonPicture::kAbort:
      return QStringLiteral("abort");
    case ButtonPicture::kSave:
      return QStringLiteral("save");
    case ButtonPicture::kUnhide:
      return QStringLiteral("unhide");
    case ButtonPicture::kDelete:
      return QStringLiteral("delete");
  }
  return {};
}

// A solid square: these colours carry meaning, so they stay in code.
QPixmap SolidSquare(const QColor& colour, qreal ratio) {
  QImage image = Canvas(16, 16, ratio);
  image.fill(colour);
  return QPixmap::fromImage(image);
}

}  // namespace

QIcon ButtonPictureIcon(ButtonPicture which) { return PictureIcon(ButtonPictureName(which)); }

QPixmap ButtonPicturePixmap(ButtonPicture which, qreal devicePixelRatio) {
  return DrawPicture(ButtonPictureName(which), QSize(24, 24), devicePixelRatio);
}

QList<QPixmap> RowImages(qreal devicePixelRatio) {
  return {DrawPicture(QStringLiteral("cross"), QSize(16, 16), devicePixelRatio),
          DrawPicture(QStringLiteral("tick"), QSize(16, 16), devicePixelRatio),
          SolidSquare(QColor(0, 180, 0), devicePixelRatio),
          SolidSquare(QColor(255, 220, 0), devicePixelRatio),
          SolidSquare(QColor(255, 0, 0), devicePixelRatio),
          SolidSquare(QColor(255, 160, 0), devicePixelRatio)};
}

QIcon ApplicationIcon() { return PictureIcon(QStringLiteral("tarnwick")); }

}  // namespace tarnwick::ui
