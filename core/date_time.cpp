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

struct CivilDate {
  int year;
  int month;
  int day;
};

// The civil date `days` after 1970-01-01 (proleptic Gregorian); the inverse of DaysFromCivil.
CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned day = doy - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

}  // namespace

double DateTimeValue(const CalendarTime& t) {
  constexpr std::int64_t kDays1899To1970 = 25569;
  const std::int64_t days =
      DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) +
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

std::string FormatIso8601(const ZonedTime& t) {
  CalendarTime when = t.local;
  int offset = t.utcOffsetSeconds;
  if (offset % 60 != 0) {
    // Back to UTC through the day count, which handles every carry.
    const std::int64_t days = DaysFromCivil(when.year, static_cast<unsigned>(when.month),
                                            static_cast<unsigned>(when.day));
    const std::int64_t seconds =
        days * 86400 + (when.hour * 60 + when.minute) * 60 + when.second - offset;
    const std::int64_t utcDays = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
    const std::int64_t ofDay = seconds - utcDays * 86400;
    const CivilDate date = CivilFromDays(utcDays);
    when.year = date.year;
    when.month = date.month;
    when.day = date.day;
    when.hour = static_cast<int>(ofDay / 3600);
    when.minute = static_cast<int>(ofDay / 60 % 60);
    when.second = static_cast<int>(ofDay % 60);
    offset = 0;
  }
  const char sign = offset < 0 ? '-' : '+';
  const int magnitude = (offset < 0 ? -offset : offset) / 60;
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", when.year,
                when.month, when.day, when.hour, when.minute, when.second, sign, magnitude / 60,
                magnitude % 60);
  return text;
}

}  // namespace tarnwick
