// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skin: the program's own look on every control of a window except those tagged 99.

class QWidget;

namespace tarnwick::ui {

// Name of the property set on every control the skin has styled.
inline constexpr const char* kSkinnedProperty = "tarnwickSkinned";

// Styles every child control of `window` whose tag is not 99, in colours drawn
// from the window's palette that follow it; call after the window's controls exist.
void ApplySkin(QWidget* window);

}  // namespace tarnwick::ui
