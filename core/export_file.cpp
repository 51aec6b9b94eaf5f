// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_file.h"

#include "export_line.h"

namespace tarnwick {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& text, const ExportRow& row) {
  text.append(ExportLine(row.kind, row.path, row.sizeText, row.modifiedText)).append(kLineEnd);
}

}  // namespace

std::string ForceTxtExtension(std::string_view name) {
  const std::size_t last = name.find_last_of(".\\/:");
  std::string forced(name);
  if (last != std::string_view::npos && name[last] == '.') forced.resize(last);
  forced.append(".txt");
  return forced;
}

std::string ExportText(std::span<const ExportRow> rows) {
  std::string text;
  for (const ExportRow& row : rows) AppendLine(text, row);
  return text;
}

std::string ExportText(std::size_t count, const std::function<ExportRow(std::size_t)>& rowAt) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) AppendLine(text, rowAt(i));
  return text;
}

}  // namespace tarnwick
