// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard error as a terminal, for a progress line that is redrawn in place.

#include <cstddef>

namespace tarnwick::platform {

// True when standard error is a terminal that understands "\r" and the
// erase-line sequence ESC [ K; a redirected stream is not one.
bool StandardErrorIsTerminal();

// Columns of the terminal on standard error; 80 when it does not say.
std::size_t StandardErrorColumns();

}  // namespace tarnwick::platform
