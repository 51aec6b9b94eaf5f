// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file's bytes so that they reach the disk.

#include <string_view>

namespace tarnwick::posix {

// Writes every byte of `bytes` to `fd`, going on after interruptions; false
// (errno set) when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// fdatasync of `fd`; a file system with nothing to flush (EINVAL) counts as flushed.
bool FlushData(int fd);

}  // namespace tarnwick::posix
