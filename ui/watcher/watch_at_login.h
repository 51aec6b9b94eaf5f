// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watching from the start of every session, off by default: the setting
// AtLogin in section [Watch] of settings.ini, and the user's XDG autostart
// entry that runs `tarnwick --watch --at-login`, which ends at once while the
// setting is off.

#include <string>

#include "core/file_system.h"

namespace tarnwick::ui {

inline constexpr const char* kWatchSection = "Watch";
inline constexpr const char* kWatchAtLoginKey = "AtLogin";

// Whether the setting is on; off when the file or the key is missing.
bool WatchAtLoginSetting(const std::string& settingsPath);

// The autostart entry's text.
std::string WatchAutostartEntry(const std::string& program);

// The user's autostart entry: $XDG_CONFIG_HOME/autostart (or
// ~/.config/autostart)/org.tarnwick.tarnwick-watch.desktop.
std::string WatchAutostartPath(const std::string& configHome);

// Turns it on (writes the setting and the entry naming `program`) or off
// (writes the setting, removes the entry). Throws std::runtime_error with the
// file it could not write.
void SetWatchAtLogin(FileSystem& fs, bool on, const std::string& settingsPath,
                     const std::string& autostartPath, const std::string& program);

}  // namespace tarnwick::ui
