// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive_table.h"

#include <utility>

namespace tarnwick {

std::vector<Drive> GetDrives(VolumeSource& source) {
  std::vector<Drive> drives;
  for (const std::string& root : source.LogicalDriveRoots()) {
    if (drives.size() == kMaxDrives) break;
    std::string label;
    std::string fileSystem;
    if (!source.VolumeInformation(root, label, fileSystem)) continue;
    drives.push_back({root, std::move(label), std::move(fileSystem)});
  }
  return drives;
}

std::string DriveListText(const Drive& drive) {
  return drive.label + " (" + drive.root + ") - " + drive.fileSystem;
}

std::string WithoutTrailingDelimiter(std::string_view root) {
  if (!root.empty() && (root.back() == '\\' || root.back() == '/')) root.remove_suffix(1);
  return std::string(root);
}

}  // namespace tarnwick
