// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scan as tarnwick-scan runs it: records to standard output, counters and reports to standard
// error.

#include <string>

#include "cli/options.h"

namespace tarnwick::cli {

// Walks every path of `options`; the exit status: 0 when everything was read
// (and unhidden), 1 when a path or folder could not be read, a record could not
// be written or an unhide failed.
int RunScan(const Options& options);

// Writes the drive list in the format of `options`; the exit status (1 when
// the list could not be written).
int PrintDrives(const Options& options);

// Writes `text` (the usage or the version); the exit status (1 when it could not be written).
int PrintText(const std::string& text);

}  // namespace tarnwick::cli
