// SPDX-License-Identifier: GPL-3.0-or-later
// platform/console.h on Windows: a console whose output understands the
// terminal sequences (virtual terminal processing, Windows 10 and later).
#include "platform/console.h"

#include "wide_text.h"
#include "windows_api.h"
// After <windows.h>:
#include <shellapi.h>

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

bool GoesToTerminal(StandardStream stream) {
  DWORD mode = 0;
  const DWORD handle = stream == StandardStream::kOutput  ? STD_OUTPUT_HANDLE
                       : stream == StandardStream::kError ? STD_ERROR_HANDLE
                                                          : STD_INPUT_HANDLE;
  return ::GetConsoleMode(::GetStdHandle(handle), &mode) != 0;
}

std::size_t StandardErrorColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!::GetConsoleScreenBufferInfo(StandardError(), &info)) return 80;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  return columns > 0 ? static_cast<std::size_t>(columns) : 80;
}

// argv is the command line in the ANSI code page, where a name the code page
// cannot spell has become question marks: split the UTF-16 line instead.
std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (!wide) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(win32::Utf8Text(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

void ShowUtf8OnConsole() { ::SetConsoleOutputCP(CP_UTF8); }

}  // namespace tarnwick::platform
