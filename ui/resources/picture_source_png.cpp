// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as PNGs rendered from their SVG sources when the program was
// built: :/pictures/NAME-PIXELS.png, square, at several pixel sizes each.
#include <QDir>
#include <QImage>
#include <QMap>
#include <QRegularExpression>

#include "ui/resources/picture_source.h"

namespace tarnwick::ui {

namespace {

// The rendered sizes of `name`, smallest first, each with its resource path.
QMap<int, QString> RenderedSizes(const QString& name) {
  QMap<int, QString> sizes;
  const QRegularExpression pattern(
      QStringLiteral("^%1-([0-9]+)\\.png$").arg(QRegularExpression::escape(name)));
  const QDir folder(QStringLiteral(":/pictures"));
  for (const QString& file : folder.entryList(QDir::Files)) {
    const QRegularExpressionMatch match = pattern.match(file);
    if (match.hasMatch()) sizes.insert(match.captured(1).toInt(), folder.filePath(file));
  }
  return sizes;
}

}  // namespace

QPixmap DrawPicture(const QString& name, QSize size, qreal devicePixelRatio) {
  const QSize pixels(qRound(size.width() * devicePixelRatio),
                     qRound(size.height() * devicePixelRatio));
  const QMap<int, QString> sizes = RenderedSizes(name);
  QImage image;
  if (!sizes.isEmpty()) {
    // The smallest rendering at least as large as asked for: scaling down
    // keeps the lines crisp, scaling up would blur them.
    auto best = sizes.lowerBound(qMax(pixels.width(), pixels.height()));
    if (best == sizes.end()) --best;
    image.load(best.value());
  }
  if (image.isNull()) {
    image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  } else if (image.size() != pixels) {
    image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(devicePixelRatio);
  return QPixmap::fromImage(image);
}

QIcon PictureIcon(const QString& name) {
  QIcon icon;
  const QMap<int, QString> sizes = RenderedSizes(name);
  for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
    icon.addFile(it.value(), QSize(it.key(), it.key()));
  }
  return icon;
}

}  // namespace tarnwick::ui
