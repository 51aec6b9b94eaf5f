// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/path_text.h"

#include <cstdint>

#include "core/utf8_text.h"

namespace tarnwick::ui {

namespace {

QString Escape(const char* prefix, unsigned value, int digits) {
  return QLatin1String(prefix) +
         QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString DisplayPath(std::string_view bytes) {
  // Paths are UTF-8 bytes on every system (the Windows backend converts at
  // the API); a byte that is not part of a character, or a character that
  // would act instead of showing, is shown escaped.
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t validStart = 0;
  std::size_t i = 0;
  const auto flushValid = [&] {
    if (i > validStart) {
      text += QString::fromUtf8(bytes.data() + validStart, static_cast<qsizetype>(i - validStart));
    }
  };
  while (i < bytes.size()) {
    const std::size_t length = Utf8SequenceLength(bytes.substr(i));
    const char32_t code = length > 0 ? Utf8CodePoint(bytes.substr(i), length) : 0;
    const bool control = length == 1 && IsAsciiControl(code);
    if (length > 0 && !control && !IsDirectionOrC1Control(code)) {
      i += length;
      continue;
    }
    flushValid();
    if (length == 0 || control) {
      text += Escape("\\x", static_cast<std::uint8_t>(bytes[i]), 2);
      ++i;
    } else {
      text += Escape("\\u", static_cast<unsigned>(code), 4);
      i += length;
    }
    validStart = i;
  }
  flushValid();
  return text;
}

QString ShownText(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (const QChar c : text) {
    const char32_t code = c.unicode();  // every character escaped lies in the BMP
    const bool layout = code == u'\n' || code == u'\t';
    if (!layout && IsAsciiControl(code)) {
      shown += Escape("\\x", static_cast<unsigned>(code), 2);
    } else if (IsDirectionOrC1Control(code)) {
      shown += Escape("\\u", static_cast<unsigned>(code), 4);
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace tarnwick::ui
