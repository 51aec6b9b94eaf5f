// SPDX-License-Identifier: GPL-3.0-or-later
#include "logical_drives.h"

#include "wide_text.h"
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
  wchar_t buffer[513] = {};
  constexpr DWORD kLength = sizeof buffer / sizeof buffer[0] - 1;
  // The length passed leaves out the closing NUL of the list.
  const DWORD written = ::GetLogicalDriveStringsW(kLength, buffer);
  // A result above the length is the size the list would need: nothing was written.
  if (written == 0 || written > kLength) return {};
  const std::string list = Utf8Text(std::wstring_view(buffer, written));
  return SplitDriveStrings(list.data(), list.size());
}

bool LogicalDriveSource::VolumeInformation(const std::string& root, std::string& label,
                                           std::string& fileSystem) {
  wchar_t volumeName[256] = {};
  wchar_t fileSystemName[256] = {};
  DWORD serial = 0;
  DWORD maxComponentLength = 0;
  DWORD flags = 0;
  if (!::GetVolumeInformationW(WideText(root).c_str(), volumeName, 256, &serial,
                               &maxComponentLength, &flags, fileSystemName, 256)) {
    return false;
  }
  volumeName[255] = L'\0';
  fileSystemName[255] = L'\0';
  label = Utf8Text(volumeName);
  fileSystem = Utf8Text(fileSystemName);
  return true;
}

}  // namespace tarnwick::win32
