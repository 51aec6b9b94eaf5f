// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QApplication>
#include <QtGlobal>

// The compiled-in pictures live in a static library: their initialiser must be pulled in by name.
static void LoadPictures() { Q_INIT_RESOURCE(pictures); }

namespace tarnwick::ui {

void SetUpApplication(const char* version) {
  LoadPictures();
  QApplication::setApplicationName("Tarnwick");
  QApplication::setApplicationVersion(QString::fromLatin1(version));
  QGuiApplication::setDesktopFileName("org.tarnwick.tarnwick");
}

}  // namespace tarnwick::ui
