// SPDX-License-Identifier: GPL-3.0-or-later
// platform/console.h on Windows: a console whose output understands the
// terminal sequences (virtual terminal processing, Windows 10 and later).
#include "platform/console.h"

#include "windows_api.h"

namespace tarnwick::platform {

namespace {

HANDLE StandardError() { return ::GetStdHandle(STD_ERROR_HANDLE); }

}  // namespace

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  if (!::GetConsoleMode(StandardError(), &mode)) return false;  // redirected
  if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
  // Older consoles refuse the mode: no progress line there.
  return ::SetConsoleMode(StandardError(), mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

std::size_t StandardErrorColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!::GetConsoleScreenBufferInfo(StandardError(), &info)) return 80;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  return columns > 0 ? static_cast<std::size_t>(columns) : 80;
}

}  // namespace tarnwick::platform
