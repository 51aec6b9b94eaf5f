// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive_table.h"

namespace tarnwick {

DriveTable GetDrives(VolumeSource& source) {
  DriveTable table;
  for (const std::string& root : source.LogicalDriveRoots()) {
    if (table.DriveCount == kMaxDrives) break;
    std::string label;
    std::string fileSystem;
    if (!source.VolumeInformation(root, label, fileSystem)) continue;
    table.Drives[static_cast<std::size_t>(table.DriveCount++)] = {root, label, fileSystem};
  }
  return table;
}

std::string DriveListText(const TMyDrives& drive) {
  return drive.VolumeName + " (" + drive.Root + ") - " + drive.FileSystem;
}

std::string WithoutTrailingDelimiter(std::string_view root) {
  if (!root.empty() && (root.back() == '\\' || root.back() == '/')) root.remove_suffix(1);
  return std::string(root);
}

}  // namespace tarnwick
