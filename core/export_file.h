// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exported result list as a whole: the forced ".txt" name and the file's text.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "result_row.h"

namespace tarnwick {

// One result row as the list shows it.
struct ExportRow {
  EntryKind kind = EntryKind::kHiddenFile;
  std::string path;  // bytes as the system gives them
  std::string sizeText;
  std::string modifiedText;
};

// `name` with its extension forced to ".txt": the last character that is '.',
// '\\', '/' or ':' decides; a '.' there is replaced with everything after it,
// otherwise ".txt" is appended (a dot in a folder name does not count).
std::string ForceTxtExtension(std::string_view name);

// Every row's line (ExportLine), each followed by CR LF, the last one included.
std::string ExportText(std::span<const ExportRow> rows);

// The same for `count` rows that `rowAt` hands over one at a time, first to last.
std::string ExportText(std::size_t count, const std::function<ExportRow(std::size_t)>& rowAt);

}  // namespace tarnwick
