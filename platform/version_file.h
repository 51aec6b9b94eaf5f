// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version strings of a program file, for the file information window.

#include <optional>
#include <string>

#include "core/pe_version.h"

namespace tarnwick::platform {

// The version strings of the file at `path`: read from its first
// kMaxVersionScanBytes bytes when it is a regular file holding a PE image;
// nullopt otherwise. A link is not followed.
std::optional<VersionStrings> ReadFileVersionStrings(const std::string& path);

}  // namespace tarnwick::platform
