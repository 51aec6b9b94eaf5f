// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Security Center status window: the eight health values of start-up in words and colours.

#include <QDialog>

#include "core/security_center.h"

namespace tarnwick::ui {

// The text a value label shows until it gets a value: a query that failed leaves it.
inline constexpr const char* kHealthPlaceholder = "UNKNOWN";

// The object names of the eight value labels, in the order of SecurityCenterState::health.
inline constexpr const char* kHealthValueNames[8] = {
    "overallValue",     "firewallValue", "autoUpdateValue", "antiVirusValue",
    "antiSpywareValue", "internetValue", "uacValue",        "serviceValue"};

class SecurityCenterDialog final : public QDialog {
  Q_OBJECT

 public:
  // Builds the window centred over `owner` and shows the values of `state`.
  SecurityCenterDialog(const SecurityCenterState& state, QWidget* owner);
};

}  // namespace tarnwick::ui
