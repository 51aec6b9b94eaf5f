// SPDX-License-Identifier: GPL-3.0-or-later
#include "health_text.h"

namespace tarnwick {
namespace {

constexpr std::string_view kNotProtected = "NOT PROTECTED BY SECURITY CENTER";

// Texts for good, not monitored and poor; snooze reads the same on every row.
struct RowTexts {
  std::string_view good;
  std::string_view notMonitored;
  std::string_view poor;
};

RowTexts TextsOf(HealthRow row) {
  switch (row) {
    case HealthRow::Overall:
      return {"GOOD", "SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED", "POOR"};
    case HealthRow::Firewall:
      // "FILEWALL" is how the product has always spelt it.
      return {"GOOD", "FILEWALL IS NOT MONITORED", "POOR PROTECTION"};
    case HealthRow::AutoUpdate:
    case HealthRow::Uac:
      return {"ENABLED", "DISABLED", "POOR"};
    case HealthRow::AntiVirus:
    case HealthRow::AntiSpyware:
    case HealthRow::Internet:
      return {"GOOD", "NOT MONITORED", "POOR"};
    case HealthRow::Service:
      return {"RUNNING", "DISABLED", "POOR"};
  }
  return {};
}

}  // namespace

std::optional<HealthText> HealthValueText(HealthRow row, std::int32_t health) {
  const RowTexts texts = TextsOf(row);
  switch (health) {
    case kHealthGood:
      return HealthText{texts.good, kHealthGreen};
    case kHealthNotMonitored:
      return HealthText{texts.notMonitored, kHealthRed};
    case kHealthPoor:
      return HealthText{texts.poor, kHealthOrange};
    case kHealthSnooze:
      return HealthText{kNotProtected, kHealthRed};
    default:
      return std::nullopt;
  }
}

}  // namespace tarnwick
