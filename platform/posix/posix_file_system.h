// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file-system services on Linux: attributes where each volume keeps them,
// listings read with getdents64 and every entry reached relative to its parent.

#include <memory>
#include <optional>
#include <string>

#include "core/file_system.h"

namespace tarnwick::posix {
class ActionFolders;
}

namespace tarnwick::posix {

class PosixFileSystem final : public FileSystem {
 public:
  PosixFileSystem();
  ~PosixFileSystem() override;
  char PathDelimiter() const override { return '/'; }
  using FileSystem::ListFolder;
  std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask,
                                               SystemError& why) override;
  // Every listing reads through its own handles; those opened on their own share nothing.
  bool CanListInParallel() const override { return true; }
  Attributes ReadAttributes(const std::string& path) override;
  std::optional<EntryDetails> FindEntry(const std::string& path) override;
  std::int64_t FileSizeByName(const std::string& path) override;
  bool ForceDirectories(const std::string& path) override;
  // Joined to the working folder as the system names it (no link in it).
  std::string AbsolutePath(const std::string& path) override;
  std::string ResolvedFolder(const std::string& folder) override;
  // The parent opened without following a link at any component, the entry by
  // name as itself (O_PATH | O_NOFOLLOW), its identity checked. For an entry
  // of known identity the parent comes from the folders held for the entries
  // still held (HeldFolderChain), each checked to be what its name names.
  std::unique_ptr<ActionEntry> OpenForAction(const std::string& path,
                                             const FileIdentity& expected) override;
  // The folder opened as itself, no component of its path a link.
  std::unique_ptr<ActionFolder> OpenFolderForAction(const std::string& path,
                                                    SystemError& why) override;

 private:
  // The folders of the entries held for actions, reused by the next action.
  std::shared_ptr<ActionFolders> folders_;
};

// Lets the process hold as many open directories as the system allows, so
// that deep trees can be walked one handle per level.
void RaiseOpenFileLimit();

}  // namespace tarnwick::posix
