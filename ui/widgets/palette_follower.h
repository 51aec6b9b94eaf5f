// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours derived from the palette, kept in step with it: when the desktop
// switches between a light and a dark palette, what was derived is derived again.

#include <QColor>

#include <functional>

class QWidget;

namespace tarnwick::ui {

// Runs `apply` now and again whenever the palette of `widget` changes (a new
// application palette included). `apply` may set palette roles of `widget` itself.
void FollowPalette(QWidget& widget, std::function<void()> apply);

// Draws the text of `widget` (a label on a gradient panel) in `colour` while
// enabled, its lightness changed where needed so it stays readable on every
// shade of the panel under any palette; disabled, it greys as the palette says.
void SetReadableTextColour(QWidget& widget, const QColor& colour);

// Keeps the box of a check box on a gradient panel visible on a dark palette:
// Fusion draws the box's frame a shade darker than the Window role, which on a
// dark panel vanishes into it; there the box gets a Window role light enough
// that its frame stands out at 3:1. Light palettes are left as they are.
void KeepCheckBoxFrameVisible(QWidget& box);

}  // namespace tarnwick::ui
