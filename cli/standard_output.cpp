// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tarnwick::cli {

void StandardOutput::Fail() {
  if (failed_) return;
  failed_ = true;
  reason_ = errno != 0 ? std::strerror(errno) : "Input/output error";
}

bool StandardOutput::Write(std::string_view bytes) {
  if (failed_) return false;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    Fail();
  }
  return !failed_;
}

bool StandardOutput::Finish() {
  if (failed_) return false;
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) Fail();
  return !failed_;
}

}  // namespace tarnwick::cli
