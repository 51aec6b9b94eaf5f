// SPDX-License-Identifier: GPL-3.0-or-later
#include "dos_attrib_value.h"

#include <cstdio>

namespace tarnwick::posix {

namespace {

// Where the attribute word of a binary value lies; nullopt when `value` is not one.
std::optional<std::size_t> BinaryWordOffset(std::string_view value) {
  const std::size_t nul = value.find('\0');
  if (nul == std::string_view::npos) return std::nullopt;
  std::size_t offset = nul + 1;
  offset += offset % 2;  // pad to 2
  if (offset + 4 > value.size()) return std::nullopt;
  const auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(value[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(value[at + 1])) << 8;
  };
  const unsigned version = u16(offset);
  const unsigned level = u16(offset + 2);
  if (version != level || version < 1 || version > 5) return std::nullopt;
  offset += 4;
  offset = (offset + 3) / 4 * 4;  // pad to 4
  // Version 1 starts with the attribute word; later versions put it after a flags word.
  if (version > 1) offset += 4;
  if (offset + 4 > value.size()) return std::nullopt;
  return offset;
}

std::optional<std::uint32_t> ParseHexText(std::string_view text) {
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  text.remove_prefix(2);
  if (text.size() > 8) return std::nullopt;
  std::uint32_t word = 0;
  for (const char c : text) {
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    word = word << 4 | digit;
  }
  return word;
}

}  // namespace

std::optional<std::uint32_t> ParseDosAttrib(std::string_view value) {
  if (const auto at = BinaryWordOffset(value)) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      word |= static_cast<std::uint32_t>(static_cast<unsigned char>(value[*at + i])) << (8 * i);
    }
    return word;
  }
  return ParseHexText(value);
}

std::string EncodeDosAttrib(std::string_view previous, std::uint32_t word) {
  if (const auto at = BinaryWordOffset(previous)) {
    std::string value(previous);
    for (std::size_t i = 0; i < 4; ++i) {
      value[*at + i] = static_cast<char>((word >> (8 * i)) & 0xFF);
    }
    return value;
  }
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(word));
  return text;
}

}  // namespace tarnwick::posix
