// SPDX-License-Identifier: GPL-3.0-or-later
#include "xattr_at.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace tarnwick::posix {

namespace {

// getxattrat, setxattrat and removexattrat arrived with Linux 6.13; the
// numbers are shared by all architectures.
constexpr long kSysSetxattrat = 463;
constexpr long kSysGetxattrat = 464;
constexpr long kSysRemovexattrat = 466;

struct XattrArgs {
  std::uint64_t value;
  std::uint32_t size;
  std::uint32_t flags;
};

std::atomic<bool> haveXattrAt{true};

// Fallback for older kernels: the directory's /proc link reaches it whatever the length of its
// path.
bool ProcPath(int dirfd, const char* name, char (&buffer)[4096]) {
  const int n = std::snprintf(buffer, sizeof buffer, "/proc/self/fd/%d/%s", dirfd, name);
  if (n < 0 || static_cast<size_t>(n) >= sizeof buffer) {
    errno = ENAMETOOLONG;
    return false;
  }
  return true;
}

}  // namespace

ssize_t GetXattrAt(int dirfd, const char* name, const char* attribute, void* value, size_t size) {
  if (haveXattrAt.load(std::memory_order_relaxed)) {
    XattrArgs args{reinterpret_cast<std::uintptr_t>(value), static_cast<std::uint32_t>(size), 0};
    const long n =
        ::syscall(kSysGetxattrat, dirfd, name, AT_SYMLINK_NOFOLLOW, attribute, &args, sizeof args);
    if (n >= 0 || errno != ENOSYS) return static_cast<ssize_t>(n);
    haveXattrAt.store(false, std::memory_order_relaxed);
  }
  char path[4096];
  if (!ProcPath(dirfd, name, path)) return -1;
  return ::lgetxattr(path, attribute, value, size);
}

int SetXattrAt(int dirfd, const char* name, const char* attribute, const void* value, size_t size) {
  if (haveXattrAt.load(std::memory_order_relaxed)) {
    XattrArgs args{reinterpret_cast<std::uintptr_t>(value), static_cast<std::uint32_t>(size), 0};
    const long r =
        ::syscall(kSysSetxattrat, dirfd, name, AT_SYMLINK_NOFOLLOW, attribute, &args, sizeof args);
    if (r >= 0 || errno != ENOSYS) return static_cast<int>(r);
    haveXattrAt.store(false, std::memory_order_relaxed);
  }
  char path[4096];
  if (!ProcPath(dirfd, name, path)) return -1;
  return ::lsetxattr(path, attribute, value, size, 0);
}

int RemoveXattrAt(int dirfd, const char* name, const char* attribute) {
  if (haveXattrAt.load(std::memory_order_relaxed)) {
    const long r = ::syscall(kSysRemovexattrat, dirfd, name, AT_SYMLINK_NOFOLLOW, attribute);
    if (r >= 0 || errno != ENOSYS) return static_cast<int>(r);
    haveXattrAt.store(false, std::memory_order_relaxed);
  }
  char path[4096];
  if (!ProcPath(dirfd, name, path)) return -1;
  return ::lremovexattr(path, attribute);
}

}  // namespace tarnwick::posix
