// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real directory trees in the Windows temp folder, made and inspected with
// the Win32 API directly, for the tests of the Win32 backend.

#include <cstdint>
#include <string>

#include "platform/win32/windows_api.h"
#include "support/temp_tree.h"

namespace tarnwick::testing {

// A temp tree (support/temp_tree.h, made with the Win32 API on Windows) with
// the attribute calls of the system itself.
class WinTree : public TempTree {
 public:
  // SetFileAttributesW; throws when the system refuses.
  void SetAttributes(const std::string& relative, DWORD attrs);
  // GetFileAttributesW.
  DWORD Attributes(const std::string& relative) const;
};

// An open handle, closed when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (Valid()) ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Opens `path` for reading and allows no sharing: nobody else can open it meanwhile.
Handle HoldExclusively(const std::string& path);

// How MakeFolderLink made its link.
enum class FolderLink { kNone, kWindows, kUnix };

// A symbolic link at `link` (an ASCII path, spaces allowed) to the folder `target`:
// CreateSymbolicLinkW where the system keeps such links. Wine keeps none (its
// CreateSymbolicLinkW succeeds and makes nothing) but lists a Unix symbolic
// link as a reparse point: there, one made by ln.
FolderLink MakeFolderLink(const std::string& link, const std::string& target);

// Removes a link that MakeFolderLink made, as itself.
void RemoveFolderLink(const std::string& link, FolderLink kind);

}  // namespace tarnwick::testing
