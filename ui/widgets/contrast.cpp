// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::ui {

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Lightness is searched in steps this fine: finer than one 8-bit channel step.
constexpr int kLightnessSteps = 1000;

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double LowestContrast(const QColor& colour, std::initializer_list<QColor> grounds) {
  double lowest = 21.0;
  for (const QColor& ground : grounds) lowest = std::min(lowest, ContrastRatio(colour, ground));
  return lowest;
}

QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> grounds, double minimum) {
  if (LowestContrast(colour, grounds) >= minimum) return colour;
  const QColor hsl = colour.toHsl();
  const float hue = hsl.hslHueF();
  const float saturation = hsl.hslSaturationF();
  const int start = static_cast<int>(std::lround(hsl.lightnessF() * kLightnessSteps));
  // Each candidate as it will be drawn, in 8-bit channels, so its contrast is the one measured.
  const auto at = [&](int step) {
    const QColor moved =
        QColor::fromHslF(hue, saturation,
                         static_cast<float>(step) / static_cast<float>(kLightnessSteps))
            .toRgb();
    return QColor(moved.red(), moved.green(), moved.blue(), colour.alpha());
  };
  // Walk outwards in both directions at once: the first step that reaches the
  // minimum is the smallest change.
  QColor best = colour;
  double bestContrast = LowestContrast(colour, grounds);
  for (int distance = 1; distance <= kLightnessSteps; ++distance) {
    for (const int step : {start + distance, start - distance}) {
      if (step < 0 || step > kLightnessSteps) continue;
      const QColor candidate = at(step);
      const double contrast = LowestContrast(candidate, grounds);
      if (contrast >= minimum) return candidate;
      if (contrast > bestContrast) {
        best = candidate;
        bestContrast = contrast;
      }
    }
  }
  return best;
}

QColor Blend(const QColor& from, const QColor& to, double share) {
  const QColor a = from.toRgb();
  const QColor b = to.toRgb();
  const auto mix = [share](int x, int y) {
    return static_cast<int>(std::lround(x + (y - x) * share));
  };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                mix(a.alpha(), b.alpha()));
}

}  // namespace tarnwick::ui
