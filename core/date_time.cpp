// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_time.h"

#include <cstdio>

namespace tarnwick {

FileTime FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds) {
  constexpr std::int64_t kTicksPerSecond = 10000000;
  constexpr std::int64_t kEarliest = -kFileTimeUnixEpoch / kTicksPerSecond;
  constexpr std::int64_t kLatest = (INT64_MAX - kFileTimeUnixEpoch) / kTicksPerSecond - 1;
  if (seconds < kEarliest || seconds > kLatest) return 0;
  return static_cast<FileTime>(kFileTimeUnixEpoch + seconds * kTicksPerSecond +
                               static_cast<std::int64_t>(nanoseconds / 100));
}

namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

double DateTimeValue(const CalendarTime& t) {
  constexpr std::int64_t kDays1899To1970 = 25569;
  const std::int64_t days = DaysFromCivil(t.year, static_cast<unsigned>(t.month),
                                          static_cast<unsigned>(t.day)) +
                            kDays1899To1970;
  const double fraction =
      ((t.hour * 60.0 + t.minute) * 60.0 + t.second + t.millisecond / 1000.0) / 86400.0;
  return static_cast<double>(days) + fraction;
}

std::string FormatModifiedText(const CalendarTime& t, DateTimeSeparators separators) {
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[48];
  std::snprintf(text, sizeof text, "%02d%c%02d%c%04d %02d%c%02d %02d %s", t.month, separators.date,
                t.day, separators.date, t.year, hour12, separators.time, t.minute, t.second,
                t.hour < 12 ? "am" : "pm");
  return text;
}

}  // namespace tarnwick
