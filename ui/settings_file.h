// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// settings.ini in the user's data folder: the three filters between runs.

#include <string>

#include "core/file_system.h"
#include "core/scan.h"

namespace tarnwick::ui {

inline constexpr const char* kSettingsSection = "Filter";
inline constexpr const char* kSettingsFileName = "settings.ini";

// The three filters as the file holds them; false for whatever is missing or unreadable.
ScanFilters ReadFilterSettings(const std::string& settingsPath);

// Writes the three keys, keeping every other line of the file. The new content
// goes to a temporary file that replaces the old one, so the old file stays
// whole when writing fails. Throws std::runtime_error "Unable to write to <path>"
// when the file is read-only or cannot be written.
void WriteFilterSettings(FileSystem& fs, const std::string& settingsPath,
                         const ScanFilters& filters);

}  // namespace tarnwick::ui
