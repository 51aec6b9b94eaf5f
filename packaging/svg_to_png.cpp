// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: renders an SVG file into a square PNG file, for the
// hicolor icon sizes made from the program's one icon source.
//
//   tarnwick_svg_to_png INPUT.svg SIZE OUTPUT.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s INPUT.svg SIZE OUTPUT.png\n",
                 argc > 0 ? argv[0] : "tarnwick_svg_to_png");
    return 2;
  }
  bool sizeOk = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeOk);
  if (!sizeOk || size <= 0 || size > 1024) {
    std::fprintf(stderr, "tarnwick_svg_to_png: not a size: %s\n", argv[2]);
    return 2;
  }
  // Rendering needs no screen; stay off any display the build machine has.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "tarnwick_svg_to_png: cannot read %s\n", argv[1]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  renderer.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "tarnwick_svg_to_png: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
