// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real directory trees in the Windows temp folder, made and inspected with
// the Win32 API directly, for the tests of the Win32 backend.

#include <cstdint>
#include <string>

#include "platform/win32/windows_api.h"

namespace tarnwick::testing {

class WinTree {
 public:
  // Paths and names are UTF-8, as in the backend.
  // A fresh empty folder under GetTempPathW; removed with everything below it.
  WinTree();
  ~WinTree();
  WinTree(const WinTree&) = delete;
  WinTree& operator=(const WinTree&) = delete;

  const std::string& Root() const { return root_; }
  // Root + "\" + relative ('/' in `relative` becomes '\').
  std::string Path(const std::string& relative) const;

  // A file holding `content`, with any missing folders above it.
  void File(const std::string& relative, const std::string& content = "");
  void Dir(const std::string& relative);
  // SetFileAttributesW; throws when the system refuses.
  void SetAttributes(const std::string& relative, DWORD attrs);
  // GetFileAttributesW.
  DWORD Attributes(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Sets the last-write time to a time given in local calendar fields.
  void SetLocalWriteTime(const std::string& relative, const SYSTEMTIME& local);

 private:
  std::string root_;
};

// Removes a tree of any depth, clearing the attributes that would stop it.
void RemoveWinTree(const std::string& path);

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

// A symbolic link at `link` (an ASCII path) to the folder `target`:
// CreateSymbolicLinkW where the system keeps such links. Wine keeps none (its
// CreateSymbolicLinkW succeeds and makes nothing) but lists a Unix symbolic
// link as a reparse point: there, one made by ln.
FolderLink MakeFolderLink(const std::string& link, const std::string& target);

// Removes a link that MakeFolderLink made, as itself.
void RemoveFolderLink(const std::string& link, FolderLink kind);

}  // namespace tarnwick::testing
