// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check a volume gets when it arrives, the one the start-up check gives
// every drive: its root's autorun.inf, rated, and its decoy shortcuts.

#include "core/drive_table.h"
#include "core/file_system.h"
#include "core/root_check.h"

#include <string>

namespace tarnwick::platform {

// Reads the root of `drive` only; hiddenEntries is left uncounted.
RootCheck CheckVolumeRoot(FileSystem& fs, const Drive& drive);

// The decoys at the root `folder` (without its trailing delimiter) of the
// volume labelled `label`, and one level below, as the shortcut findings judge them.
int CountDecoyShortcuts(FileSystem& fs, const std::string& folder, const std::string& label);

}  // namespace tarnwick::platform
