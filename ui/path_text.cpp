// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/path_text.h"

#include <cstdint>

namespace tarnwick::ui {

namespace {

// Length of the valid UTF-8 character that starts `bytes`, or 0 when it is not one.
std::size_t Utf8CharacterLength(std::string_view bytes) {
  const auto at = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = at(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint8_t low = 0x80, high = 0xbf;  // the allowed range of the second byte
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;   // no overlong form
    if (lead == 0xed) high = 0x9f;  // no surrogate
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  if (at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at(i) < 0x80 || at(i) > 0xbf) return 0;
  }
  return length;
}

// The code point of the valid `length`-byte character that starts `bytes`.
char32_t CodePoint(std::string_view bytes, std::size_t length) {
  const auto at = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  if (length == 1) return at(0);
  char32_t value = at(0) & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (at(i) & 0x3f);
  return value;
}

// Characters that act instead of showing: the C1 controls, and the marks,
// embeddings, overrides and isolates that turn the direction of text (with
// which "photo\u202Egpj.exe" reads as "photoexe.jpg").
bool IsInvisibleControl(char32_t c) {
  return (c >= 0x80 && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
         (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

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
    const std::size_t length = Utf8CharacterLength(bytes.substr(i));
    const char32_t code = length > 0 ? CodePoint(bytes.substr(i), length) : 0;
    const bool control = length == 1 && (code < 0x20 || code == 0x7f);
    if (length > 0 && !control && !IsInvisibleControl(code)) {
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

}  // namespace tarnwick::ui
