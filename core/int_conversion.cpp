// SPDX-License-Identifier: GPL-3.0-or-later
#include "int_conversion.h"

#include <string>

namespace tarnwick {

namespace {

int DecimalDigit(char c) { return (c >= '0' && c <= '9') ? c - '0' : -1; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsX(char c) { return c == 'x' || c == 'X'; }

// The number itself, once a leading "0x" has become '$'.
std::optional<std::int32_t> ConvertWholeNumber(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && s[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }

  bool hex = false;
  if (i < n) {
    if (s[i] == '$' || IsX(s[i])) {
      hex = true;
      i += 1;
    } else if (s[i] == '0' && i + 1 < n && IsX(s[i + 1])) {
      hex = true;
      i += 2;
    }
  }
  if (i == n) return std::nullopt;  // nothing, or a sign or marker without digits

  if (hex) {
    std::uint32_t value = 0;
    for (; i < n; ++i) {
      const int digit = HexDigit(s[i]);
      if (digit < 0) return std::nullopt;
      if (value > 0x0FFFFFFFu) return std::nullopt;  // a fifth nibble would drop off
      value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);  // modular since C++20
  }

  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t value = 0;
  for (; i < n; ++i) {
    const int digit = DecimalDigit(s[i]);
    if (digit < 0) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(digit);
    if (value > limit) return std::nullopt;
  }
  const std::int64_t signedValue =
      negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  return static_cast<std::int32_t>(signedValue);
}

}  // namespace

std::optional<std::int32_t> TextToInt32(std::string_view text) {
  // "0x" becomes '$' first. The conversion would read "0x" as a marker anyway,
  // so this changes no result; it keeps the reader's order of work.
  if (text.size() > 2 && text[0] == '0' && IsX(text[1])) {
    std::string replaced;
    replaced.reserve(text.size() - 1);
    replaced.push_back('$');
    replaced.append(text.substr(2));
    return ConvertWholeNumber(replaced);
  }
  return ConvertWholeNumber(text);
}

bool ReadBoolValue(std::string_view text) {
  const std::optional<std::int32_t> value = TextToInt32(text);
  return value.has_value() && *value != 0;
}

}  // namespace tarnwick
