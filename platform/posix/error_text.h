// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's own text for an errno value.

#include <string>

namespace tarnwick::posix {

// strerror's text for `error` in the user's language ("Permission denied"); empty for 0.
std::string SystemErrorText(int error);

}  // namespace tarnwick::posix
