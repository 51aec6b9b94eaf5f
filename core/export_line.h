// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of the exported result list: kind prefix, path, size, modified.

#include <string>
#include <string_view>

#include "result_row.h"

namespace tarnwick {

// The 19-character prefix of a kind, comma included.
std::string_view KindPrefix(EntryKind kind);

// Prefix, path, ",", size text, ",", modified text; no line end, nothing quoted.
std::string ExportLine(EntryKind kind, std::string_view path, std::string_view sizeText,
                       std::string_view modifiedText);

}  // namespace tarnwick
