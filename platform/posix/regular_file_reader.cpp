// SPDX-License-Identifier: GPL-3.0-or-later
// platform/files.h's reader on Linux.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/files.h"

namespace tarnwick::platform {

RegularFileReader::RegularFileReader(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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
  if (!S_ISREG(st.st_mode)) {
    Fail(std::strerror(S_ISDIR(st.st_mode) ? EISDIR : EINVAL));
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
