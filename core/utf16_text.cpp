// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf16_text.h"

namespace tarnwick {
namespace {

// Turns the raw bytes of text in Windows file formats into UTF-8. Both decoders walk their input
// up to the first zero and hand one code point at a time to AppendUtf8, which picks the length of
// the sequence. What cannot be decoded goes out as U+FFFD, so the result is always well-formed.
constexpr char32_t kReplacement = 0xFFFD;

// U+20AC lies below 0x10000 and goes out as E2 82 AC. The value is not checked, so a caller must
// pass neither a surrogate nor anything above 0x10FFFF.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::uint16_t UnitAt(std::span<const std::uint8_t> utf16, std::size_t index) {
  return static_cast<std::uint16_t>(utf16[2 * index] | (utf16[2 * index + 1] << 8));
}

// Windows-1252 at 0x80 to 0x9F; 0 where the code page defines nothing.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::string Utf8FromUtf16Le(std::span<const std::uint8_t> utf16) {
  const std::size_t units = utf16.size() / 2;
  std::string out;
  for (std::size_t i = 0; i < units; ++i) {
    const std::uint16_t unit = UnitAt(utf16, i);
    if (unit == 0) break;
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units) {
      const std::uint16_t low = UnitAt(utf16, i + 1);
      if (low >= 0xDC00 && low < 0xE000) {
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The extra step then skips the
        // low half, which would otherwise come out as U+FFFD.
        AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00u));
        ++i;
        continue;
      }
    }
    AppendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? kReplacement : char32_t{unit});
  }
  return out;
}

std::string Utf8FromWindows1252(std::span<const std::uint8_t> text) {
  std::string out;
  for (const std::uint8_t byte : text) {
    if (byte == 0) break;
    if (byte >= 0x80 && byte < 0xA0) {
      const char16_t mapped = kWindows1252High[byte - 0x80];
      AppendUtf8(out, mapped == 0 ? kReplacement : char32_t{mapped});
    } else {
      // Bytes below 0x80 and from 0xA0 up have the same number in Unicode.
      AppendUtf8(out, byte);
    }
  }
  return out;
}

}  // namespace tarnwick
