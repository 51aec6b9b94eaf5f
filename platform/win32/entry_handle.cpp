// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_handle.h"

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

std::string EntryHandle::NameOnVolume() const {
  if (!Valid()) return {};
  // Room for the longest name there is (GetFinalPathNameByHandleW would do
  // as well, but Wine refuses it for names beyond MAX_PATH).
  std::vector<char> buffer(sizeof(FILE_NAME_INFO) + 32768 * sizeof(wchar_t));
  auto* info = reinterpret_cast<FILE_NAME_INFO*>(buffer.data());
  if (!::GetFileInformationByHandleEx(handle_, FileNameInfo, info,
                                      static_cast<DWORD>(buffer.size()))) {
    return {};
  }
  return Utf8Text(std::wstring_view(info->FileName, info->FileNameLength / sizeof(wchar_t)));
}

bool EntryHandle::SetAttributes(DWORD attrs) {
  if (!Valid()) return false;
  FILE_BASIC_INFO info{};  // times of zero stay as they are
  info.FileAttributes = attrs & kSettableBits;
  // Zero would mean "leave the attributes": NORMAL is the word with no bit set.
  if (info.FileAttributes == 0) info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  return ::SetFileInformationByHandle(handle_, FileBasicInfo, &info, sizeof info) != 0;
}

bool EntryHandle::Delete() {
  const auto held = Information();
  if (!held) return false;
  // Delete access is asked for only now, by the path, and used only when the
  // path still names this very entry. Held from the start, it would keep a
  // directory from being listed while it is emptied; and ReOpenFile is no
  // help, since Wine's opens the path anew, whatever it names by then.
  const HANDLE deleting = ::CreateFileW(path_.c_str(), DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                                        kShareAll, nullptr, OPEN_EXISTING, kAsItself, nullptr);
  if (deleting == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  bool marked = ::GetFileInformationByHandle(deleting, &info) &&
                IdentityOf(info) == IdentityOf(*held) &&
                HoldsEntryItself(held->dwFileAttributes, info.dwFileAttributes);
  if (marked) {
    // Its one member is named through a macro of <windows.h> (DeleteFile).
    FILE_DISPOSITION_INFO disposition{TRUE};
    marked = ::SetFileInformationByHandle(deleting, FileDispositionInfo, &disposition,
                                          sizeof disposition) != 0;
  }
  ::CloseHandle(deleting);
  if (!marked) return false;
  // The entry goes when the last handle to it is closed.
  Close();
  return true;
}

void EntryHandle::Close() {
  if (Valid()) ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
}

}  // namespace tarnwick::win32
