// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's tooltip timing: shown 150 ms after the mouse rests, 100 ms
// when moving on from one tooltip to the next, up for at most 20 seconds.

namespace tarnwick::ui {

inline constexpr int kTooltipDelayMs = 150;
inline constexpr int kTooltipNextDelayMs = 100;
inline constexpr int kTooltipDurationMs = 20000;

// Installs the timing for the whole application.
void ApplyTooltipTiming();

}  // namespace tarnwick::ui
