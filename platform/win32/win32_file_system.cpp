// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32_file_system.h"

#include <cstring>
#include <string_view>

#include "action_entry.h"
#include "action_folder.h"
#include "system_error_text.h"
#include "wide_text.h"
#include "windows_api.h"

namespace tarnwick::win32 {

namespace {

FileTime ToFileTime(const FILETIME& t) {
  return (static_cast<FileTime>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

bool IsReparsePoint(DWORD attrs) { return (attrs & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// A directory of its own: a junction, a directory link or a mounted volume
// carries the directory bit too, but names something elsewhere.
bool IsRealDirectory(DWORD attrs) {
  return (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0 && !IsReparsePoint(attrs);
}

std::string ChildPath(const std::string& folder, std::string_view name) {
  std::string child = folder;
  child += '\\';
  child += name;
  return child;
}

struct IdentityLookup {
  FileIdentity identity;  // not known when the entry could not be opened
  bool gone = false;      // the entry is not there any more
};

// Volume serial number and file index of the entry itself (a link is not
// followed). It is opened without data access, which no sharing mode of
// another handle refuses.
IdentityLookup IdentityOf(const std::string& path) {
  const HANDLE handle = ::CreateFileW(
      WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    return {{}, error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND};
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL ok = ::GetFileInformationByHandle(handle, &info);
  ::CloseHandle(handle);
  if (!ok) return {};
  const std::uint64_t index =
      (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return {{info.dwVolumeSerialNumber, index, true}, false};
}

// What a find step delivered about the entry at `path`, with its identity;
// nullopt when the entry has vanished since.
std::optional<EntryDetails> DetailsOf(const WIN32_FIND_DATAW& data, const std::string& path) {
  const IdentityLookup lookup = IdentityOf(path);
  if (lookup.gone) return std::nullopt;
  EntryDetails details;
  if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    details.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
  details.creationTime = ToFileTime(data.ftCreationTime);
  details.lastWriteTime = ToFileTime(data.ftLastWriteTime);
  details.identity = lookup.identity;
  return details;
}

// One FindFirstFileW / FindNextFileW enumeration, names handed out as UTF-8. The system delivers
// every entry; the mask is applied here.
class Win32Listing final : public DirectoryListing {
 public:
  // An enumeration of `folder` whose FindFirstFileW delivered `first`; an
  // invalid handle is a folder with no entry at all.
  Win32Listing(std::string folder, HANDLE handle, const WIN32_FIND_DATAW& first, EnumMask mask)
      : folder_(std::move(folder)),
        handle_(handle),
        data_(first),
        mask_(mask),
        pendingFirst_(handle != INVALID_HANDLE_VALUE) {}
  ~Win32Listing() override {
    if (handle_ != INVALID_HANDLE_VALUE) ::FindClose(handle_);
  }
  Win32Listing(const Win32Listing&) = delete;
  Win32Listing& operator=(const Win32Listing&) = delete;

  bool Next(ListedEntry& entry) override {
    outcome_ = ReadOutcome::kAbsent;
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    for (;;) {
      if (pendingFirst_) {
        pendingFirst_ = false;
      } else if (!::FindNextFileW(handle_, &data_)) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_NO_MORE_FILES) Refused(ReadOutcome::kFailed, error);
        return false;
      }
      if (!MaskAdmits(mask_, data_.dwFileAttributes)) continue;
      name_ = Utf8Text(data_.cFileName);
      entry.name = name_;
      entry.isDirectory = IsRealDirectory(data_.dwFileAttributes);
      outcome_ = ReadOutcome::kFound;
      return true;
    }
  }

  // The find step delivered them with the name: they are always there.
  Attributes EntryAttributes() override {
    outcome_ = ReadOutcome::kFound;
    return data_.dwFileAttributes;
  }

  std::optional<EntryDetails> EntryDetailsNow() override {
    return DetailsOf(data_, ChildPath(folder_, name_));
  }

  // A reparse point is never entered: it leads to another place or volume.
  std::unique_ptr<DirectoryListing> OpenEntry(EnumMask mask) override {
    if (!IsRealDirectory(data_.dwFileAttributes)) return Refused(ReadOutcome::kAbsent, 0);
    SystemError why;
    auto child = Win32FileSystem().ListFolder(ChildPath(folder_, name_), mask, why);
    if (child) {
      outcome_ = ReadOutcome::kFound;
    } else {
      const bool gone = why.code == ERROR_PATH_NOT_FOUND || why.code == ERROR_FILE_NOT_FOUND;
      Refused(gone ? ReadOutcome::kGone : ReadOutcome::kFailed, static_cast<DWORD>(why.code));
    }
    return child;
  }

  ReadOutcome LastOutcome() const override { return outcome_; }
  SystemError LastError() const override {
    if (outcome_ != ReadOutcome::kFailed) return {};
    return {static_cast<int>(error_), SystemErrorText(error_)};
  }

 private:
  std::string folder_;
  HANDLE handle_;
  WIN32_FIND_DATAW data_;
  std::string name_;  // the current entry's name in UTF-8
  EnumMask mask_;
  bool pendingFirst_;
  ReadOutcome outcome_ = ReadOutcome::kFound;
  DWORD error_ = ERROR_SUCCESS;  // of the last kFailed outcome

  std::unique_ptr<DirectoryListing> Refused(ReadOutcome outcome, DWORD error) {
    outcome_ = outcome;
    error_ = error;
    return nullptr;
  }
};

bool IsDelimiter(char c) { return c == '\\' || c == '/'; }

// Length of the part of `path` that names a root and cannot be created:
// "C:\", "\\server\share\", "\\?\C:\", a leading "\"; 0 for a relative path.
std::size_t RootLength(const std::string& path) {
  std::size_t at = 0;
  if (path.rfind("\\\\?\\", 0) == 0) at = 4;
  if (path.size() >= at + 2 && path[at + 1] == ':') {
    at += 2;
    return at < path.size() && IsDelimiter(path[at]) ? at + 1 : at;
  }
  if (at == 0 && path.size() >= 2 && IsDelimiter(path[0]) && IsDelimiter(path[1])) {
    // \\server\share\ : two components after the leading pair.
    at = 2;
    for (int component = 0; component < 2 && at < path.size(); ++component) {
      while (at < path.size() && !IsDelimiter(path[at])) ++at;
      if (at < path.size()) ++at;
    }
    return at;
  }
  return at < path.size() && IsDelimiter(path[at]) ? at + 1 : at;
}

}  // namespace

std::unique_ptr<DirectoryListing> Win32FileSystem::ListFolder(const std::string& folder,
                                                              EnumMask mask, SystemError& why) {
  why = {};
  WIN32_FIND_DATAW first{};
  const HANDLE handle = ::FindFirstFileW(WidePath(ChildPath(folder, "*.*")).c_str(), &first);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    // Nothing found in a folder that is there (a drive root has no "." and
    // ".."): an empty listing, not a failure.
    if (error != ERROR_FILE_NOT_FOUND) {
      why = {static_cast<int>(error), SystemErrorText(error)};
      return nullptr;
    }
  }
  return std::make_unique<Win32Listing>(folder, handle, first, mask);
}

Attributes Win32FileSystem::ReadAttributes(const std::string& path) {
  return ::GetFileAttributesW(WidePath(path).c_str());
}

std::optional<EntryDetails> Win32FileSystem::FindEntry(const std::string& path) {
  // A wildcard in the last component would make this a search that delivers
  // some other entry.
  const std::size_t nameStart = path.find_last_of("\\/:") + 1;
  if (path.find_first_of("*?", nameStart) != std::string::npos) return std::nullopt;
  WIN32_FIND_DATAW data{};
  const HANDLE handle = ::FindFirstFileW(WidePath(path).c_str(), &data);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  ::FindClose(handle);
  return DetailsOf(data, path);
}

std::int64_t Win32FileSystem::FileSizeByName(const std::string& path) {
  const HANDLE handle = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  LONG high = 0;
  ::SetLastError(NO_ERROR);
  const DWORD low = ::SetFilePointer(handle, 0, &high, FILE_END);
  const bool failed = low == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR;
  ::CloseHandle(handle);
  if (failed) return -1;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<DWORD>(high)) << 32) |
                                   low);
}

std::unique_ptr<ActionEntry> Win32FileSystem::OpenForAction(const std::string& path,
                                                            const FileIdentity& expected) {
  return OpenActionEntry(path, expected);
}

std::unique_ptr<ActionFolder> Win32FileSystem::OpenFolderForAction(const std::string& path,
                                                                   SystemError& why) {
  return OpenActionFolder(path, why);
}

bool Win32FileSystem::ForceDirectories(const std::string& path) {
  std::string folder = path;
  const std::size_t root = RootLength(folder);
  while (folder.size() > root && IsDelimiter(folder.back())) folder.pop_back();
  for (std::size_t at = root; at <= folder.size(); ++at) {
    if (at > root && (at == folder.size() || IsDelimiter(folder[at])) &&
        !IsDelimiter(folder[at - 1])) {
      // An existing folder answers ERROR_ALREADY_EXISTS; what counts is the end.
      ::CreateDirectoryW(WidePath(folder.substr(0, at)).c_str(), nullptr);
    }
  }
  const DWORD attrs = ::GetFileAttributesW(WidePath(folder).c_str());
  return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace tarnwick::win32
