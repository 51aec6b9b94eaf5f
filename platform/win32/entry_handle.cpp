// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_handle.h"

#include <winternl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "wide_text.h"

namespace tarnwick::win32 {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kAsItself = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;
constexpr DWORD kAttributeAccess = FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | SYNCHRONIZE;

// What SetFileAttributes lets one change; the rest (directory, reparse
// point, compression, ...) is the entry's nature.
constexpr DWORD kSettableBits = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
                                FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

// Attribute access collides with no sharing mode of another handle, and
// leaves a directory open to listing (a handle with delete access would make
// FindFirstFile fail with a sharing violation).
EntryHandle::EntryHandle(const std::string& path) : path_(WidePath(path)) {
  handle_ = ::CreateFileW(path_.c_str(), kAttributeAccess, kShareAll, nullptr, OPEN_EXISTING,
                          kAsItself, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) openError_ = ::GetLastError();
}

std::optional<BY_HANDLE_FILE_INFORMATION> EntryHandle::Information() const {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!Valid() || !::GetFileInformationByHandle(handle_, &info)) return std::nullopt;
  return info;
}

FileIdentity EntryHandle::IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  const std::uint64_t index =
      (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return {info.dwVolumeSerialNumber, index, true};
}

std::wstring NameOnVolumeOf(HANDLE handle) {
  // Room for the longest name there is (GetFinalPathNameByHandleW would do
  // as well, but Wine refuses it for names beyond MAX_PATH).
  std::vector<char> buffer(sizeof(FILE_NAME_INFO) + 32768 * sizeof(wchar_t));
  auto* info = reinterpret_cast<FILE_NAME_INFO*>(buffer.data());
  if (!::GetFileInformationByHandleEx(handle, FileNameInfo, info,
                                      static_cast<DWORD>(buffer.size()))) {
    return {};
  }
  return std::wstring(info->FileName, info->FileNameLength / sizeof(wchar_t));
}

std::string EntryHandle::NameOnVolume() const {
  if (!Valid()) return {};
  return Utf8Text(NameOnVolumeOf(handle_));
}

bool EntryHandle::SetAttributes(DWORD attrs) {
  if (!Valid()) return false;
  FILE_BASIC_INFO info{};  // times of zero stay as they are
  info.FileAttributes = attrs & kSettableBits;
  // Zero would mean "leave the attributes": NORMAL is the word with no bit set.
  if (info.FileAttributes == 0) info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  return ::SetFileInformationByHandle(handle_, FileBasicInfo, &info, sizeof info) != 0;
}

HANDLE EntryHandle::OpenForDeleting(DWORD& error) const {
  const auto held = Information();
  if (!held) {
    error = ::GetLastError();
    return INVALID_HANDLE_VALUE;
  }
  // Delete access is asked for only now, by the path, and used only when the
  // path still names this very entry. Held from the start, it would keep a
  // directory from being listed while it is emptied; and ReOpenFile is no
  // help, since Wine's opens the path anew, whatever it names by then.
  const HANDLE deleting = ::CreateFileW(path_.c_str(), DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                                        kShareAll, nullptr, OPEN_EXISTING, kAsItself, nullptr);
  if (deleting == INVALID_HANDLE_VALUE) {
    error = ::GetLastError();
    return INVALID_HANDLE_VALUE;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(deleting, &info) || IdentityOf(info) != IdentityOf(*held) ||
      !HoldsEntryItself(held->dwFileAttributes, info.dwFileAttributes)) {
    ::CloseHandle(deleting);
    // Another entry has its name now: this one is not there under it.
    error = ERROR_FILE_NOT_FOUND;
    return INVALID_HANDLE_VALUE;
  }
  return deleting;
}

bool EntryHandle::Delete() {
  DWORD error = ERROR_SUCCESS;
  const HANDLE deleting = OpenForDeleting(error);
  if (deleting == INVALID_HANDLE_VALUE) return false;
  // Its one member is named through a macro of <windows.h> (DeleteFile).
  FILE_DISPOSITION_INFO disposition{TRUE};
  const bool marked = ::SetFileInformationByHandle(deleting, FileDispositionInfo, &disposition,
                                                   sizeof disposition) != 0;
  ::CloseHandle(deleting);
  if (!marked) return false;
  // The entry goes when the last handle to it is closed.
  Close();
  return true;
}

bool EntryHandle::MoveInto(HANDLE folder, std::wstring_view name, const std::string& path,
                           DWORD& error) {
  const HANDLE moving = OpenForDeleting(error);
  if (moving == INVALID_HANDLE_VALUE) return false;
  // The new name is resolved in the folder held, not by a path. Through
  // SetFileInformationByHandle(FileRenameInfo) that is not to be had
  // everywhere: Wine's turns the name into a path from the current folder
  // before the call below and refuses it beside a RootDirectory
  // (ERROR_INVALID_PARAMETER). The system call it stands on takes the name
  // relative to RootDirectory as documented for FILE_RENAME_INFORMATION, on
  // Windows and under Wine alike (which finds the folder by the path its
  // handle was opened by: the caller checks that path still names it). The
  // two structures have the same layout.
  std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = FALSE;
  rename->RootDirectory = folder;
  rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
  std::copy(name.begin(), name.end(), rename->FileName);
  IO_STATUS_BLOCK status{};
  const NTSTATUS result = ::NtSetInformationFile(
      moving, &status, rename, static_cast<ULONG>(buffer.size()), FileRenameInformation);
  if (result < 0) {
    ::CloseHandle(moving);
    error = ::RtlNtStatusToDosError(result);
    return false;
  }
  path_ = WidePath(path);
  // Wine keeps the name each handle was opened by: the one held from before
  // the move tells no volume any more (serial number 0), and so would fail
  // every later check of identity. It is opened anew at the new name and
  // kept only when it is the entry moved; else the old one stays.
  BY_HANDLE_FILE_INFORMATION moved{};
  const HANDLE fresh = ::CreateFileW(path_.c_str(), kAttributeAccess, kShareAll, nullptr,
                                     OPEN_EXISTING, kAsItself, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  if (fresh != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(moving, &moved) &&
      ::GetFileInformationByHandle(fresh, &info) && IdentityOf(info) == IdentityOf(moved) &&
      HoldsEntryItself(moved.dwFileAttributes, info.dwFileAttributes)) {
    Close();
    handle_ = fresh;
  } else if (fresh != INVALID_HANDLE_VALUE) {
    ::CloseHandle(fresh);
  }
  ::CloseHandle(moving);
  return true;
}

void EntryHandle::Close() {
  if (Valid()) ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
}

}  // namespace tarnwick::win32
