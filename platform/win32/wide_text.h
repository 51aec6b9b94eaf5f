// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths and texts cross the Win32 API as UTF-16 and live inside the program
// as UTF-8 bytes, as on Linux. A name Windows keeps with an unpaired
// surrogate (no valid UTF-16) still round-trips: such a unit is carried as
// its three-byte UTF-8 form (the "WTF-8" convention), so every name the
// system lists can be acted on again.

#include <string>
#include <string_view>

namespace tarnwick::win32 {

// UTF-16 of UTF-8 `text`; a byte that is not part of a valid sequence becomes U+FFFD.
std::wstring WideText(std::string_view text);

// UTF-8 of UTF-16 `text`, unpaired surrogates kept as described above.
std::string Utf8Text(std::wstring_view text);

// The path of the folder that holds `path`: a root keeps its delimiter
// ("C:\\", "\\"), "C:name" lies in "C:", a bare name in ".".
std::string ParentFolderOf(const std::string& path);

// `path` for a ...W call: UTF-16, and where it is too long for the plain
// form (MAX_PATH less room for an 8.3 name), made absolute and given the
// "\\?\" (or "\\?\UNC\") prefix that lifts the limit.
std::wstring WidePath(std::string_view path);

}  // namespace tarnwick::win32
