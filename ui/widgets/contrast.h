// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text contrast as WCAG 2 measures it, and fixed colours made readable on a
// given ground by changing only their lightness.

#include <QColor>

#include <initializer_list>

namespace tarnwick::ui {

// The contrast WCAG asks of normal-size text.
inline constexpr double kReadableContrast = 4.5;

// A ground darker than this relative luminance takes light text (white reads
// better on it than black does).
inline constexpr double kDarkGround = 0.18;

// WCAG relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// WCAG contrast ratio of two colours, from 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The lowest contrast of `colour` against any of `grounds`.
double LowestContrast(const QColor& colour, std::initializer_list<QColor> grounds);

// `colour` itself when it reaches `minimum` against every ground; otherwise the
// same hue and saturation at the nearest HSL lightness that does, lighter or
// darker, whichever needs the smaller step (on a dark ground: lighter). When no
// lightness reaches it, the one with the highest contrast.
QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> grounds,
                  double minimum = kReadableContrast);

// `from` moved towards `to` by `share` (0 keeps `from`, 1 gives `to`), channel by channel.
QColor Blend(const QColor& from, const QColor& to, double share);

}  // namespace tarnwick::ui
