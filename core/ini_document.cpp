// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_document.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "int_conversion.h"

namespace tarnwick {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlankChar(s[i])) ++i;
  return s.substr(i);
}

std::string_view TrimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsBlankChar(s[n - 1])) --n;
  return s.substr(0, n);
}

std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

enum class LineKind { kBlank, kComment, kSection, kKey, kOther };

struct LineView {
  LineKind kind = LineKind::kOther;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed, not shortened
};

LineView Classify(std::string_view text) {
  const std::string_view t = TrimLeft(text);
  if (t.empty()) return {LineKind::kBlank, {}, {}};
  if (t[0] == ';' || t[0] == '#') return {LineKind::kComment, {}, {}};
  if (t[0] == '[') {
    const std::size_t close = t.rfind(']');
    if (close != npos && close > 0) {
      return {LineKind::kSection, Trim(t.substr(1, close - 1)), {}};
    }
  }
  const std::size_t eq = t.find('=');
  if (eq == npos) return {LineKind::kOther, {}, {}};
  return {LineKind::kKey, TrimRight(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      Line line{std::string(bytes.substr(start, i - start)), LineEnd::kLf};
      if (c == '\r') {
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
          line.end = LineEnd::kCrLf;
          ++i;
        } else {
          line.end = LineEnd::kCr;
        }
      }
      doc.lines_.push_back(std::move(line));
      ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < bytes.size()) {
    doc.lines_.push_back({std::string(bytes.substr(start)), LineEnd::kNone});
  }
  return doc;
}

std::size_t IniDocument::FindSection(std::string_view trimmedName) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const LineView v = Classify(lines_[i].text);
    if (v.kind == LineKind::kSection && EqualsIgnoringAsciiCase(v.name, trimmedName)) return i;
  }
  return npos;
}

std::size_t IniDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && Classify(lines_[i].text).kind != LineKind::kSection) ++i;
  return i;
}

void IniDocument::TerminateLastLine() {
  if (!lines_.empty() && lines_.back().end == LineEnd::kNone) lines_.back().end = LineEnd::kCrLf;
}

std::string IniDocument::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  const std::size_t header = FindSection(Trim(section));
  if (header == npos) return std::string(defaultValue);
  const std::string_view wantedKey = Trim(key);
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const LineView v = Classify(lines_[i].text);
    if (v.kind == LineKind::kKey && EqualsIgnoringAsciiCase(v.name, wantedKey)) {
      return std::string(v.value.substr(0, kMaxValueLength));
    }
  }
  return std::string(defaultValue);
}

std::int32_t IniDocument::ReadInteger(std::string_view section, std::string_view key,
                                      std::int32_t defaultValue) const {
  const std::optional<std::int32_t> value = TextToInt32(ReadString(section, key, ""));
  return value.value_or(defaultValue);
}

bool IniDocument::ReadBool(std::string_view section, std::string_view key,
                           bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniDocument::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  const std::string_view sectionName = Trim(section);
  const std::string_view keyName = Trim(key);

  std::string keyLine;
  keyLine.reserve(keyName.size() + 1 + value.size());
  keyLine.append(keyName).append(1, '=').append(value);

  const std::size_t header = FindSection(sectionName);
  if (header == npos) {
    TerminateLastLine();
    std::string sectionLine;
    sectionLine.reserve(sectionName.size() + 2);
    sectionLine.append(1, '[').append(sectionName).append(1, ']');
    lines_.push_back({std::move(sectionLine), LineEnd::kCrLf});
    lines_.push_back({std::move(keyLine), LineEnd::kCrLf});
    return;
  }

  const std::size_t end = SectionEnd(header);
  std::size_t insertAfter = header;
  for (std::size_t i = header + 1; i < end; ++i) {
    const LineView v = Classify(lines_[i].text);
    if (v.kind != LineKind::kKey) continue;
    if (EqualsIgnoringAsciiCase(v.name, keyName)) {
      if (v.value == value) return;  // nothing to change: the line stays as it is
      std::string replaced;
      replaced.reserve(v.name.size() + 1 + value.size());
      replaced.append(v.name).append(1, '=').append(value);
      lines_[i] = {std::move(replaced), LineEnd::kCrLf};
      return;
    }
    insertAfter = i;
  }
  if (lines_[insertAfter].end == LineEnd::kNone) lines_[insertAfter].end = LineEnd::kCrLf;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAfter + 1),
                Line{std::move(keyLine), LineEnd::kCrLf});
}

void IniDocument::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string IniDocument::Serialize() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.text.size() + 2;
  std::string out;
  out.reserve(size);
  for (const Line& line : lines_) {
    out.append(line.text);
    switch (line.end) {
      case LineEnd::kCrLf:
        out.append("\r\n");
        break;
      case LineEnd::kLf:
        out.append(1, '\n');
        break;
      case LineEnd::kCr:
        out.append(1, '\r');
        break;
      case LineEnd::kNone:
        break;
    }
  }
  return out;
}

}  // namespace tarnwick
