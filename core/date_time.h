// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File times, local calendar fields and the two time texts of the program.

#include <cstdint>
#include <string>

namespace tarnwick {

// 100-ns ticks since 1601-01-01 UTC, as Windows keeps file times.
using FileTime = std::uint64_t;

// Ticks between 1601-01-01 and 1970-01-01.
inline constexpr std::int64_t kFileTimeUnixEpoch = 116444736000000000LL;

// File time of a Unix time (seconds and nanoseconds); 0 when it lies before 1601.
FileTime FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds);

// A point in local time, broken into calendar fields.
struct CalendarTime {
  int year = 0;   // four digits
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;   // 0 to 23
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Days since 1899-12-30, the fraction being the time of day.
double DateTimeValue(const CalendarTime& t);

// The separators of the user's regional settings.
struct DateTimeSeparators {
  char date = '/';
  char time = ':';
};

// "mm/dd/yyyy hh:nn ss am/pm" with the given separators: the Modified column.
std::string FormatModifiedText(const CalendarTime& t, DateTimeSeparators separators);

// A local time and how far the local clock was ahead of UTC at that moment.
struct ZonedTime {
  CalendarTime local;
  int utcOffsetSeconds = 0;
};

// ISO 8601 to the second with the UTC offset, "2026-12-16T05:34:53+01:00". An
// offset of no whole minutes (old local mean times) is given as the same
// instant in UTC, "+00:00", since the format has no seconds in offsets.
std::string FormatIso8601(const ZonedTime& t);

}  // namespace tarnwick
