// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn from their SVG sources at run time.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/resources/picture_source.h"

namespace tarnwick::ui {

namespace {

QString Resource(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

}  // namespace

QPixmap DrawPicture(const QString& name, QSize size, qreal devicePixelRatio) {
  QImage image(qRound(size.width() * devicePixelRatio), qRound(size.height() * devicePixelRatio),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(Resource(name));
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  p.end();
  return QPixmap::fromImage(image);
}

QIcon PictureIcon(const QString& name) { return QIcon(Resource(name)); }

}  // namespace tarnwick::ui
