// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace tarnwick::ui {

namespace {

// The palette the pictures share.
const QColor kRed(0xe5, 0x39, 0x35);
const QColor kRedDark(0xb7, 0x1c, 0x1c);
const QColor kRedLight(0xf2, 0x6b, 0x5f);
const QColor kBlue(0x1e, 0x88, 0xe5);
const QColor kBlueDark(0x15, 0x65, 0xc0);
const QColor kGreen(0x43, 0xa0, 0x47);
const QColor kGreenDark(0x2e, 0x7d, 0x32);
const QColor kOrange(0xfb, 0x8c, 0x00);
const QColor kYellow(0xfd, 0xd8, 0x35);
const QColor kViolet(0x8e, 0x24, 0xaa);
const QColor kSlate(0x37, 0x47, 0x4f);
const QColor kSteel(0x54, 0x6e, 0x7a);
const QColor kSteelLight(0x78, 0x90, 0x9c);
const QColor kPaperEdge(0x90, 0xa4, 0xae);

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& p) {
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
}

QPointF OnCircle(QPointF centre, qreal radius, qreal degrees) {
  const qreal radians = degrees * std::numbers::pi / 180.0;
  return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

// A red disc with a white cross: Exit and Close.
void PaintExit(QPainter& p) {
  const QPointF centre(12, 12);
  QLinearGradient fill(0, 1.5, 0, 22.5);
  fill.setColorAt(0, kRedLight);
  fill.setColorAt(1, kRed.darker(112));
  p.setPen(QPen(kRedDark, 1.0));
  p.setBrush(fill);
  p.drawEllipse(centre, 10.5, 10.5);
  p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8.2, 8.2), QPointF(15.8, 15.8));
  p.drawLine(QPointF(15.8, 8.2), QPointF(8.2, 15.8));
}

// One of the two Scan arrows: an arc that runs clockwise from `startDegrees`
// over `spanDegrees`, ending in a head that follows the circle.
void PaintChasingArrow(QPainter& p, qreal startDegrees, qreal spanDegrees, const QColor& colour) {
  const QPointF centre(12, 12);
  constexpr qreal kRadius = 7.2;
  constexpr qreal kWidth = 2.8;
  const qreal endDegrees = startDegrees - spanDegrees;
  QPainterPath arc;
  arc.arcMoveTo(QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius),
                startDegrees);
  arc.arcTo(QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius),
            startDegrees, -spanDegrees);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, kWidth, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(arc);

  QPainterPath head;
  head.moveTo(OnCircle(centre, kRadius + 3.6, endDegrees + 1));
  head.lineTo(OnCircle(centre, kRadius, endDegrees - 42));
  head.lineTo(OnCircle(centre, kRadius - 3.6, endDegrees + 1));
  head.closeSubpath();
  p.setPen(QPen(colour, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(colour);
  p.drawPath(head);
}

// Two blue arrows chasing each other round a circle.
void PaintScan(QPainter& p) {
  PaintChasingArrow(p, 168, 112, kBlue);
  PaintChasingArrow(p, 348, 112, kBlueDark);
}

// A red no-entry sign: ring and diagonal bar on a white disc.
void PaintAbort(QPainter& p) {
  const QPointF centre(12, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(centre, 9.0, 9.0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kRed, 3.0));
  p.drawEllipse(centre, 9.0, 9.0);
  p.setPen(QPen(kRed, 3.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(OnCircle(centre, 9.0, 135), OnCircle(centre, 9.0, 315));
  p.setPen(QPen(kRedDark, 0.8));
  p.drawEllipse(centre, 10.6, 10.6);
}

// A grey floppy disk: body with a cut corner, metal shutter, white label.
void PaintSave(QPainter& p) {
  QPainterPath body;
  body.moveTo(4.5, 2.5);
  body.lineTo(18.0, 2.5);
  body.lineTo(21.5, 6.0);
  body.lineTo(21.5, 20.0);
  body.quadTo(21.5, 21.5, 20.0, 21.5);
  body.lineTo(4.0, 21.5);
  body.quadTo(2.5, 21.5, 2.5, 20.0);
  body.lineTo(2.5, 4.0);
  body.quadTo(2.5, 2.5, 4.5, 2.5);
  body.closeSubpath();
  QLinearGradient fill(0, 2.5, 0, 21.5);
  fill.setColorAt(0, kSteelLight);
  fill.setColorAt(1, kSteel);
  p.setPen(QPen(kSlate, 1.0));
  p.setBrush(fill);
  p.drawPath(body);

  // Shutter with its window.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xcf, 0xd8, 0xdc));
  p.drawRoundedRect(QRectF(6.5, 3.0, 10.5, 6.5), 0.8, 0.8);
  p.setBrush(kSlate);
  p.drawRect(QRectF(13.0, 4.2, 2.4, 4.2));

  // Label with two lines of writing.
  p.setBrush(QColor(0xfa, 0xfa, 0xfa));
  p.drawRoundedRect(QRectF(5.5, 12.0, 13.0, 8.5), 1.0, 1.0);
  p.setPen(QPen(QColor(0xb0, 0xbe, 0xc5), 1.0));
  p.drawLine(QPointF(7.5, 14.5), QPointF(16.5, 14.5));
  p.drawLine(QPointF(7.5, 17.5), QPointF(14.5, 17.5));
}

// A sheet of paper with lines of writing and a folded corner; `rect` is its outline.
void PaintSheet(QPainter& p, const QRectF& rect, qreal fold) {
  QPainterPath sheet;
  sheet.moveTo(rect.left(), rect.top());
  sheet.lineTo(rect.right() - fold, rect.top());
  sheet.lineTo(rect.right(), rect.top() + fold);
  sheet.lineTo(rect.right(), rect.bottom());
  sheet.lineTo(rect.left(), rect.bottom());
  sheet.closeSubpath();
  p.setPen(QPen(kPaperEdge, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(sheet);

  QPainterPath corner;
  corner.moveTo(rect.right() - fold, rect.top());
  corner.lineTo(rect.right() - fold, rect.top() + fold);
  corner.lineTo(rect.right(), rect.top() + fold);
  corner.closeSubpath();
  p.setBrush(QColor(0xdf, 0xe6, 0xea));
  p.drawPath(corner);

  p.setPen(QPen(QColor(0xb0, 0xbe, 0xc5), 1.0));
  const qreal left = rect.left() + 2.5;
  for (int line = 0; line < 5; ++line) {
    const qreal y = rect.top() + 6.5 + 3.0 * line;
    const qreal right = rect.right() - (line == 0 ? fold + 1.0 : 2.5) - (line % 2 ? 2.0 : 0.0);
    p.drawLine(QPointF(left, y), QPointF(right, y));
  }
}

// A pencil lying along +x with its point at the origin, `length` long.
void PaintPencil(QPainter& p, qreal length, qreal width) {
  const qreal half = width / 2;
  const qreal cone = width * 0.95;
  const qreal ferrule = 1.6;
  const qreal eraser = 2.2;
  const qreal bodyEnd = length - ferrule - eraser;

  // Wood cone, then the lead at its point.
  QPainterPath wood;
  wood.moveTo(0, 0);
  wood.lineTo(cone, -half);
  wood.lineTo(cone, half);
  wood.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf3, 0xd2, 0xa2));
  p.drawPath(wood);
  QPainterPath lead;
  lead.moveTo(0, 0);
  lead.lineTo(cone * 0.38, -half * 0.38);
  lead.lineTo(cone * 0.38, half * 0.38);
  lead.closeSubpath();
  p.setBrush(QColor(0x45, 0x4f, 0x5a));
  p.drawPath(lead);

  // Painted body: lighter upper facet, darker lower one.
  p.setBrush(QColor(0xff, 0xc1, 0x07));
  p.drawRect(QRectF(cone, -half, bodyEnd - cone, width));
  p.setBrush(QColor(0xf5, 0x9e, 0x00));
  p.drawRect(QRectF(cone, half * 0.2, bodyEnd - cone, half * 0.8));

  p.setBrush(QColor(0xb0, 0xbe, 0xc5));
  p.drawRect(QRectF(bodyEnd, -half, ferrule, width));
  p.setBrush(QColor(0xf0, 0x7c, 0x9a));
  p.drawRoundedRect(QRectF(bodyEnd + ferrule - 0.2, -half, eraser + 0.2, width), 1.0, 1.0);

  QPainterPath outline;
  outline.moveTo(0, 0);
  outline.lineTo(cone, -half);
  outline.lineTo(length, -half);
  outline.lineTo(length, half);
  outline.lineTo(cone, half);
  outline.closeSubpath();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x6d, 0x4c, 0x1f, 150), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(outline);
}

// A sheet of paper with a pencil across it.
void PaintUnhide(QPainter& p) {
  PaintSheet(p, QRectF(3.5, 1.5, 13.0, 19.0), 4.0);
  p.save();
  p.translate(9.6, 21.6);
  p.rotate(-45);
  PaintPencil(p, 17.0, 4.4);
  p.restore();
}

// A bold red cross in a `size`-pixel square, with `inset` margins.
void PaintCross(QPainter& p, qreal size, qreal inset, qreal width) {
  QPainterPath strokes;
  strokes.moveTo(inset, inset);
  strokes.lineTo(size - inset, size - inset);
  strokes.moveTo(size - inset, inset);
  strokes.lineTo(inset, size - inset);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  const QPainterPath cross = stroker.createStroke(strokes).simplified();
  QLinearGradient fill(0, inset, 0, size - inset);
  fill.setColorAt(0, kRedLight);
  fill.setColorAt(1, kRed.darker(110));
  p.setPen(QPen(kRedDark, size > 20 ? 1.0 : 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(cross);
}

void PaintDelete(QPainter& p) { PaintCross(p, 24, 5.5, 4.6); }

// A green tick in a 16-pixel square.
void PaintTick(QPainter& p) {
  QPainterPath tick;
  tick.moveTo(3.0, 8.6);
  tick.lineTo(6.4, 12.0);
  tick.lineTo(13.0, 4.2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGreenDark, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  p.setPen(QPen(kGreen.lighter(115), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
}

QPixmap SolidSquare(const QColor& colour) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return QPixmap::fromImage(image);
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

// The program icon, drawn in a 256-unit square. A ghost of a page with a
// dashed edge stands for a hidden file; the magnifier shows it solid.
// `fine` keeps the details that only larger sizes can show.
void PaintApplicationIcon(QPainter& p, bool fine) {
  QPainterPath page;
  page.moveTo(56, 20);
  page.lineTo(140, 20);
  page.lineTo(188, 68);
  page.lineTo(188, 220);
  page.arcTo(QRectF(164, 208, 24, 24), 0, -90);
  page.lineTo(56, 232);
  page.arcTo(QRectF(44, 208, 24, 24), 270, -90);
  page.lineTo(44, 32);
  page.arcTo(QRectF(44, 20, 24, 24), 180, -90);
  page.closeSubpath();

  QPainterPath fold;
  fold.moveTo(140, 20);
  fold.lineTo(140, 56);
  fold.arcTo(QRectF(140, 44, 24, 24), 180, 90);
  fold.lineTo(188, 68);
  fold.closeSubpath();

  struct Line {
    qreal y, right;
  };
  const Line lines[] = {{90, 164}, {118, 138}, {146, 164}, {174, 124}, {202, 152}};
  const qreal lineWidth = fine ? 12 : 18;
  auto paintLines = [&](const QColor& colour) {
    p.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::RoundCap));
    for (const Line& line : lines) {
      if (!fine && (line.y == 118 || line.y == 174)) continue;
      p.drawLine(QPointF(72, line.y), QPointF(line.right, line.y));
    }
  };

  // The hidden page.
  const qreal edgeWidth = fine ? 7 : 12;
  QPen ghostEdge(QColor(0x7f, 0x98, 0xb8), edgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  if (fine) ghostEdge.setDashPattern({14.0 / edgeWidth, 10.0 / edgeWidth});
  p.setPen(ghostEdge);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawPath(page);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc9, 0xd6, 0xe6, 170));
  p.drawPath(fold);
  paintLines(QColor(0xbf, 0xcd, 0xdd));

  // Handle, under the rim of the lens.
  const QPointF centre(150, 150);
  p.setPen(QPen(QColor(0x34, 0x4a, 0x60), 30, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(196, 196), QPointF(232, 232));
  p.setPen(QPen(QColor(0x5f, 0x7a, 0x96), 9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(204, 198), QPointF(230, 224));

  // What the lens shows: the same page, solid.
  p.save();
  QPainterPath lens;
  lens.addEllipse(centre, 61, 61);
  p.setClipPath(lens);
  p.setPen(QPen(QColor(0x5d, 0x7f, 0xa6), edgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd5, 0xe2, 0xf1));
  p.drawPath(fold);
  paintLines(QColor(0x2f, 0x80, 0xd8));
  p.restore();

  // Glass and glint.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x78, 0xb4, 0xff, 40));
  p.drawEllipse(centre, 53, 53);
  if (fine) {
    QPainterPath glint;
    glint.arcMoveTo(QRectF(centre.x() - 40, centre.y() - 40, 80, 80), 110);
    glint.arcTo(QRectF(centre.x() - 40, centre.y() - 40, 80, 80), 110, 50);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 190), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(glint);
  }

  // Rim, lighter towards the top left.
  QLinearGradient rim(90, 90, 210, 210);
  rim.setColorAt(0, QColor(0x3b, 0x8b, 0xe0));
  rim.setColorAt(1, QColor(0x17, 0x4a, 0x8c));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(rim), 18));
  p.drawEllipse(centre, 61, 61);
}

QPixmap ApplicationIconPixmap(int size) {
  QImage image = Canvas(size, size);
  QPainter p(&image);
  Smooth(p);
  p.scale(size / 256.0, size / 256.0);
  PaintApplicationIcon(p, size >= 32);
  p.end();
  return QPixmap::fromImage(image);
}

// The crossing lines at the left of the banner, fading out to the right.
void PaintBannerStrands(QPainter& p) {
  struct Strand {
    QColor colour;
    qreal startY, endY, width;
  };
  const Strand strands[] = {
      {kBlue, 6, 44, 2.4},  {kGreen, 16, 8, 2.0},  {kOrange, 28, 40, 2.2},
      {kRed, 40, 18, 2.0},  {kViolet, 48, 28, 1.6}, {kBlueDark, 22, 50, 1.4},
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

}  // namespace

QPixmap BannerPicture() {
  constexpr int kWidth = 750;
  constexpr int kHeight = 52;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  Smooth(p);

  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0.0, QColor(0xf8, 0xfb, 0xff));
  ground.setColorAt(1.0, QColor(0xd2, 0xe5, 0xf8));
  p.fillRect(image.rect(), ground);
  QLinearGradient depth(0, 0, kWidth, 0);
  depth.setColorAt(0.0, QColor(255, 255, 255, 0));
  depth.setColorAt(1.0, QColor(0xa8, 0xcc, 0xf0, 90));
  p.fillRect(image.rect(), depth);
  p.fillRect(QRectF(0, 0, kWidth, 1), QColor(255, 255, 255, 200));
  p.fillRect(QRectF(0, kHeight - 1, kWidth, 1), QColor(0x9c, 0xc0, 0xe6));

  PaintBannerStrands(p);

  QFont motto(QStringLiteral("Liberation Sans"));
  motto.setStyleHint(QFont::SansSerif);
  motto.setPixelSize(12);
  motto.setItalic(true);
  motto.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
  p.setFont(motto);
  p.setPen(QColor(0x3f, 0x6e, 0xa3));
  p.drawText(QRectF(0, 0, kWidth - 16, 37), Qt::AlignRight | Qt::AlignBottom,
             QStringLiteral("Finds, inspects and restores hidden files"));

  const QPainterPath title = BannerTitle(QPointF(196, 37));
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

QPixmap ButtonPicturePixmap(ButtonPicture which) {
  QImage image = Canvas(24, 24);
  QPainter p(&image);
  Smooth(p);
  switch (which) {
    case ButtonPicture::kExit:
      PaintExit(p);
      break;
    case ButtonPicture::kScan:
      PaintScan(p);
      break;
    case ButtonPicture::kAbort:
      PaintAbort(p);
      break;
    case ButtonPicture::kSave:
      PaintSave(p);
      break;
    case ButtonPicture::kUnhide:
      PaintUnhide(p);
      break;
    case ButtonPicture::kDelete:
      PaintDelete(p);
      break;
  }
  p.end();
  return QPixmap::fromImage(image);
}

QList<QPixmap> ImageListPictures() {
  QList<QPixmap> pictures;

  QImage cross = Canvas(16, 16);
  {
    QPainter p(&cross);
    Smooth(p);
    PaintCross(p, 16, 3.8, 3.4);
  }
  pictures.append(QPixmap::fromImage(cross));

  QImage tick = Canvas(16, 16);
  {
    QPainter p(&tick);
    Smooth(p);
    PaintTick(p);
  }
  pictures.append(QPixmap::fromImage(tick));

  pictures.append(SolidSquare(QColor(0, 180, 0)));
  pictures.append(SolidSquare(QColor(255, 220, 0)));
  pictures.append(SolidSquare(QColor(255, 0, 0)));
  pictures.append(SolidSquare(QColor(255, 160, 0)));
  return pictures;
}

QPixmap ShieldPicture() {
  QImage image = Canvas(57, 70);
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
  p.fillRect(image.rect(), light);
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

QIcon ApplicationIcon() {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(ApplicationIconPixmap(size));
  }
  return icon;
}

}  // namespace tarnwick::ui
