// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the desktop program keeps its settings.

#include <string>

namespace tarnwick::platform {

// The program's data folder: `applicationData` without a trailing delimiter,
// then `delimiter` and "Tarnwick"; when that folder is unknown, "Tarnwick" in
// `home` instead, never at the root of the file system.
std::string DataFolderFor(std::string applicationData, const std::string& home,
                          char delimiter = '/');

}  // namespace tarnwick::platform
