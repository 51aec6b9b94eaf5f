// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An entry held by one handle for a whole action (unhide, delete, emptying a
// folder): opened as itself, its identity checked, every change made through
// that handle, so a name that comes to mean something else meanwhile leads
// nowhere.

#include <memory>
#include <string>

#include "core/file_system.h"

namespace tarnwick::win32 {

// Opens `path` with FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;
// nullptr when it cannot be opened, when `expected` is known and the volume
// serial number and file index differ, or when the handle does not hold the
// entry the path names (see HoldsEntryItself).
std::unique_ptr<ActionEntry> OpenActionEntry(const std::string& path, const FileIdentity& expected);

}  // namespace tarnwick::win32
