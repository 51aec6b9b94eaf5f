// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_text.h"

#include <cstdint>
#include <cstdio>

#include "core/utf8_text.h"

namespace tarnwick::cli {

std::string CsvField(std::string_view field) {
  // A spreadsheet runs a cell that begins with one of these as a formula,
  // quoted or not; an apostrophe before it makes the cell text. A cell that
  // begins with an apostrophe gets one too, so that dropping one leading
  // apostrophe always gives the bytes back.
  std::string text;
  if (!field.empty() &&
      std::string_view("=+-@\t\r'").find(field.front()) != std::string_view::npos) {
    text = "'";
  }
  text += field;
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

namespace {

void AppendEscape(std::string& out, const char* format, unsigned value) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, value);
  out += escape;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
      ++at;
      continue;
    }
    const char c = text[at];
    const char32_t code = Utf8CodePoint(text.substr(at), length);
    if (code == 0x7F || IsDirectionOrC1Control(code)) {
      AppendEscape(out, "\\u%04x", static_cast<unsigned>(code));
    } else if (length > 1) {
      out.append(text.substr(at, length));
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      AppendEscape(out, "\\u%04x", static_cast<unsigned char>(c));
    } else {
      out += c;
    }
    at += length;
  }
  out += '"';
  return out;
}

std::string TerminalText(std::string_view text) {
  return EscapeActingCharacters(text, HexDigits::kLower);
}

std::string Base64(std::string_view bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t n = bytes.size() - at < 3 ? bytes.size() - at : 3;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      group = (group << 8) | (i < n ? static_cast<unsigned char>(bytes[at + i]) : 0u);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      out += i <= n ? kAlphabet[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
  }
  return out;
}

}  // namespace tarnwick::cli
