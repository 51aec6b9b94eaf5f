// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Security Center health: the provider sets asked for, and the texts and colours that show the
// answers.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick {

// The eight rows of the status window, in the order their provider sets are asked.
enum class HealthRow : std::uint8_t {
  Overall,
  Firewall,
  AutoUpdate,
  AntiVirus,
  AntiSpyware,
  Internet,
  Uac,
  Service,
};

// Health values the Security Center reports, and the program's own value for a failed query.
inline constexpr std::int32_t kHealthGood = 0;
inline constexpr std::int32_t kHealthNotMonitored = 1;
inline constexpr std::int32_t kHealthPoor = 2;
inline constexpr std::int32_t kHealthSnooze = 3;
inline constexpr std::int32_t kHealthQueryFailed = -1;

// One provider set (a WSC_SECURITY_PROVIDER mask) and the row whose value it gives.
struct HealthQuery {
  HealthRow row;
  std::uint32_t providerSet;
};

// The eight sets in the order they are asked: all, firewall, auto-update, antivirus,
// anti-spyware, internet settings, user account control, service.
inline constexpr std::array<HealthQuery, 8> kHealthQueries = {{
    {HealthRow::Overall, 127},
    {HealthRow::Firewall, 1},
    {HealthRow::AutoUpdate, 2},
    {HealthRow::AntiVirus, 4},
    {HealthRow::AntiSpyware, 8},
    {HealthRow::Internet, 16},
    {HealthRow::Uac, 32},
    {HealthRow::Service, 64},
}};

// A font colour as red, green and blue.
struct RgbColour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

inline constexpr RgbColour kHealthGreen{0, 128, 0};
inline constexpr RgbColour kHealthRed{255, 0, 0};
inline constexpr RgbColour kHealthOrange{255, 128, 0};

// What a value label shows.
struct HealthText {
  std::string_view text;
  RgbColour colour;
  friend bool operator==(const HealthText&, const HealthText&) = default;
};

// Text and colour of `row`'s value label for `health`; nullopt outside 0..3, when the label is left
// as it is.
std::optional<HealthText> HealthValueText(HealthRow row, std::int32_t health);

}  // namespace tarnwick
