// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where windows go on screen: the main window in the desktop work area, the others over the main
// window.

namespace tarnwick {

// Left, top, right and bottom of the desktop work area; right and bottom lie just outside it.
struct WorkArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Outer size of a window, frame included.
struct WindowSize {
  int width = 0;
  int height = 0;
};

// Screen position of a window's outer top-left corner.
struct WindowPos {
  int left = 0;
  int top = 0;
  friend bool operator==(const WindowPos&, const WindowPos&) = default;
};

// Edge of a window of `windowExtent` centred in [areaStart, areaEnd), half rounded down; 0 of the
// screen when it does not fit.
int PlaceInWorkArea(int areaStart, int areaEnd, int windowExtent);

// The main window's position in the work area, each axis as above.
WindowPos PlaceInWorkArea(const WorkArea& area, WindowSize window);

// Edge of a window of `ownExtent` centred over an owner at `ownerStart` of `ownerExtent`, half
// rounded down.
int CentreOver(int ownerStart, int ownerExtent, int ownExtent);

// A window's position centred over its owner, each axis as above.
WindowPos CentreOver(WindowPos owner, WindowSize ownerSize, WindowSize ownSize);

}  // namespace tarnwick
