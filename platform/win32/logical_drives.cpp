// SPDX-License-Identifier: GPL-3.0-or-later
#include "logical_drives.h"

#include "windows_api.h"

namespace tarnwick::win32 {

std::vector<std::string> SplitDriveStrings(const char* buffer, std::size_t count) {
  std::vector<std::string> roots;
  std::string current;
  for (std::size_t i = 0; i < count; ++i) {
    if (buffer[i] != '\0') {
      current += buffer[i];
    } else {
      roots.push_back(current);
      current.clear();
    }
  }
  return roots;
}

std::vector<std::string> LogicalDriveSource::LogicalDriveRoots() {
  char buffer[513] = {};
  // The length passed leaves out the closing NUL of the list.
  const DWORD written = ::GetLogicalDriveStringsA(sizeof buffer - 1, buffer);
  // A result above the length is the size the list would need: nothing was written.
  if (written == 0 || written > sizeof buffer - 1) return {};
  return SplitDriveStrings(buffer, written);
}

bool LogicalDriveSource::VolumeInformation(const std::string& root, std::string& label,
                                           std::string& fileSystem) {
  char volumeName[256] = {};
  char fileSystemName[256] = {};
  DWORD serial = 0;
  DWORD maxComponentLength = 0;
  DWORD flags = 0;
  if (!::GetVolumeInformationA(root.c_str(), volumeName, sizeof volumeName, &serial,
                               &maxComponentLength, &flags, fileSystemName,
                               sizeof fileSystemName)) {
    return false;
  }
  volumeName[sizeof volumeName - 1] = '\0';
  fileSystemName[sizeof fileSystemName - 1] = '\0';
  label = volumeName;
  fileSystem = fileSystemName;
  return true;
}

}  // namespace tarnwick::win32
