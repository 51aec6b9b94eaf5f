// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarnwick-scan --restore: each PATH looked at as a volume's root, its plan
// written (a line per entry: what happens to it and why), and carried out
// once the user says yes, every change recorded for --undo.

#include "cli/options.h"

namespace tarnwick::cli {

// The exit status: 0 when the plan was written (and, when carried out, every
// line was), 1 when something could not be read, written or restored.
int RunRestore(const Options& options);

}  // namespace tarnwick::cli
