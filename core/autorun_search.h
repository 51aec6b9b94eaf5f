// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up look for autorun.inf at the roots of the listed drives.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive_table.h"
#include "file_system.h"

namespace tarnwick {

// The name looked for at every root, in any letter case.
inline constexpr std::string_view kAutorunName = "autorun.inf";

// True when `name` is "autorun.inf" in any mix of ASCII capitals and small letters.
bool IsAutorunName(std::string_view name);

// Full paths of the autorun.inf files at the roots of `drives`, at most one per
// drive and in drive order. A root's entry whose name is autorun.inf in any
// letter case counts (the first such entry the listing gives), and its path
// carries the name as it is on disk; a directory of that name does not count.
std::vector<std::string> FindAutorunFiles(FileSystem& fs, std::span<const Drive> drives);

}  // namespace tarnwick
