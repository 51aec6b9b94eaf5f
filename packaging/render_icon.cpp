// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: writes the program icon at one size as a PNG file for the
// hicolor icon theme, from the same drawing code as the window icon.
//
//   tarnwick_icon_render SIZE OUTPUT.png

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <cstdio>

#include "ui/artwork.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argc > 0 ? argv[0] : "tarnwick_icon_render");
    return 2;
  }
  bool sizeOk = false;
  const int size = QString::fromLocal8Bit(argv[1]).toInt(&sizeOk);
  const QSize wanted(size, size);

  // Drawing needs no screen; stay off any display the build machine has.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QIcon icon = tarnwick::ui::ApplicationIcon();
  if (!sizeOk || !icon.availableSizes().contains(wanted)) {
    std::fprintf(stderr, "tarnwick_icon_render: the icon is not drawn at size %s\n", argv[1]);
    return 1;
  }
  const QImage image = icon.pixmap(wanted, 1.0).toImage();
  if (image.size() != wanted || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "tarnwick_icon_render: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
