// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scan's running state that outlives one walk.

#include <cstdint>

#include "date_time.h"
#include "scan_hooks.h"

namespace tarnwick {

// The counters and the refresh clock, carried from one root's walk to the next.
struct ScanProgress {
  ScanCounters counters;
  std::uint32_t lastRefresh = 0;
  DateTimeSeparators separators;
};

}  // namespace tarnwick
