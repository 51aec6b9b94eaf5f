// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarnwick-scan --unhide's journal and --undo: the last unhide recorded, then
// taken back with a line per entry on standard output and a summary on
// standard error.

#include <string>
#include <vector>

#include "cli/options.h"
#include "core/file_system.h"
#include "core/recorded_unhide.h"

namespace tarnwick::cli {

// Unhides the targets in order, recording them in the journal of the last
// unhide; warns on standard error when the journal cannot be kept. The number
// of targets that could not be unhidden.
int UnhideWithJournal(FileSystem& fs, const std::vector<UnhideTarget>& targets);

// Takes back the last unhide; the exit status: 0 when every entry was
// restored, 1 when something was skipped or the journal could not be read.
int RunUndo(const Options& options);

// One entry's line of --undo: "restored: PATH" and the like, without its end.
std::string UndoLine(const std::string& outcome, const std::string& path);

}  // namespace tarnwick::cli
