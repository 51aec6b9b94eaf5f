// SPDX-License-Identifier: GPL-3.0-or-later
#include "verified_entry.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "xattr_at.h"

namespace tarnwick::posix {

namespace {

// fchmodat2 arrived with Linux 6.6; glibc 2.36 has no wrapper. The number is
// shared by all architectures.
constexpr long kSysFchmodat2 = 452;

constexpr unsigned kIdentityFields = STATX_TYPE | STATX_MODE | STATX_INO | STATX_MNT_ID;

std::optional<struct statx> StatxOf(int dirfd, const char* name, int flags,
                                    unsigned wanted = kIdentityFields) {
  struct statx sx {};
  if (::statx(dirfd, name, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, wanted, &sx) != 0) {
    return std::nullopt;
  }
  return sx;
}

FileIdentity IdentityOf(const struct statx& sx) {
  return {makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino, true};
}

// /proc/self/fd/N of an O_PATH handle reaches its very inode: the kernel
// jumps to the inode the handle holds, no path is resolved again. That is the
// way to the inode's xattrs, which the *xattrat calls refuse on O_PATH handles.
bool ProcPath(int fd, char (&buffer)[40]) {
  return std::snprintf(buffer, sizeof buffer, "/proc/self/fd/%d", fd) > 0;
}

std::atomic<bool> haveProc{true};

bool ProcMissing(int error) {
  if (error != ENOENT) return false;
  if (::access("/proc/self/fd", F_OK) == 0) return false;
  haveProc.store(false, std::memory_order_relaxed);
  return true;
}

// An xattr call on the inode `handle` holds: through its /proc path, or where
// there is no /proc, by `entry`'s name once the name is seen to hold this
// inode still (a link is never followed either way).
template <typename ByProc, typename ByName>
auto OnTheHeldInode(int handle, const VerifiedEntry& entry, ByProc byProc, ByName byName) {
  using Result = decltype(byName());
  if (haveProc.load(std::memory_order_relaxed)) {
    char path[40];
    if (!ProcPath(handle, path)) return Result{-1};
    const Result r = byProc(path);
    if (r >= 0 || !ProcMissing(errno)) return r;
  }
  if (!entry.StillNamed()) return Result{-1};
  return byName();
}

}  // namespace

std::optional<VerifiedEntry> VerifiedEntry::Open(int dirfd, std::string name) {
  UniqueFd handle(::openat(dirfd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!handle.Valid()) return std::nullopt;
  VerifiedEntry entry(dirfd, std::move(name), std::move(handle));
  if (!entry.Describe()) return std::nullopt;
  return entry;
}

std::optional<VerifiedEntry> VerifiedEntry::Adopt(int dirfd, std::string name, UniqueFd handle) {
  if (!handle.Valid()) return std::nullopt;
  VerifiedEntry entry(dirfd, std::move(name), std::move(handle));
  if (!entry.Describe() || !entry.StillNamed()) return std::nullopt;
  return entry;
}

bool VerifiedEntry::Describe() {
  // One call for all that stays true of the entry while it is held, and its mode as found.
  const auto sx = StatxOf(handle_.Get(), "", AT_EMPTY_PATH, kIdentityFields | STATX_BTIME);
  if (!sx) return false;
  identity_ = IdentityOf(*sx);
  type_ = sx->stx_mode & S_IFMT;
  permissionsAsFound_ = static_cast<mode_t>(sx->stx_mode & 07777);
  permissionsKnown_ = permissionsAsFound_;
  if (sx->stx_mask & STATX_MNT_ID) mountId_ = sx->stx_mnt_id;
  if (sx->stx_mask & STATX_BTIME) birth_ = sx->stx_btime;
  return true;
}

int VerifiedEntry::KeptReadable() const {
  if (readableTried_) return readable_.Get();
  readableTried_ = true;
  // Only a file or a folder is opened for reading: opening a device node or a
  // FIFO can act on it or wait for a writer.
  if (type_ != S_IFREG && type_ != S_IFDIR) return -1;
  if (haveProc.load(std::memory_order_relaxed)) {
    // The /proc link of the held handle leads to its very inode, whatever
    // its name names now: no name is looked up, so no identity to check.
    char path[40];
    if (!ProcPath(handle_.Get(), path)) return -1;
    readable_.Reset(::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (readable_.Valid() || !ProcMissing(errno)) return readable_.Get();
  }
  readable_ = OpenReadable();
  return readable_.Get();
}

int VerifiedEntry::Readable(UniqueFd& owned) const {
  if (const int fd = KeptReadable(); fd >= 0) return fd;
  // Tried again by name: the kept one may have found no descriptor left.
  owned = OpenReadable();
  return owned.Get();
}

bool VerifiedEntry::StillNamed() const {
  const auto sx = StatxOf(parent_, name_.c_str(), 0);
  if (!sx) return false;
  if (IdentityOf(*sx) == identity_) return true;
  errno = ESTALE;
  return false;
}

std::optional<mode_t> VerifiedEntry::Permissions() const {
  const auto sx = StatxOf(handle_.Get(), "", AT_EMPTY_PATH);
  if (!sx) return std::nullopt;
  return static_cast<mode_t>(sx->stx_mode & 07777);
}

bool VerifiedEntry::ChangePermissions(mode_t permissions) const {
  if (IsLink()) {
    errno = ELOOP;
    return false;
  }
  if (::syscall(kSysFchmodat2, handle_.Get(), "", static_cast<unsigned>(permissions),
                AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0) {
    return false;
  }
  permissionsKnown_ = permissions & 07777;
  return true;
}

ssize_t VerifiedEntry::GetXattr(const char* attribute, void* value, std::size_t size) const {
  if (IsLink()) return GetXattrAt(parent_, name_.c_str(), attribute, value, size);
  if (const int fd = KeptReadable(); fd >= 0) return ::fgetxattr(fd, attribute, value, size);
  return OnTheHeldInode(
      handle_.Get(), *this,
      [&](const char* path) { return ::getxattr(path, attribute, value, size); },
      [&] { return GetXattrAt(parent_, name_.c_str(), attribute, value, size); });
}

int VerifiedEntry::SetXattr(const char* attribute, const void* value, std::size_t size) const {
  if (IsLink()) {
    errno = ELOOP;
    return -1;
  }
  if (const int fd = KeptReadable(); fd >= 0) return ::fsetxattr(fd, attribute, value, size, 0);
  return OnTheHeldInode(
      handle_.Get(), *this,
      [&](const char* path) { return ::setxattr(path, attribute, value, size, 0); },
      [&] { return SetXattrAt(parent_, name_.c_str(), attribute, value, size); });
}

int VerifiedEntry::RemoveXattr(const char* attribute) const {
  if (IsLink()) {
    errno = ELOOP;
    return -1;
  }
  if (const int fd = KeptReadable(); fd >= 0) return ::fremovexattr(fd, attribute);
  return OnTheHeldInode(
      handle_.Get(), *this, [&](const char* path) { return ::removexattr(path, attribute); },
      [&] { return RemoveXattrAt(parent_, name_.c_str(), attribute); });
}

UniqueFd VerifiedEntry::OpenReadable() const {
  if (IsLink()) {
    errno = ELOOP;
    return UniqueFd();
  }
  UniqueFd fd(
      ::openat(parent_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid()) return fd;
  const auto sx = StatxOf(fd.Get(), "", AT_EMPTY_PATH);
  if (!sx || IdentityOf(*sx) != identity_) {
    errno = ESTALE;
    return UniqueFd();
  }
  return fd;
}

std::optional<std::string> VerifiedEntry::ReuseStamp() const {
  if (IsLink()) return std::nullopt;
  std::string stamp;
  // Only a file or a folder is opened for the ioctl: opening a device node can act on the device.
  if (type_ == S_IFREG || type_ == S_IFDIR) {
    UniqueFd owned;
    int generation = 0;
    if (const int fd = Readable(owned);
        fd >= 0 && ::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0) {
      stamp.push_back('g');
      stamp += std::to_string(static_cast<unsigned>(generation));
    }
  }
  // Appended piece by piece: a literal + std::string draws GCC 12's false
  // -Wrestrict at -O3 (GCC bug 105651).
  const auto appendTime = [&stamp](char letter, const struct statx_timestamp& t) {
    stamp.push_back(letter);
    stamp += std::to_string(t.tv_sec);
    stamp.push_back('.');
    stamp += std::to_string(t.tv_nsec);
  };
  // The birth time was read with the identity; the change time only where
  // there is neither it nor a generation, and then as it is now.
  if (birth_) {
    if (!stamp.empty()) stamp.push_back('/');
    appendTime('b', *birth_);
  } else if (stamp.empty()) {
    struct statx sx {};
    if (::statx(handle_.Get(), "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_CTIME, &sx) != 0) {
      return std::nullopt;
    }
    // Without either, the change time: an entry changed since is not taken for the one left.
    if (sx.stx_mask & STATX_CTIME) appendTime('c', sx.stx_ctime);
  }
  if (stamp.empty()) return std::nullopt;
  return stamp;
}

bool VerifiedEntry::Unlink(int flags) const {
  return StillNamed() && ::unlinkat(parent_, name_.c_str(), flags) == 0;
}

}  // namespace tarnwick::posix
