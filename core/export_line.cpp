// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_line.h"

namespace tarnwick {

std::string_view KindPrefix(TEntryKind kind) {
  switch (kind) {
    case ekSystem:
      return "HIDDEN SYSTEM FILE,";
    case ekDirectory:
      return "HIDDEN DIRECTORY  ,";
    case ekHiddenFile:
      break;
  }
  return "HIDDEN NORMAL FILE,";
}

std::string ExportLine(TEntryKind kind, std::string_view path, std::string_view sizeText,
                       std::string_view modifiedText) {
  const std::string_view prefix = KindPrefix(kind);
  std::string line;
  line.reserve(prefix.size() + path.size() + sizeText.size() + modifiedText.size() + 2);
  line.append(prefix).append(path).append(1, ',').append(sizeText).append(1, ',').append(
      modifiedText);
  return line;
}

}  // namespace tarnwick
