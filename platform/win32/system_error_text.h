// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's words for a Win32 error code.

#include <string>

namespace tarnwick::win32 {

// FormatMessageW's text for `error` in UTF-8, without the closing full stop and line
// break; "Error <n>" when the system has no text for it.
std::string SystemErrorText(unsigned long error);

}  // namespace tarnwick::win32
