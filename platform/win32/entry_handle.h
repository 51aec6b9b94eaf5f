// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One file, directory or link opened as itself (a link is never followed),
// so that its attributes are written and it is deleted through the handle:
// what the path names afterwards cannot be touched by mistake.

#include <optional>
#include <string>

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
  // ReOpenFile for delete access, SetFileInformationByHandle(FileDispositionInfo),
  // then closes the handle:
  // the entry itself (a link as the link) is removed. Refused for a read-only
  // file and a directory that is not empty, as DeleteFile and RemoveDirectory
  // do; the handle stays open then.
  bool Delete();
  void Close();

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  DWORD openError_ = ERROR_SUCCESS;
};

}  // namespace tarnwick::win32
