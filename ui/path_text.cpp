// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/path_text.h"

#include <QGuiApplication>

#include "core/utf8_text.h"

namespace tarnwick::ui {

QString DisplayPath(std::string_view bytes) {
  // Paths are UTF-8 bytes on every system (the Windows backend converts at
  // the API); a byte that is not part of a character, or a character that
  // would act instead of showing, is shown escaped.
  const std::string shown = EscapeActingCharacters(bytes, HexDigits::kUpper);
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString LeftToRightInRightToLeft(const QString& text) {
  if (!QGuiApplication::isRightToLeft()) return text;
  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE, added for the screen
  // only: a path's own marks stay escaped.
  return QChar(0x2066) + text + QChar(0x2069);
}

QString ShownText(const QString& text) {
  const std::string shown = EscapeActingCharacters(text.toStdString(), HexDigits::kUpper, "\n\t");
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

}  // namespace tarnwick::ui
