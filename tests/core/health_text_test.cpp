// SPDX-License-Identifier: GPL-3.0-or-later
// Texts and colours of the Security Center status window, and the provider sets asked for.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/health_text.h"

namespace tarnwick {
namespace {

constexpr HealthRow kRowsInWindowOrder[] = {
    HealthRow::Overall,     HealthRow::Firewall, HealthRow::AutoUpdate, HealthRow::AntiVirus,
    HealthRow::AntiSpyware, HealthRow::Internet, HealthRow::Uac,        HealthRow::Service,
};

constexpr RgbColour kGreen{0, 128, 0};
constexpr RgbColour kRed{255, 0, 0};
constexpr RgbColour kOrange{255, 128, 0};

std::string TextOf(HealthRow row, std::int32_t health) {
  const auto shown = HealthValueText(row, health);
  return shown ? std::string(shown->text) : "<untouched>";
}

TEST(HealthText, EveryRowForEveryReportedValue) {
  struct Case {
    HealthRow row;
    const char* good;
    const char* notMonitored;
    const char* poor;
  } cases[] = {
      {HealthRow::Overall, "GOOD", "SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED", "POOR"},
      {HealthRow::Firewall, "GOOD", "FILEWALL IS NOT MONITORED", "POOR PROTECTION"},
      {HealthRow::AutoUpdate, "ENABLED", "DISABLED", "POOR"},
      {HealthRow::AntiVirus, "GOOD", "NOT MONITORED", "POOR"},
      {HealthRow::AntiSpyware, "GOOD", "NOT MONITORED", "POOR"},
      {HealthRow::Internet, "GOOD", "NOT MONITORED", "POOR"},
      {HealthRow::Uac, "ENABLED", "DISABLED", "POOR"},
      {HealthRow::Service, "RUNNING", "DISABLED", "POOR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.row));
    EXPECT_EQ(HealthValueText(c.row, 0), (HealthText{c.good, kGreen}));
    EXPECT_EQ(HealthValueText(c.row, 1), (HealthText{c.notMonitored, kRed}));
    EXPECT_EQ(HealthValueText(c.row, 2), (HealthText{c.poor, kOrange}));
    EXPECT_EQ(HealthValueText(c.row, 3), (HealthText{"NOT PROTECTED BY SECURITY CENTER", kRed}));
  }
}

TEST(HealthText, AllGoodReadsDownTheWindow) {
  std::string shown;
  for (HealthRow row : kRowsInWindowOrder) {
    const auto text = HealthValueText(row, kHealthGood);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->colour, kGreen);
    shown += std::string(text->text) + "|";
  }
  EXPECT_EQ(shown, "GOOD|GOOD|ENABLED|GOOD|GOOD|GOOD|ENABLED|RUNNING|");
}

TEST(HealthText, FirewallNotMonitoredKeepsTheProductsSpelling) {
  const auto text = HealthValueText(HealthRow::Firewall, kHealthNotMonitored);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->text, "FILEWALL IS NOT MONITORED");
  EXPECT_EQ(text->colour, kRed);
}

TEST(HealthText, ValuesOutsideTheReportedRangeLeaveTheLabel) {
  for (HealthRow row : kRowsInWindowOrder) {
    for (std::int32_t health : {kHealthQueryFailed, 4, 5, -2, INT_MIN, INT_MAX}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(row) << " " << health);
      EXPECT_EQ(TextOf(row, health), "<untouched>");
    }
  }
}

TEST(HealthText, ProviderSetsInQueryOrder) {
  struct Expected {
    HealthRow row;
    std::uint32_t set;
  } expected[] = {
      {HealthRow::Overall, 127}, {HealthRow::Firewall, 1},    {HealthRow::AutoUpdate, 2},
      {HealthRow::AntiVirus, 4}, {HealthRow::AntiSpyware, 8}, {HealthRow::Internet, 16},
      {HealthRow::Uac, 32},      {HealthRow::Service, 64},
  };
  ASSERT_EQ(std::size(expected), kHealthQueries.size());
  for (std::size_t i = 0; i < kHealthQueries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kHealthQueries[i].row, expected[i].row);
    EXPECT_EQ(kHealthQueries[i].providerSet, expected[i].set);
  }
}

}  // namespace
}  // namespace tarnwick
