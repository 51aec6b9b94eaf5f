// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive table's source on Windows: the drive letters and their volume information.

#include <string>
#include <vector>

#include "core/drive_table.h"

namespace tarnwick::win32 {

class LogicalDriveSource final : public VolumeSource {
 public:
  // GetLogicalDriveStringsW into a buffer of 513 characters: "C:\", "D:\", ...
  std::vector<std::string> LogicalDriveRoots() override;
  // GetVolumeInformationW: the label and the file-system name in UTF-8, each
  // read from a 256-character buffer up to its first NUL.
  bool VolumeInformation(const std::string& root, std::string& label,
                         std::string& fileSystem) override;
};

// The roots in a GetLogicalDriveStrings buffer of which the first `count`
// characters were written: each NUL ends one root.
std::vector<std::string> SplitDriveStrings(const char* buffer, std::size_t count);

}  // namespace tarnwick::win32
