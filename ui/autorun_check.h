// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up look for autorun.inf at the drive roots, and the reading of a
// found file's text for its rating and for the autorun window's text box.
//
// A hostile stick may carry an autorun.inf of many gigabytes: the rating reads
// it piece by piece and stops at the first NUL, and the text box gets at most
// its first MiB.

#include <QString>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/drive_table.h"
#include "core/file_system.h"

namespace tarnwick::ui {

// The name looked for at every root, in any letter case.
inline constexpr std::string_view kAutorunName = "autorun.inf";

// The most text the window's text box shows of one file.
inline constexpr std::size_t kAutorunMemoLimit = std::size_t{1} << 20;

// The last line of the text box when the file's text goes on beyond what is shown.
inline constexpr const char* kAutorunMemoRestNotShown =
    "[The rest of this file, beyond its first 1 MiB, is not shown.]";

// True when `name` is "autorun.inf" in any mix of ASCII capitals and small letters.
bool IsAutorunName(std::string_view name);

// Full paths of the autorun.inf files at the roots of `drives`, at most one per
// drive and in drive order. A root's entry whose name is autorun.inf in any
// letter case counts (the first such entry the listing gives), and its path
// carries the name as it is on disk; a directory of that name does not count.
std::vector<std::string> FindAutorunFiles(FileSystem& fs, std::span<const Drive> drives);

// Whether the file's text (its bytes before the first NUL) names a script,
// read piece by piece and no further than the answer needs. Throws
// std::runtime_error "Cannot open file "<path>". <system error text>" when the
// file cannot be opened or read; a link and anything but a regular file are
// not opened.
bool AutorunTextNamesScript(const std::string& path);

// The start of a file's text as the text box shows it.
struct AutorunMemoBytes {
  std::string text;  // at most the limit, never a NUL
  bool cut = false;  // more text follows what is kept
};

// Reads the file's text up to the first NUL, keeping at most `limit` bytes.
// Throws as AutorunTextNamesScript does.
AutorunMemoBytes ReadAutorunMemoBytes(const std::string& path,
                                      std::size_t limit = kAutorunMemoLimit);

// The text box's text: the bytes decoded from the user's 8-bit encoding (bytes
// that are not valid there become U+FFFD), CR, LF and CR LF each one line
// break, and, when the text was cut, a last line saying the rest is not shown.
QString AutorunMemoText(const AutorunMemoBytes& bytes);

}  // namespace tarnwick::ui
