// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tooltip_timing.h"

#include <QApplication>
#include <QProxyStyle>

namespace tarnwick::ui {

namespace {

class TooltipTimingStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kTooltipDelayMs;
    if (hint == SH_ToolTip_FallAsleepDelay) return kTooltipNextDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void ApplyTooltipTiming() {
  if (dynamic_cast<TooltipTimingStyle*>(QApplication::style())) return;
  QApplication::setStyle(new TooltipTimingStyle);
}

}  // namespace tarnwick::ui
