// SPDX-License-Identifier: GPL-3.0-or-later
// Placement of the main window in the work area and of the other windows over it.
#include <gtest/gtest.h>

#include <climits>

#include "core/placement.h"

namespace tarnwick {
namespace {

TEST(PlacementInWorkArea, OneAxis) {
  struct Case {
    int start, end, extent, expected;
  } cases[] = {
      {0, 1280, 756, 262},    {0, 770, 566, 102},
      {0, 1280, 1280, 0},    // exact fit: the area's left edge
      {60, 1340, 1280, 60},  // exact fit with the task bar at the left
      {0, 1279, 1280, 0},    // one pixel too narrow
      {60, 1339, 1280, 0},   // too narrow: 0 of the screen, not 60
      {0, 1281, 756, 262},   // odd leftover: half a pixel left of centre
      {0, 1282, 756, 263},    {60, 1341, 756, 322},
      {-1280, 0, 756, -1018},  // a work area left of the primary screen
      {-1280, 0, 1281, 0},    {100, 100, 0, 100},
      {100, 50, 10, 0},  // an empty area fits nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end << " extent " << c.extent);
    EXPECT_EQ(PlaceInWorkArea(c.start, c.end, c.extent), c.expected);
  }
}

TEST(PlacementInWorkArea, MainWindowOnScreen) {
  EXPECT_EQ(PlaceInWorkArea(WorkArea{0, 0, 1280, 770}, WindowSize{756, 566}),
            (WindowPos{262, 102}));
  // Task bar at the left, 60 pixels wide.
  EXPECT_EQ(PlaceInWorkArea(WorkArea{60, 0, 1340, 800}, WindowSize{756, 566}),
            (WindowPos{322, 117}));
  // Task bar at the top and an area too low for the window: only the top edge goes to 0.
  EXPECT_EQ(PlaceInWorkArea(WorkArea{0, 40, 1024, 600}, WindowSize{756, 566}), (WindowPos{134, 0}));
  EXPECT_EQ(PlaceInWorkArea(WorkArea{0, 40, 1024, 606}, WindowSize{756, 566}),
            (WindowPos{134, 40}));
}

TEST(PlacementInWorkArea, ExtremeCoordinatesDoNotWrap) {
  EXPECT_EQ(PlaceInWorkArea(INT_MIN, INT_MAX, 1), -1);
  EXPECT_EQ(PlaceInWorkArea(INT_MAX, INT_MIN, 1), 0);
}

TEST(PlacementCentreOver, OneAxis) {
  struct Case {
    int ownerStart, ownerExtent, ownExtent, expected;
  } cases[] = {
      {262, 756, 448, 416},
      {262, 757, 448, 416},  // odd leftover: half a pixel left of centre
      {262, 758, 448, 417},
      {0, 566, 566, 0},
      {-500, 756, 500, -372},
      // A larger window still lies half a pixel left of centre.
      {100, 400, 500, 50},
      {100, 400, 501, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.ownerStart << " " << c.ownerExtent << " " << c.ownExtent);
    EXPECT_EQ(CentreOver(c.ownerStart, c.ownerExtent, c.ownExtent), c.expected);
  }
}

TEST(PlacementCentreOver, WindowOverMainWindow) {
  EXPECT_EQ(CentreOver(WindowPos{262, 102}, WindowSize{756, 566}, WindowSize{505, 468}),
            (WindowPos{387, 151}));
  EXPECT_EQ(CentreOver(WindowPos{262, 102}, WindowSize{756, 566}, WindowSize{694, 367}),
            (WindowPos{293, 201}));
}

TEST(PlacementCentreOver, ExtremeCoordinatesDoNotWrap) {
  EXPECT_EQ(CentreOver(INT_MAX, INT_MAX, 0), INT_MAX);
  EXPECT_EQ(CentreOver(INT_MIN, 0, INT_MAX), INT_MIN);
}

}  // namespace
}  // namespace tarnwick
