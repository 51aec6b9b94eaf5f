// SPDX-License-Identifier: GPL-3.0-or-later
// platform/console.h on Linux: a terminal is a tty, its width comes from the kernel.
#include "platform/console.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace tarnwick::platform {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

std::size_t StandardErrorColumns() {
  winsize size{};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

}  // namespace tarnwick::platform
