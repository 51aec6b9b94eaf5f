// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a found autorun.inf: whether its text names a script, and the start
// of its text for the autorun window.
//
// A hostile stick may carry an autorun.inf of many gigabytes: the rating reads
// it piece by piece and stops at the first NUL, and the window gets at most
// its first MiB.

#include <cstddef>
#include <string>

namespace tarnwick::platform {

// The most text the autorun window shows of one file.
inline constexpr std::size_t kAutorunTextLimit = std::size_t{1} << 20;

// Whether the file's text (its bytes before the first NUL) names a script,
// read piece by piece and no further than the answer needs. Throws
// std::runtime_error "Cannot open file "<path>". <system error text>" when the
// file cannot be opened or read; a link and anything but a regular file are
// not opened.
bool AutorunTextNamesScript(const std::string& path);

// The start of a file's text as the autorun window shows it.
struct AutorunTextStart {
  std::string text;  // at most the limit, never a NUL
  bool cut = false;  // more text follows what is kept
};

// Reads the file's text up to the first NUL, keeping at most `limit` bytes.
// Throws as AutorunTextNamesScript does.
AutorunTextStart ReadAutorunTextStart(const std::string& path,
                                      std::size_t limit = kAutorunTextLimit);

}  // namespace tarnwick::platform
