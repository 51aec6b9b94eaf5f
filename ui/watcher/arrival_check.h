// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The watcher's check of a volume that arrived: its hidden entries counted by
// the same walk as a scan's, its root checked as the window checks it.

#include "core/date_time.h"
#include "core/drive_table.h"
#include "core/file_system.h"
#include "core/root_check.h"

namespace tarnwick::ui {

// Walks the whole volume (filters off) and checks its root. Blocks: run it
// off the event loop's thread.
RootCheck CheckArrivedVolume(FileSystem& fs, TimeServices& time, const Drive& drive);

}  // namespace tarnwick::ui
