// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_line.h"

namespace tarnwick {

std::string_view KindPrefix(EntryKind kind) {
  switch (kind) {
    case EntryKind::kSystem:
      return "HIDDEN SYSTEM FILE,";
    case EntryKind::kDirectory:
      return "HIDDEN DIRECTORY  ,";
    case EntryKind::kHiddenFile:
      break;
  }
  return "HIDDEN NORMAL FILE,";
}

std::string ExportLine(EntryKind kind, std::string_view path, std::string_view sizeText,
                       std::string_view modifiedText) {
  const std::string_view prefix = KindPrefix(kind);
  std::string line;
  line.reserve(prefix.size() + path.size() + sizeText.size() + modifiedText.size() + 2);
  line.append(prefix).append(path).append(1, ',').append(sizeText).append(1, ',').append(
      modifiedText);
  return line;
}

}  // namespace tarnwick
