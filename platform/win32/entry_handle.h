// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One file, directory or link opened as itself (a link is never followed),
// so that its attributes are written and it is deleted through the handle:
// what the path names afterwards cannot be touched by mistake.

#include <optional>
#include <string>
#include <string_view>

#include "core/result_row.h"
#include "windows_api.h"

namespace tarnwick::win32 {

class EntryHandle {
 public:
  // Opens `path` with FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS
  // for attribute reads and writes; not Valid() when it cannot be opened.
  explicit EntryHandle(const std::string& path);
  ~EntryHandle() { Close(); }
  EntryHandle(const EntryHandle&) = delete;
  EntryHandle& operator=(const EntryHandle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // The error of the failed open.
  DWORD OpenError() const { return openError_; }
  // GetFileInformationByHandle; nullopt on failure.
  std::optional<BY_HANDLE_FILE_INFORMATION> Information() const;
  // Volume serial number and file index, as the scan records them.
  static FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info);
  // The opened entry's own name within its volume, as the system keeps it
  // ("\\folder\\name", UTF-8): where it really lies, whatever path led to
  // it. Empty on failure.
  std::string NameOnVolume() const;
  // SetFileInformationByHandle(FileBasicInfo): the attribute word becomes
  // `attrs` (the bits the system lets one set), times untouched.
  bool SetAttributes(DWORD attrs);
  // SetFileInformationByHandle(FileDispositionInfo) on a handle with delete
  // access to the same entry, then closes this one: the entry itself (a link
  // as the link) is removed. Refused when the path no longer names this
  // entry, for a read-only file and for a directory that is not empty, as
  // DeleteFile and RemoveDirectory do; the handle stays open then.
  bool Delete();
  // Renames the entry into the folder open as `folder` as `name`, never over
  // an entry there, through a handle with delete access to the same entry
  // (as Delete gets one); `path` is where it then lies, for what is done
  // later by path. False, `error` the system's code, when it stayed.
  bool MoveInto(HANDLE folder, std::wstring_view name, const std::string& path, DWORD& error);
  void Close();

 private:
  // A handle with delete access to the entry the path names, when that is
  // still the entry held; INVALID_HANDLE_VALUE, `error` set, otherwise.
  HANDLE OpenForDeleting(DWORD& error) const;

  std::wstring path_;  // as given to CreateFileW
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  DWORD openError_ = ERROR_SUCCESS;
};

// The name within its volume of the entry `handle` holds ("\\folder\\name";
// "\\" for the root); empty on failure.
std::wstring NameOnVolumeOf(HANDLE handle);

// True when a handle whose entry has the attributes `held` holds the very
// entry that a listing or GetFileAttributesW described as `named`: both agree
// on whether it is a reparse point. Wine lists a Unix symbolic link as a
// reparse point but opens what it points to, FILE_FLAG_OPEN_REPARSE_POINT or
// not; such a handle must change nothing.
inline bool HoldsEntryItself(DWORD named, DWORD held) {
  return ((named ^ held) & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

}  // namespace tarnwick::win32
