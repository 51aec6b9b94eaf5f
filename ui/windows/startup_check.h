// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up check of the listed drives: the autorun.inf files at their
// roots, then the decoys there, each shown in its window before anyone clicks one.

#include <vector>

#include "core/drive_table.h"
#include "ui/app_services.h"

class QWidget;

namespace tarnwick::ui {

// Shows the autorun window when a root of `drives` holds an autorun.inf, and
// then the findings window when a root is infected; each modal over `owner`.
void RunStartupCheck(const AppServices& services, const std::vector<Drive>& drives, QWidget* owner);

}  // namespace tarnwick::ui
