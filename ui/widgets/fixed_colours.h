// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours that carry meaning in the main window. They keep their hue on
// every palette; where they are drawn, ReadableOn() sets their lightness.

#include <QColor>

#include <array>

namespace tarnwick::ui {

inline const QColor kSystemRed(255, 0, 0);        // system rows and their counter
inline const QColor kDirectoryBlue(0, 128, 255);  // directory rows and their counter
inline const QColor kLinkBlue(0, 0, 255);         // the All Drives link
inline const QColor kWarningBrown(150, 40, 0);    // the scan notice, drives that hide entries
inline const QColor kHealthyGreen(0, 128, 0);     // the Security Center link when all is well

// Every colour above, for the checks that hold each of them.
inline const std::array<QColor, 5> kFixedColours = {kSystemRed, kDirectoryBlue, kLinkBlue,
                                                    kWarningBrown, kHealthyGreen};

}  // namespace tarnwick::ui
