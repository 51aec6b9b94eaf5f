// SPDX-License-Identifier: GPL-3.0-or-later
#include "action_folder.h"

#include <winternl.h>

#include <utility>

#include "entry_handle.h"
#include "system_error_text.h"
#include "wide_text.h"

namespace tarnwick::win32 {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What moving entries in and making folders needs; no delete access, which
// would keep others from listing the folder meanwhile.
constexpr DWORD kFolderAccess =
    FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE;

constexpr NTSTATUS kNameCollision =
    static_cast<NTSTATUS>(0xC0000035L);  // STATUS_OBJECT_NAME_COLLISION
constexpr NTSTATUS kNotADirectory = static_cast<NTSTATUS>(0xC0000103L);  // STATUS_NOT_A_DIRECTORY

SystemError ErrorOf(DWORD error) { return {static_cast<int>(error), SystemErrorText(error)}; }

bool IsFolderOfItsOwn(DWORD attrs) {
  return (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0 && (attrs & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

// The folder `name` in the folder open as `parent`, opened as itself (or
// made, with FILE_CREATE); the handle is INVALID_HANDLE_VALUE unless the status succeeds.
NTSTATUS OpenChildFolder(HANDLE parent, const std::wstring& name, ULONG disposition,
                         HANDLE& child) {
  UNICODE_STRING objectName;
  objectName.Buffer = const_cast<PWSTR>(name.c_str());
  objectName.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
  objectName.MaximumLength = objectName.Length;
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &objectName, OBJ_CASE_INSENSITIVE, parent, nullptr);
  IO_STATUS_BLOCK status{};
  child = INVALID_HANDLE_VALUE;
  HANDLE opened = nullptr;
  const NTSTATUS result =
      ::NtCreateFile(&opened, kFolderAccess | FILE_WRITE_ATTRIBUTES, &attributes, &status, nullptr,
                     FILE_ATTRIBUTE_NORMAL, kShareAll, disposition,
                     FILE_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_REPARSE_POINT |
                         FILE_OPEN_FOR_BACKUP_INTENT,
                     nullptr, 0);
  if (result >= 0) child = opened;
  return result;
}

// True when `child` lies directly in the folder whose name on the volume is
// `parentName`, as `name`: what Wine opens through a Unix link lies elsewhere.
bool LiesIn(HANDLE child, const std::wstring& parentName, const std::wstring& name) {
  if (parentName.empty()) return false;
  // The root's name is "\\" itself.
  const std::wstring expected = (parentName == L"\\" ? L"" : parentName) + L'\\' + name;
  const std::wstring childName = NameOnVolumeOf(child);
  return ::CompareStringOrdinal(childName.c_str(), static_cast<int>(childName.size()),
                                expected.c_str(), static_cast<int>(expected.size()),
                                TRUE) == CSTR_EQUAL;
}

bool SetHidden(HANDLE folder, DWORD attrs) {
  constexpr DWORD kSettable = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                              FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  FILE_BASIC_INFO info{};  // times of zero stay as they are
  info.FileAttributes = (attrs & kSettable) | FILE_ATTRIBUTE_HIDDEN;
  return ::SetFileInformationByHandle(folder, FileBasicInfo, &info, sizeof info) != 0;
}

}  // namespace

Win32ActionFolder::~Win32ActionFolder() { ::CloseHandle(handle_); }

std::string Win32ActionFolder::PathOf(std::string_view name) const {
  std::string path = path_;
  if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
  path += name;
  return path;
}

bool Win32ActionFolder::StillAtItsPath(SystemError& why) const {
  const std::wstring wide = WidePath(path_);
  const DWORD named = ::GetFileAttributesW(wide.c_str());
  const HANDLE now =
      ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool same = named != INVALID_FILE_ATTRIBUTES && IsFolderOfItsOwn(named) &&
                    now != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(now, &info) &&
                    IsFolderOfItsOwn(info.dwFileAttributes) &&
                    EntryHandle::IdentityOf(info) == identity_;
  if (now != INVALID_HANDLE_VALUE) ::CloseHandle(now);
  if (!same) why = ErrorOf(ERROR_PATH_NOT_FOUND);
  return same;
}

MadeFolder Win32ActionFolder::MakeFolder(std::string_view name, bool hidden, bool existing) {
  MadeFolder result;
  if (!StillAtItsPath(result.why)) return result;
  const std::wstring wide = WideText(name);
  HANDLE child = INVALID_HANDLE_VALUE;
  NTSTATUS status = OpenChildFolder(handle_, wide, FILE_CREATE, child);
  if (status >= 0) {
    result.made = true;
  } else if (status != kNameCollision) {
    result.why = ErrorOf(::RtlNtStatusToDosError(status));
    return result;
  } else if (!existing) {
    result.taken = true;
    result.why = ErrorOf(ERROR_ALREADY_EXISTS);
    return result;
  } else {
    status = OpenChildFolder(handle_, wide, FILE_OPEN, child);
    if (status < 0) {
      // A file of that name is no folder to hold.
      result.taken = status == kNotADirectory;
      result.why = ErrorOf(::RtlNtStatusToDosError(status));
      return result;
    }
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool held =
      ::GetFileInformationByHandle(child, &info) && IsFolderOfItsOwn(info.dwFileAttributes) &&
      info.dwVolumeSerialNumber == VolumeSerial() && LiesIn(child, NameOnVolumeOf(handle_), wide);
  if (!held) {
    // A junction, a link, a mounted volume or what Wine opened through a
    // Unix link: nothing goes into it. One just made stays, empty.
    ::CloseHandle(child);
    result.taken = !result.made;
    result.why = ErrorOf(ERROR_CANT_ACCESS_FILE);
    return result;
  }
  // Where the volume keeps no hidden bit the folder stays plain: nothing is lost.
  if (hidden && result.made) SetHidden(child, info.dwFileAttributes);
  result.folder = std::unique_ptr<ActionFolder>(
      new Win32ActionFolder(child, PathOf(name), EntryHandle::IdentityOf(info)));
  return result;
}

std::unique_ptr<ActionFolder> OpenActionFolder(const std::string& path, SystemError& why) {
  const std::wstring wide = WidePath(path);
  const DWORD named = ::GetFileAttributesW(wide.c_str());
  if (named == INVALID_FILE_ATTRIBUTES) {
    why = ErrorOf(::GetLastError());
    return nullptr;
  }
  const HANDLE handle =
      ::CreateFileW(wide.c_str(), kFolderAccess, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    why = ErrorOf(::GetLastError());
    return nullptr;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) {
    why = ErrorOf(::GetLastError());
    ::CloseHandle(handle);
    return nullptr;
  }
  // Wine opens what a Unix link points to: only the name says it is a link.
  if (!IsFolderOfItsOwn(named) || !IsFolderOfItsOwn(info.dwFileAttributes)) {
    why = ErrorOf((named & FILE_ATTRIBUTE_DIRECTORY) ? ERROR_CANT_ACCESS_FILE : ERROR_DIRECTORY);
    ::CloseHandle(handle);
    return nullptr;
  }
  return std::unique_ptr<ActionFolder>(
      new Win32ActionFolder(handle, path, EntryHandle::IdentityOf(info)));
}

}  // namespace tarnwick::win32
