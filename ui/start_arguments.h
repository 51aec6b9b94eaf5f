// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paths the program is started with: what a file manager's "Open With"
// hands over (paths or file URLs, the desktop entry's %U) and what a user types.

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::ui {

// The local path an argument names, as bytes: a file URL ("file:///media/a%20b",
// or with the host "localhost") percent-decoded, with the drive letter's
// leading '/' dropped on Windows ("file:///C:/x" -> "C:/x"); any other
// argument as it is. nullopt for a URL of another scheme or of another host.
std::optional<std::string> LocalPathOfArgument(std::string_view argument);

}  // namespace tarnwick::ui
