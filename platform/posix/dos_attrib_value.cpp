// SPDX-License-Identifier: GPL-3.0-or-later
#include "dos_attrib_value.h"

#include <cstdio>
#include <limits>

namespace tarnwick::posix {

namespace {

// Samba's valid_flags bit that says the record's attribute word counts.
constexpr std::uint32_t kValidAttrib = 0x1;
// FILE_ATTRIBUTE_HIDDEN.
constexpr std::uint32_t kHiddenBit = 0x2;

unsigned U16At(std::string_view value, std::size_t at) {
  return static_cast<unsigned>(static_cast<unsigned char>(value[at])) |
         static_cast<unsigned>(static_cast<unsigned char>(value[at + 1])) << 8;
}

std::uint32_t U32At(std::string_view value, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    word |= static_cast<std::uint32_t>(static_cast<unsigned char>(value[at + i])) << (8 * i);
  }
  return word;
}

void PutU32At(std::string& value, std::size_t at, std::uint32_t word) {
  for (std::size_t i = 0; i < 4; ++i) value[at + i] = static_cast<char>((word >> (8 * i)) & 0xFF);
}

// Samba's binary form, taken apart: NDR aligns the version to 2 bytes and the
// record to 4, counted from the start of the value.
struct BinaryLayout {
  std::size_t textEnd = 0;  // the NUL that ends the hex string
  unsigned version = 0;
  std::size_t versionAt = 0;
  std::size_t recordAt = 0;  // the record and whatever follows it, moved as one block
};

// The bytes each record needs, as Samba's decoder reads them.
std::optional<std::size_t> RecordSize(unsigned version, std::string_view record) {
  switch (version) {
    case 1:  // attrib, ea_size, size, alloc_size, create_time, change_time
      return 40;
    case 2: {  // flags, attrib, ea_size, size, alloc_size, three times, a name
      // Samba reads the name up to its NUL or to the end of the value, and
      // needs at least one byte of it.
      constexpr std::size_t kFixed = 52;
      if (record.size() <= kFixed) return std::nullopt;
      const std::size_t nul = record.find('\0', kFixed);
      return nul == std::string_view::npos ? record.size() : nul + 1;
    }
    case 3:  // valid_flags, attrib, ea_size, size, alloc_size, create_time, change_time
      return 44;
    case 4:  // valid_flags, attrib, itime, create_time
      return 24;
    case 5:  // valid_flags, attrib, create_time
      return 16;
    default:
      return std::nullopt;
  }
}

std::optional<BinaryLayout> AnalyseBinary(std::string_view value, std::size_t textEnd) {
  BinaryLayout layout;
  layout.textEnd = textEnd;
  std::size_t at = textEnd + 1;
  at += at % 2;
  if (at + 4 > value.size()) return std::nullopt;
  layout.version = U16At(value, at);
  // The record is a union switched on the version, which NDR writes again as its level.
  if (U16At(value, at + 2) != layout.version) return std::nullopt;
  layout.versionAt = at;
  at = (at + 4 + 3) / 4 * 4;
  if (at > value.size()) return std::nullopt;
  const auto size = RecordSize(layout.version, value.substr(at));
  if (!size || at + *size > value.size()) return std::nullopt;
  layout.recordAt = at;
  return layout;
}

// Where the attribute word and the valid flags lie in a record.
std::size_t WordOffset(unsigned version) { return version == 1 ? 0 : 4; }
bool HasValidFlags(unsigned version) { return version >= 3; }

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "0x" or "0X" and hex digits, nothing else; the value must fit in 32 bits.
std::optional<std::uint32_t> ParseHexText(std::string_view text) {
  if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  text.remove_prefix(2);
  std::uint64_t word = 0;
  for (const char c : text) {
    if (!IsHexDigit(c)) return std::nullopt;
    const unsigned digit = c <= '9'   ? static_cast<unsigned>(c - '0')
                           : c >= 'a' ? static_cast<unsigned>(c - 'a' + 10)
                                      : static_cast<unsigned>(c - 'A' + 10);
    word = word << 4 | digit;
    if (word > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(word);
}

unsigned HexValue(char c) {
  return c <= '9'   ? static_cast<unsigned>(c - '0')
         : c >= 'a' ? static_cast<unsigned>(c - 'a' + 10)
                    : static_cast<unsigned>(c - 'A' + 10);
}

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The word Samba reads from a value that is a hex string alone: smbd's
// decoder takes it with sscanf("%x"), so white space, a sign and "0x" may
// lead, the digits end at the first byte that is none, and the number is
// strtoul's (the largest on overflow, a minus negates it) cut to 32 bits.
// nullopt where Samba reads nothing defined: a byte outside ASCII makes its
// decoder fail, and where no digit converts the word is left unset.
std::optional<std::uint32_t> ScanHexAsSamba(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  }
  std::size_t at = 0;
  while (at < text.size() && IsCSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at == text.size() || !IsHexDigit(text[at])) return std::nullopt;
  if (text[at] == '0' && at + 1 < text.size() && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
    at += 2;  // "0x" with no digit after it still reads as the 0
  }
  constexpr unsigned long kLargest = std::numeric_limits<unsigned long>::max();
  unsigned long number = 0;
  bool overflow = false;
  for (; at < text.size() && IsHexDigit(text[at]); ++at) {
    const unsigned long digit = HexValue(text[at]);
    if (number > (kLargest - digit) / 16) overflow = true;
    number = number * 16 + digit;
  }
  if (overflow)
    number = kLargest;
  else if (negative)
    number = 0 - number;
  return static_cast<std::uint32_t>(number);
}

// The word Wine reads: it takes at most 64 bytes, and only "0x" followed by
// hex digits up to the first NUL, as strtol reads them (the largest long on
// overflow), cut to 32 bits. In Samba's binary form this is the text.
std::optional<std::uint32_t> ReadAsWine(std::string_view value) {
  constexpr std::size_t kWineBuffer = 64;
  if (value.size() > kWineBuffer || value.size() <= 2) return std::nullopt;
  const std::string_view text = value.substr(0, value.find('\0'));
  if (text.size() < 3 || text[0] != '0' || text[1] != 'x') return std::nullopt;
  constexpr std::uint64_t kLargestLong = std::numeric_limits<long>::max();
  std::uint64_t number = 0;
  for (const char c : text.substr(2)) {
    if (!IsHexDigit(c)) return std::nullopt;
    const unsigned digit = HexValue(c);
    number = number > (kLargestLong - digit) / 16 ? kLargestLong : number * 16 + digit;
  }
  return static_cast<std::uint32_t>(number);
}

// The word Samba reads from a value; nullopt where it reads none.
std::optional<std::uint32_t> ReadAsSamba(std::string_view value) {
  const std::size_t nul = value.find('\0');
  if (nul != std::string_view::npos && nul + 1 < value.size()) {
    const auto layout = AnalyseBinary(value, nul);
    if (!layout) return std::nullopt;
    const std::size_t record = layout->recordAt;
    if (HasValidFlags(layout->version) && (U32At(value, record) & kValidAttrib) == 0) return 0;
    return U32At(value, record + WordOffset(layout->version));
  }
  if (value.empty()) return std::nullopt;
  return ScanHexAsSamba(value.substr(0, nul));
}

// `word` as hex text in the manner of `previous`: as many digits (leading
// zeros kept) and the same case of letters. The marker is always "0x", the
// only one Wine reads.
std::string HexTextLike(std::string_view previous, std::uint32_t word) {
  std::size_t width = 1;
  bool upper = false;
  if (ParseHexText(previous)) {
    width = previous.size() - 2;
    for (const char c : previous.substr(2)) upper = upper || (c >= 'A' && c <= 'F');
  }
  // The digits of the word, then as many leading zeros as the old text had:
  // a text may be wider than any fixed buffer.
  char digits[9];
  std::snprintf(digits, sizeof digits, upper ? "%X" : "%x", static_cast<unsigned>(word));
  std::string text(digits);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return "0x" + text;
}

// The binary value rebuilt around a new hex string: version, level and the
// record block keep their bytes, the alignment padding is NDR's zeros.
std::string WithText(std::string_view value, const BinaryLayout& layout, const std::string& text) {
  if (text.size() == layout.textEnd) {
    std::string out(value);
    out.replace(0, text.size(), text);
    return out;
  }
  std::string out = text;
  out.push_back('\0');
  if (out.size() % 2 != 0) out.push_back('\0');
  out.append(value.substr(layout.versionAt, 4));
  while (out.size() % 4 != 0) out.push_back('\0');
  out.append(value.substr(layout.recordAt));
  return out;
}

}  // namespace

std::optional<std::uint32_t> ParseDosAttrib(std::string_view value) {
  const auto samba = ReadAsSamba(value);
  const auto wine = ReadAsWine(value);
  if (!samba) return wine;
  // Hidden where either peer shows it hidden: a value whose text says hidden
  // and whose record does not still hides the entry from Wine.
  if (wine) return *samba | (*wine & kHiddenBit);
  return samba;
}

std::optional<std::string> EncodeDosAttrib(std::string_view previous, std::uint32_t word) {
  if (previous.empty()) return HexTextLike({}, word);
  const std::size_t nul = previous.find('\0');
  if (nul == std::string_view::npos || nul + 1 == previous.size()) {
    const std::string_view text = previous.substr(0, nul);
    if (!ParseHexText(text)) return std::nullopt;
    std::string value = HexTextLike(text, word);
    if (nul != std::string_view::npos) value.push_back('\0');
    return value;
  }
  const auto layout = AnalyseBinary(previous, nul);
  if (!layout) return std::nullopt;
  std::string value(previous);
  const std::size_t record = layout->recordAt;
  if (HasValidFlags(layout->version)) PutU32At(value, record, U32At(value, record) | kValidAttrib);
  PutU32At(value, record + WordOffset(layout->version), word);
  // Wine reads the text: where there is one, or where Samba would write one
  // (versions 1 to 3), it says the same as the record.
  const std::string_view text = previous.substr(0, nul);
  if (text.empty() && layout->version >= 4) return value;
  return WithText(value, *layout, HexTextLike(text, word));
}

}  // namespace tarnwick::posix
