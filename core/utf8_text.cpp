// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8_text.h"

#include <cstdio>

namespace tarnwick {

// Measures and decodes UTF-8 sequences, and rewrites text so that control and direction characters
// show as escapes. EscapeActingCharacters drives the rest: it measures the next sequence, decodes
// it only when the length is not 0, then copies or escapes it. The lead byte sets the length and
// narrows the range of the second byte: E0 80 80 fails because 80 is below A0.
std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range the second byte must lie in
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

char32_t Utf8CodePoint(std::string_view text, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (length == 1) return byte(0);
  // The mask keeps the lead's value bits: for length 3 it is 0x0F, so E2 82 AC gives 0x2, 0x82,
  // then 0x20AC. `length` must come from Utf8SequenceLength and not be 0.
  char32_t value = byte(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  return value;
}

bool IsAsciiControl(char32_t c) { return c < 0x20 || c == 0x7F; }

bool IsDirectionOrC1Control(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string EscapeActingCharacters(std::string_view bytes, HexDigits digits,
                                   std::string_view kept) {
  const bool upper = digits == HexDigits::kUpper;
  const auto append = [&](std::string& out, const char* lower, const char* capital,
                          unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, upper ? capital : lower, value);
    out += escape;
  };
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes.substr(at));
    const char32_t code = length > 0 ? Utf8CodePoint(bytes.substr(at), length) : 0;
    const bool keptAsIs = length == 1 && kept.find(bytes[at]) != std::string_view::npos;
    if (length == 0 || (IsAsciiControl(code) && !keptAsIs)) {
      // Only this one byte is escaped, and the scan goes on at the next, so a broken sequence
      // hides nothing after it.
      append(out, "\\x%02x", "\\x%02X", static_cast<unsigned char>(bytes[at]));
      ++at;
      continue;
    }
    if (IsDirectionOrC1Control(code)) {
      append(out, "\\u%04x", "\\u%04X", static_cast<unsigned>(code));
    } else {
      out.append(bytes.substr(at, length));
    }
    at += length;
  }
  return out;
}

}  // namespace tarnwick
