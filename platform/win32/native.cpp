// SPDX-License-Identifier: GPL-3.0-or-later
// The services of platform/native.h on Windows.
#include "platform/native.h"

#include <cwchar>

#include "logical_drives.h"
#include "system_info.h"
#include "wide_text.h"
#include "win32_file_system.h"
#include "win32_time.h"
#include "windows_api.h"

namespace tarnwick::platform {

std::unique_ptr<FileSystem> NewFileSystem() { return std::make_unique<win32::Win32FileSystem>(); }

std::unique_ptr<TimeServices> NewTimeServices() {
  return std::make_unique<win32::Win32TimeServices>();
}

std::unique_ptr<VolumeSource> NewVolumeSource() {
  return std::make_unique<win32::LogicalDriveSource>();
}

std::unique_ptr<ModuleLoader> NewModuleLoader() {
  return std::make_unique<win32::Win32ModuleLoader>();
}

std::int32_t OsMajorVersion() { return win32::OsMajorVersion(); }

std::string ApplicationDataFolder() { return win32::ApplicationDataFolder(); }

std::string HomeFolder() { return win32::HomeFolder(); }

std::optional<ProgramIdentity> OwnVersionResource() { return win32::OwnVersionIdentity(); }

// A walk holds one find handle per level; Windows sets no limit to lift.
void PrepareForDeepWalks() {}

bool IsDirectory(const std::string& path) {
  const DWORD attrs = ::GetFileAttributesW(win32::WidePath(path).c_str());
  return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<ZonedTime> LocalTimeWithOffset(FileTime time) {
  FILETIME utc{};
  utc.dwLowDateTime = static_cast<DWORD>(time & 0xFFFFFFFFu);
  utc.dwHighDateTime = static_cast<DWORD>(time >> 32);
  SYSTEMTIME utcFields{};
  SYSTEMTIME localFields{};
  FILETIME local{};
  // The zone's rule for that date, daylight saving included.
  if (!::FileTimeToSystemTime(&utc, &utcFields) ||
      !::SystemTimeToTzSpecificLocalTime(nullptr, &utcFields, &localFields) ||
      !::SystemTimeToFileTime(&localFields, &local)) {
    return std::nullopt;
  }
  const auto localTicks =
      (static_cast<std::int64_t>(local.dwHighDateTime) << 32) | local.dwLowDateTime;
  const auto offsetTicks = localTicks - static_cast<std::int64_t>(time / 10000 * 10000);
  return ZonedTime{{localFields.wYear, localFields.wMonth, localFields.wDay, localFields.wHour,
                    localFields.wMinute, localFields.wSecond, 0},
                   static_cast<int>(offsetTicks / 10000000)};
}

// Windows lists hidden entries on every volume.
VolumeHiddenEntries HiddenEntriesAt(const std::string&) { return {}; }

std::optional<PathPlace> PlaceOfPath(const std::string& path) {
  const std::wstring wide = win32::WidePath(path);
  const DWORD attrs = ::GetFileAttributesW(wide.c_str());
  if (attrs == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  std::wstring full(32768, L'\0');
  const DWORD length =
      ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size()) return std::nullopt;
  full.resize(length);
  PathPlace place;
  if ((attrs & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    place.folder = win32::Utf8Text(full);
    if (place.folder.back() != '\\') place.folder += '\\';
  }
  std::wstring root(MAX_PATH + 1, L'\0');
  if (::GetVolumePathNameW(full.c_str(), root.data(), static_cast<DWORD>(root.size()))) {
    root.resize(std::wcslen(root.c_str()));
    place.volume.root = win32::Utf8Text(root);
    win32::LogicalDriveSource drives;
    if (!drives.VolumeInformation(place.volume.root, place.volume.label, place.volume.fileSystem)) {
      place.volume = {};
    }
  }
  return place;
}

}  // namespace tarnwick::platform
