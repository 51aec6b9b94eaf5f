// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check a volume gets when it arrives, the one the start-up check gives
// every drive: its root's autorun.inf, rated, and its decoy shortcuts.

#include "core/drive_table.h"
#include "core/file_system.h"
#include "core/volume_findings.h"

namespace tarnwick::platform {

// Reads the root of `drive` only; hiddenEntries is left uncounted.
VolumeFindings CheckVolumeRoot(FileSystem& fs, const Drive& drive);

// The decoy shortcuts at the root `folder` (without its trailing delimiter).
// The one place where the shortcut findings join the check of an arriving
// volume; until they exist it counts none.
int CountDecoyShortcuts(FileSystem& fs, const std::string& folder);

}  // namespace tarnwick::platform
