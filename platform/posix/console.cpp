// SPDX-License-Identifier: GPL-3.0-or-later
// platform/console.h on Linux: a terminal is a tty, its width comes from the kernel.
#include "platform/console.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace tarnwick::platform {

bool GoesToTerminal(StandardStream stream) {
  const int fd = stream == StandardStream::kOutput  ? STDOUT_FILENO
                 : stream == StandardStream::kError ? STDERR_FILENO
                                                    : STDIN_FILENO;
  return ::isatty(fd) == 1;
}

bool StandardErrorIsTerminal() { return GoesToTerminal(StandardStream::kError); }

std::size_t StandardErrorColumns() {
  winsize size{};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// The kernel hands the arguments over as the bytes they are.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void ShowUtf8OnConsole() {}

}  // namespace tarnwick::platform
