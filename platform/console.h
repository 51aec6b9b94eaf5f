// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output and error as terminals: a progress line redrawn in place,
// and names shown safely.

#include <cstddef>
#include <string>
#include <vector>

namespace tarnwick::platform {

// True when standard error is a terminal that understands "\r" and the
// erase-line sequence ESC [ K; a redirected stream is not one.
bool StandardErrorIsTerminal();

// The streams of a console program.
enum class StandardStream { kOutput, kError, kInput };

// True when `stream` is shown on a terminal (a console on Windows), where
// control characters in the text would act on the screen, or for kInput read
// from one (where a question can be answered); false for a file or a pipe.
bool GoesToTerminal(StandardStream stream);

// Columns of the terminal on standard error; 80 when it does not say.
std::size_t StandardErrorColumns();

// The program's arguments after its name, as the bytes paths have inside the
// program: on Windows the UTF-8 of the command line's UTF-16, whatever the
// ANSI code page could have spelt of it.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes a console on standard output and standard error show the UTF-8 the
// program writes (Windows); a no-op elsewhere and for redirected output.
void ShowUtf8OnConsole();

}  // namespace tarnwick::platform
