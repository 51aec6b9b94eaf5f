// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a volume that arrives is checked for, as the start-up check checks the
// drives: its root's autorun.inf and decoy shortcuts; the watcher adds the
// count of its hidden entries. And how that is said.

#include <cstdint>
#include <optional>
#include <string>

#include "autorun_rating.h"
#include "drive_table.h"

namespace tarnwick {

struct RootCheck {
  std::string autorunPath;  // the root's autorun.inf; empty when it holds none
  // Its rating; nullopt when it is there but could not be read.
  std::optional<AutorunRating> autorunRating;
  int decoyShortcuts = 0;
  // Hidden entries on the whole volume; nullopt when they were not counted.
  std::optional<std::uint64_t> hiddenEntries;
};

// An autorun.inf rated anything but normal, or one that could not be read.
bool AutorunIsUnsafe(const RootCheck& findings);

// Whether the watcher has something to tell of: hidden entries, an unsafe
// autorun.inf or decoys.
bool WorthTelling(const RootCheck& findings);

// The volume's name as the notices give it: its label, or its root when it has none.
std::string VolumeName(const Drive& drive);

// The window's notice of a volume that arrived:
// "USBSTICK (/media/anna/USBSTICK/) arrived: a hidden autorun.inf that names a script,
// 2 decoy shortcuts"; "...: nothing found at its root".
std::string ArrivalNoticeText(const Drive& drive, const RootCheck& findings);

// The watcher's notification: "USBSTICK: 214 hidden entries, 2 decoy shortcuts".
std::string ArrivalNotificationText(const Drive& drive, const RootCheck& findings);

}  // namespace tarnwick
