// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_move.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "attribute_write.h"
#include "error_text.h"
#include "posix_listing.h"

namespace tarnwick::posix {

namespace {

SystemError ErrorOf(int error) { return {error, SystemErrorText(error)}; }

FileIdentity IdentityOfFd(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {};
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true};
}

// renameat2 with RENAME_NOREPLACE; where the volume cannot do that (EINVAL,
// as some FUSE volumes answer), a rename to a name seen free a moment before.
int RenameWithoutReplacing(int fromDir, const char* from, int toDir, const char* to) {
  if (::renameat2(fromDir, from, toDir, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat st {};
  if (::fstatat(toDir, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  return ::renameat(fromDir, from, toDir, to);
}

// Sets the permission bits of a regular file, through its handle: fchmodat2
// where the kernel has it, else fchmod on the file opened as itself.
bool SetFilePermissions(const VerifiedEntry& entry, mode_t permissions) {
  if (entry.ChangePermissions(permissions)) return true;
  if (errno != ENOSYS) return false;
  const UniqueFd fd = entry.OpenReadable();
  return fd.Valid() && ::fchmod(fd.Get(), permissions) == 0;
}

}  // namespace

std::unique_ptr<PosixActionFolder> PosixActionFolder::Hold(UniqueFd fd, SystemError& why) {
  const FileIdentity identity = IdentityOfFd(fd.Get());
  if (!identity.known) {
    why = ErrorOf(errno);
    return nullptr;
  }
  const auto mountId = MountIdOf(fd.Get());
  return std::unique_ptr<PosixActionFolder>(
      new PosixActionFolder(std::move(fd), identity, mountId));
}

MadeFolder PosixActionFolder::MakeFolder(std::string_view name, bool hidden, bool existing) {
  MadeFolder result;
  const std::string own(name);
  if (::mkdirat(fd_.Get(), own.c_str(), 0777) == 0) {
    result.made = true;
  } else if (errno != EEXIST) {
    result.why = ErrorOf(errno);
    return result;
  } else if (!existing) {
    result.taken = true;
    return result;
  }
  UniqueFd child(::openat(fd_.Get(), own.c_str(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!child.Valid()) {
    // A file or a link of that name is no folder to hold.
    result.taken = !result.made && (errno == ENOTDIR || errno == ELOOP);
    result.why = ErrorOf(errno);
    return result;
  }
  // A volume mounted there is not this one.
  if (MountIdOf(child.Get()) != mountId_) {
    result.taken = true;
    result.why = ErrorOf(EXDEV);
    return result;
  }
  if (hidden && result.made) {
    // Where the volume keeps no hidden bit the folder stays plain: nothing is lost.
    if (const auto entry = VerifiedEntry::Open(fd_.Get(), own)) {
      const StoreKind store = DetectStore(fd_.Get());
      if (const auto found = ReadFoundState(store, *entry)) {
        WriteChangedAttributes(*entry, *found, found->attributes | kAttrHidden);
      }
    }
  }
  result.folder = Hold(std::move(child), result.why);
  return result;
}

bool MoveHeldEntry(UniqueFd& parent, VerifiedEntry& entry, const PosixActionFolder& folder,
                   const std::string& name, SystemError& why) {
  UniqueFd newParent(::fcntl(folder.Fd(), F_DUPFD_CLOEXEC, 0));
  if (!newParent.Valid()) {
    why = ErrorOf(errno);
    return false;
  }
  if (!entry.StillNamed()) {
    why = ErrorOf(errno);
    return false;
  }
  if (RenameWithoutReplacing(parent.Get(), entry.Name().c_str(), newParent.Get(), name.c_str()) !=
      0) {
    why = ErrorOf(errno);
    return false;
  }
  // Whatever took the name between the check and the rename went instead: it goes back.
  auto moved = VerifiedEntry::Open(newParent.Get(), name);
  if (!moved || moved->Identity() != entry.Identity()) {
    RenameWithoutReplacing(newParent.Get(), name.c_str(), parent.Get(), entry.Name().c_str());
    why = ErrorOf(ESTALE);
    return false;
  }
  parent = std::move(newParent);
  entry = std::move(*moved);
  return true;
}

bool ClearExecuteBits(const VerifiedEntry& entry, StoreKind store) {
  if (entry.Type() != S_IFREG) return true;
  if (store != StoreKind::kDosAttribXattr) {
    // vfat refuses the change (EPERM), cifs and ntfs3 take it and keep
    // nothing: there the name's new ending is what keeps a desktop off it.
    if (const auto now = entry.Permissions(); now && (*now & 0111) != 0) {
      SetFilePermissions(entry, *now & ~mode_t{0111});
    }
    return true;
  }
  const auto now = entry.Permissions();
  if (!now) return false;
  if ((*now & 0111) == 0) return true;
  return SetFilePermissions(entry, *now & ~mode_t{0111});
}

bool RestoreExecuteBits(const VerifiedEntry& entry, mode_t permissions) {
  if (entry.Type() != S_IFREG) return true;
  const auto now = entry.Permissions();
  if (!now) return false;
  const mode_t wanted = (*now & ~mode_t{0111}) | (permissions & 0111);
  if (*now == wanted) return true;
  if (SetFilePermissions(entry, wanted)) return true;
  const auto after = entry.Permissions();
  return after && *after == wanted;
}

}  // namespace tarnwick::posix
