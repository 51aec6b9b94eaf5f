// SPDX-License-Identifier: GPL-3.0-or-later
// platform/files.h's reader on Linux.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/posix/unique_fd.h"

namespace tarnwick::platform {

namespace {

constexpr const char* kNotRegular = "Not a regular file";

// Why an entry that is no regular file is not read, in the system's words
// where it has some: a link as open(O_NOFOLLOW) refuses it.
std::string WhyNotRead(mode_t mode) {
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISLNK(mode)) return std::strerror(ELOOP);
  return kNotRegular;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

RegularFileReader::RegularFileReader(const std::string& path) {
  // First a handle that only names the entry: opening a device node for
  // reading may set its driver going (on a volume mounted without nodev),
  // and a FIFO may wait for a writer, so nothing is opened for reading
  // before the handle says it is a regular file.
  const posix::UniqueFd named(::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!named.Valid()) {
    failure_ = std::strerror(errno);
    return;
  }
  struct stat found {};
  if (::fstat(named.Get(), &found) != 0) {
    failure_ = std::strerror(errno);
    return;
  }
  if (!S_ISREG(found.st_mode)) {
    failure_ = WhyNotRead(found.st_mode);
    return;
  }
  // That very file opened for reading through the handle; where /proc is not
  // mounted, by its path again, and then it must still be the same file.
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(("/proc/self/fd/" + std::to_string(named.Get())).c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) fd = ::open(path.c_str(), kFlags | O_NOFOLLOW);
  if (fd < 0) {
    failure_ = std::strerror(errno);
    return;
  }
  handle_ = fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    Fail(std::strerror(errno));
    return;
  }
  if (!S_ISREG(st.st_mode) || !SameFile(st, found)) {
    Fail(S_ISREG(st.st_mode) ? std::strerror(ENOENT) : WhyNotRead(st.st_mode));
    return;
  }
  size_ = static_cast<std::uint64_t>(st.st_size);
}

RegularFileReader::~RegularFileReader() { Close(); }

std::optional<std::size_t> RegularFileReader::Read(char* buffer, std::size_t size) {
  if (!IsOpen()) return std::nullopt;
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(handle_), buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) {
      Fail(std::strerror(errno));
      return std::nullopt;
    }
  }
}

void RegularFileReader::Close() {
  if (IsOpen()) ::close(static_cast<int>(std::exchange(handle_, kClosed)));
}

void RegularFileReader::Fail(std::string reason) {
  Close();
  failure_ = std::move(reason);
}

}  // namespace tarnwick::platform
