// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text of Windows file formats turned into UTF-8: UTF-16LE, and the 8-bit
// strings that formats store in the system's code page.

#include <cstdint>
#include <span>
#include <string>

namespace tarnwick {

// UTF-8 of UTF-16LE text up to its first NUL (an odd last byte is ignored); an
// unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16Le(std::span<const std::uint8_t> utf16);

// UTF-8 of 8-bit text up to its first NUL, read as Windows-1252 (the code page
// of western systems; bytes it leaves undefined become U+FFFD).
std::string Utf8FromWindows1252(std::span<const std::uint8_t> text);

}  // namespace tarnwick
