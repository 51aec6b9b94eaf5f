// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/path_text.h"

#include "core/utf8_text.h"

namespace tarnwick::ui {

QString DisplayPath(std::string_view bytes) {
  // Paths are UTF-8 bytes on every system (the Windows backend converts at
  // the API); a byte that is not part of a character, or a character that
  // would act instead of showing, is shown escaped.
  const std::string shown = EscapeActingCharacters(bytes, HexDigits::kUpper);
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString ShownText(const QString& text) {
  const std::string shown = EscapeActingCharacters(text.toStdString(), HexDigits::kUpper, "\n\t");
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

}  // namespace tarnwick::ui
