// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden scripts and programs in and below the entries a scan passed over
// for the full stop their names begin with. The findings look everywhere: a
// shortcut virus's files may lie in .sys/ or .Trash-1000/files/.

#include <functional>
#include <string>
#include <vector>

#include "file_system.h"
#include "result_row.h"

namespace tarnwick {

// True for a row of a hidden script or program, by its name's extension.
bool IsHiddenProgramRow(const ResultRow& row);

// The rows of the hidden scripts and programs among `paths` (entries a scan
// passed over) and everything below those that are directories, names that
// begin with a full stop included. Stops early once `abort` says so.
std::vector<ResultRow> HiddenProgramsPassedOver(FileSystem& fs, TimeServices& time,
                                                const std::vector<std::string>& paths,
                                                const std::function<bool()>& abort);

}  // namespace tarnwick
