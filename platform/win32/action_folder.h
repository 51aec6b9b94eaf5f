// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder held by one handle for moving entries into it (a Restore's
// quarantine, and the folders its undo moves entries back to): opened as
// itself, never a junction, link or mounted volume, and the folders made
// inside it are made through that handle, not by a path.

#include <memory>
#include <string>

#include "core/file_system.h"
#include "windows_api.h"

namespace tarnwick::win32 {

class Win32ActionFolder final : public ActionFolder {
 public:
  ~Win32ActionFolder() override;
  Win32ActionFolder(const Win32ActionFolder&) = delete;
  Win32ActionFolder& operator=(const Win32ActionFolder&) = delete;

  FileIdentity Identity() const override { return identity_; }
  // NtCreateFile of `name` relative to the folder's handle (the Win32 calls
  // take paths only). A folder already there is held only when it lies in
  // this one on the same volume and is no reparse point.
  MadeFolder MakeFolder(std::string_view name, bool hidden, bool existing) override;

  HANDLE Handle() const { return handle_; }
  DWORD VolumeSerial() const { return static_cast<DWORD>(identity_.device); }
  // The path it was opened by, with `name` appended.
  std::string PathOf(std::string_view name) const;
  // True when the path it was opened by still names this folder, as itself.
  // Wine resolves a name relative to a handle by the path the handle was
  // opened by: a folder moved away, and a link put in its place, would
  // receive what is meant for the folder held. Windows goes by the handle,
  // but there too the path recorded for the undo must hold. False, `why`
  // set, otherwise.
  bool StillAtItsPath(SystemError& why) const;

 private:
  friend std::unique_ptr<ActionFolder> OpenActionFolder(const std::string& path, SystemError& why);
  Win32ActionFolder(HANDLE handle, std::string path, FileIdentity identity)
      : handle_(handle), path_(std::move(path)), identity_(identity) {}

  HANDLE handle_;
  std::string path_;
  FileIdentity identity_;
};

// Opens the folder `path` as itself with FILE_FLAG_OPEN_REPARSE_POINT |
// FILE_FLAG_BACKUP_SEMANTICS; nullptr, `why` set, when it cannot be opened,
// is no directory, or is a reparse point (a junction, a directory link, a
// mounted volume, or what Wine opens through a Unix link).
std::unique_ptr<ActionFolder> OpenActionFolder(const std::string& path, SystemError& why);

}  // namespace tarnwick::win32
