// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarnwick {
namespace {

// Half of a difference, rounded towards minus infinity, so an odd leftover pixel
// always goes to the right or bottom whichever window is the larger.
std::int64_t FloorHalf(std::int64_t value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

// Screen coordinates are ints; extreme inputs must not wrap around.
int ToScreen(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

int PlaceInWorkArea(int areaStart, int areaEnd, int windowExtent) {
  const std::int64_t room = std::int64_t{areaEnd} - areaStart;
  // A window larger than the area goes to the screen's edge, not the area's.
  if (room < windowExtent) return 0;
  return ToScreen(areaStart + FloorHalf(room - windowExtent));
}

WindowPos PlaceInWorkArea(const WorkArea& area, WindowSize window) {
  return {PlaceInWorkArea(area.left, area.right, window.width),
          PlaceInWorkArea(area.top, area.bottom, window.height)};
}

int CentreOver(int ownerStart, int ownerExtent, int ownExtent) {
  return ToScreen(ownerStart + FloorHalf(std::int64_t{ownerExtent} - ownExtent));
}

WindowPos CentreOver(WindowPos owner, WindowSize ownerSize, WindowSize ownSize) {
  return {CentreOver(owner.left, ownerSize.width, ownSize.width),
          CentreOver(owner.top, ownerSize.height, ownSize.height)};
}

}  // namespace tarnwick
