// SPDX-License-Identifier: GPL-3.0-or-later
// platform/files.h's ReplaceFileContents on Linux: a temporary file beside
// the target, made the file by rename(2); where that route is closed, the
// target written in place after its full new length was reserved.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/posix/durable_write.h"
#include "platform/posix/path_access.h"
#include "platform/posix/unique_fd.h"

namespace tarnwick::platform {

namespace {

using Status = FileWriteResult::Status;

FileWriteResult CannotCreate(int error) {
  std::string reason = std::strerror(error);
  while (!reason.empty() && reason.back() == '.') reason.pop_back();
  return {Status::kCannotCreate, std::move(reason)};
}

using posix::ParentFolderOf;
using posix::UniqueFd;
using posix::WriteAll;

// Errors that say this route is closed to us, not that the disk failed: the
// file is then written in place, as it would be without the temporary file.
bool RouteRefused(int error) {
  return error == EACCES || error == EPERM || error == EBUSY || error == EXDEV ||
         error == ENAMETOOLONG || error == EROFS;
}

// Gives the new file the permissions, owner and user attributes of the one it replaces.
void CopyMetadata(int from, int to, const struct stat& old) {
  ::fchmod(to, old.st_mode & 07777);
  struct stat now {};
  if (::fstat(to, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
    if (::fchown(to, old.st_uid, old.st_gid) != 0) {
      // Only a privileged user may give a file away; the new file stays ours.
    }
  }
  const ssize_t listSize = ::flistxattr(from, nullptr, 0);
  if (listSize <= 0) return;
  std::vector<char> names(static_cast<std::size_t>(listSize));
  const ssize_t got = ::flistxattr(from, names.data(), names.size());
  if (got <= 0) return;
  std::vector<char> value;
  for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
    const char* name = names.data() + at;
    at += std::strlen(name) + 1;
    if (std::strncmp(name, "user.", 5) != 0) continue;
    const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
    if (size < 0) continue;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t read = ::fgetxattr(from, name, value.data(), value.size());
    if (read >= 0) ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(read), 0);
  }
}

// Opens `path` for writing as creating it would, without truncating it;
// `created` tells whether this open made the file.
int OpenForWriting(const std::string& path, bool& created) {
  constexpr int kFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  created = false;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = ::open(path.c_str(), kFlags);
    if (fd >= 0 || errno != ENOENT) return fd;
    const int made = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    if (made >= 0 || errno != EEXIST) {
      created = made >= 0;
      return made;
    }
  }
  // A link that leads nowhere: creating through it is what opening does.
  const int fd = ::open(path.c_str(), kFlags | O_CREAT, 0666);
  created = fd >= 0;
  return fd;
}

// Reserves room for `size` bytes in the open file `fd` without changing it,
// so that a full disk refuses the write before any old byte is touched.
bool Reserve(int fd, const struct stat& st, std::size_t size) {
  if (size == 0) return true;
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return true;
  if (errno != EOPNOTSUPP && errno != ENOSYS) return false;
  // A file system that cannot reserve (ntfs-3g): at least the free space must suffice.
  struct statvfs vfs {};
  if (::fstatvfs(fd, &vfs) != 0) return true;
  const auto held = static_cast<unsigned long long>(st.st_blocks) * 512u;
  const unsigned long long needed = size > held ? size - held : 0;
  const unsigned long long free = static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_frsize;
  if (free >= needed) return true;
  errno = ENOSPC;
  return false;
}

bool WriteAllAt(int fd, std::string_view bytes) {
  off_t at = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    at += written;
  }
  return true;
}

// Writes `path` itself: a device or pipe as it comes; a regular file only
// after its new length is reserved, then cut to that length.
FileWriteResult WriteInPlace(const std::string& path, std::string_view bytes) {
  // Non-blocking only for the open, so that a pipe without a reader is refused, not waited for.
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  if (!fd.Valid()) return CannotCreate(errno);
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return {Status::kWriteFailed, {}};
  if (!S_ISREG(st.st_mode)) {
    if (!WriteAll(fd.Get(), bytes) || !fd.Close()) return {Status::kWriteFailed, {}};
    return {};
  }
  if (!Reserve(fd.Get(), st, bytes.size()) || !WriteAllAt(fd.Get(), bytes) ||
      ::ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) != 0 || !posix::FlushData(fd.Get()) ||
      !fd.Close()) {
    return {Status::kWriteFailed, {}};
  }
  return {};
}

// Writes `bytes` to a new file beside `target` and renames it over `target`,
// whose open descriptor is `old`. nullopt, with nothing left behind, when this
// route is closed.
std::optional<FileWriteResult> ReplaceThroughTemporary(const std::string& target, int old,
                                                       const struct stat& oldStat,
                                                       std::string_view bytes) {
  std::string temporary = ParentFolderOf(target) + "/.tarnwick-save-XXXXXX";
  UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd.Valid()) {
    if (RouteRefused(errno)) return std::nullopt;
    return FileWriteResult{Status::kWriteFailed, {}};
  }
  CopyMetadata(old, fd.Get(), oldStat);
  if (!WriteAll(fd.Get(), bytes) || !posix::FlushData(fd.Get()) || !fd.Close()) {
    ::unlink(temporary.c_str());
    return FileWriteResult{Status::kWriteFailed, {}};
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    if (RouteRefused(error)) return std::nullopt;
    return FileWriteResult{Status::kWriteFailed, {}};
  }
  // The rename itself reaches the disk with the folder.
  UniqueFd folder(::open(ParentFolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Valid()) posix::FlushData(folder.Get());
  return FileWriteResult{};
}

// Removes `path` when it is still the file `made` describes, and only then.
void RemoveIfStill(const std::string& path, const struct stat& made) {
  struct stat now {};
  if (::lstat(path.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == made.st_dev &&
      now.st_ino == made.st_ino) {
    ::unlink(path.c_str());
  }
}

}  // namespace

FileWriteResult ReplaceFileContents(const std::string& path, std::string_view bytes) {
  // Open the file as creating it would, without truncating it, so that a
  // name that cannot be created is refused before anything is written.
  bool created = false;
  const UniqueFd old(OpenForWriting(path, created));
  if (!old.Valid()) return CannotCreate(errno);
  struct stat oldStat {};
  if (::fstat(old.Get(), &oldStat) != 0 || !S_ISREG(oldStat.st_mode)) {
    return WriteInPlace(path, bytes);  // a device or a pipe is written, never replaced
  }
  // A read-only file may not be replaced, whoever asks: root too, as Windows
  // refuses every user.
  if (!created && (oldStat.st_mode & S_IWUSR) == 0) return CannotCreate(EACCES);
  // A link is followed, as opening it does: the file it leads to is replaced, not the link.
  std::string target = path;
  bool resolved = true;
  struct stat linkStat {};
  if (::lstat(path.c_str(), &linkStat) == 0 && S_ISLNK(linkStat.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    resolved = real != nullptr;
    if (resolved) target = real;
    std::free(real);
  }
  std::optional<FileWriteResult> result;
  if (resolved) result = ReplaceThroughTemporary(target, old.Get(), oldStat, bytes);
  if (!result) result = WriteInPlace(path, bytes);
  // A file this write made and could not fill is not left behind: the disk
  // was full, and an empty or partial file would pass for the list.
  if (created && result->status != Status::kWritten) RemoveIfStill(target, oldStat);
  return *result;
}

}  // namespace tarnwick::platform
