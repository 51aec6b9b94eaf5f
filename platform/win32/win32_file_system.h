// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file-system services on Windows: the wide file API (paths UTF-8 inside,
// see wide_text.h), with the attribute mask of a listing applied to what
// FindFirstFileW and FindNextFileW deliver.

#include <memory>
#include <optional>
#include <string>

#include "core/file_system.h"

namespace tarnwick::win32 {

class Win32FileSystem final : public FileSystem {
 public:
  char PathDelimiter() const override { return '\\'; }
  // Every listing keeps its own find handle and folder path, and opens its
  // folders by path: nothing is shared between two listings.
  bool CanListInParallel() const override { return true; }
  // FindFirstFileW on folder + "\*.*"; "." and ".." come like any other entry.
  using FileSystem::ListFolder;
  std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask,
                                               SystemError& why) override;
  Attributes ReadAttributes(const std::string& path) override;  // GetFileAttributesW
  // FindFirstFileW on the entry's own path.
  std::optional<EntryDetails> FindEntry(const std::string& path) override;
  // CreateFileW for reading with no sharing, then the end position; -1 when
  // it cannot be opened, also while another handle holds it.
  std::int64_t FileSizeByName(const std::string& path) override;
  bool ForceDirectories(const std::string& path) override;  // CreateDirectoryW, outermost first
  // The entry held by one handle for the whole action (see action_entry.h).
  std::unique_ptr<ActionEntry> OpenForAction(const std::string& path,
                                             const FileIdentity& expected) override;
  // The folder held by one handle for moving entries into it (see action_folder.h).
  std::unique_ptr<ActionFolder> OpenFolderForAction(const std::string& path,
                                                    SystemError& why) override;
};

}  // namespace tarnwick::win32
