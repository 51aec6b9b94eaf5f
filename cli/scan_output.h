// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scan as tarnwick-scan runs it: rows to standard output, counters and reports to standard error.

#include "cli/options.h"

namespace tarnwick::cli {

// Walks every path of `options`; the exit status (0, or 1 when an unhide failed).
int RunScan(const Options& options);

}  // namespace tarnwick::cli
