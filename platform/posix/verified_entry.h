// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An entry found once by its name inside an open directory and held by a
// handle on its inode: every change goes to that very inode or to the name
// in that directory, and never through a symbolic link.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/result_row.h"
#include "unique_fd.h"

namespace tarnwick::posix {

class VerifiedEntry {
 public:
  // dirfd/name opened O_PATH | O_NOFOLLOW (a link is held as itself). nullopt,
  // errno set, when it is not there. `dirfd` must outlive the entry.
  static std::optional<VerifiedEntry> Open(int dirfd, std::string name);
  // The same for an entry already open (a directory opened for listing):
  // nullopt unless dirfd/name still names the inode `handle` holds.
  static std::optional<VerifiedEntry> Adopt(int dirfd, std::string name, UniqueFd handle);

  int Parent() const { return parent_; }
  const std::string& Name() const { return name_; }
  const FileIdentity& Identity() const { return identity_; }
  mode_t Type() const { return type_; }
  bool IsLink() const { return type_ == S_IFLNK; }
  bool IsDirectory() const { return type_ == S_IFDIR; }
  // The mount the inode is reached through; nullopt where the kernel does not tell.
  const std::optional<std::uint64_t>& MountId() const { return mountId_; }

  // True while dirfd/name still names this inode.
  bool StillNamed() const;
  // The permission bits now; nullopt when they cannot be read.
  std::optional<mode_t> Permissions() const;
  // The permission bits as the entry was found (read with its identity).
  mode_t PermissionsAsFound() const { return permissionsAsFound_; }
  // The permission bits as found, with this entry's own changes since: what
  // they are unless someone else changed them meanwhile.
  mode_t PermissionsKnown() const { return permissionsKnown_; }
  // chmod of this inode (fchmodat2 with AT_SYMLINK_NOFOLLOW). Refused for a
  // link, and on kernels without fchmodat2 (ENOSYS): nothing follows a link.
  bool ChangePermissions(mode_t permissions) const;
  // Extended attributes of this inode; like getxattr/setxattr (-1, errno set).
  ssize_t GetXattr(const char* attribute, void* value, std::size_t size) const;
  int SetXattr(const char* attribute, const void* value, std::size_t size) const;
  // removexattr of this inode; refused for a link (-1, errno set).
  int RemoveXattr(const char* attribute) const;
  // This inode opened O_RDONLY for ioctls (never through a link, identity
  // checked); invalid on failure.
  UniqueFd OpenReadable() const;
  // A handle of this inode open for reading: the one the entry keeps (a file
  // or folder, opened on first use from the handle it holds, never anew by
  // name), else one opened into `owned` by OpenReadable; -1 on failure.
  int Readable(UniqueFd& owned) const;
  // What tells this inode from a later one given its number: its generation
  // (FS_IOC_GETVERSION, of a file or folder) and birth time where the volume keeps them, else its
  // change time, as text; nullopt for a link and when nothing can be read.
  std::optional<std::string> ReuseStamp() const;
  // unlinkat(dirfd, name, flags) while the name still names this inode; a
  // link swapped in meanwhile is at worst removed as itself.
  bool Unlink(int flags) const;

 private:
  VerifiedEntry(int parent, std::string name, UniqueFd handle)
      : parent_(parent), name_(std::move(name)), handle_(std::move(handle)) {}
  bool Describe();
  // The handle kept for reading; -1 where there is none (not a file or
  // folder, or it cannot be opened for reading).
  int KeptReadable() const;

  int parent_ = -1;
  std::string name_;
  UniqueFd handle_;
  FileIdentity identity_;
  mode_t type_ = 0;
  std::optional<std::uint64_t> mountId_;
  mode_t permissionsAsFound_ = 0;
  mutable mode_t permissionsKnown_ = 0;
  // The birth time, read with the identity: it never changes for an inode.
  std::optional<struct statx_timestamp> birth_;
  // Opened on first use, so that an entry that needs none costs no open.
  mutable UniqueFd readable_;
  mutable bool readableTried_ = false;
};

}  // namespace tarnwick::posix
