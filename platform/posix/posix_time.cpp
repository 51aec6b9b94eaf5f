// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix_time.h"

#include <langinfo.h>
#include <time.h>

#include <cctype>

namespace tarnwick::posix {

std::uint32_t PosixTimeServices::TickCount() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                  static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

std::optional<CalendarTime> PosixTimeServices::LocalTimeOfFileTime(FileTime time) {
  constexpr std::int64_t kTicksPerSecond = 10000000;
  const auto ticks = static_cast<std::int64_t>(time) - kFileTimeUnixEpoch;
  std::int64_t seconds = ticks / kTicksPerSecond;
  std::int64_t remainder = ticks % kTicksPerSecond;
  if (remainder < 0) {
    remainder += kTicksPerSecond;
    --seconds;
  }
  const auto unixTime = static_cast<time_t>(seconds);
  struct tm local {};
  if (::localtime_r(&unixTime, &local) == nullptr) return std::nullopt;
  const int year = local.tm_year + 1900;
  if (year < 1601 || year > 9999) return std::nullopt;
  return CalendarTime{year,
                      local.tm_mon + 1,
                      local.tm_mday,
                      local.tm_hour,
                      local.tm_min,
                      local.tm_sec,
                      static_cast<int>(remainder / 10000)};
}

char SeparatorOfFormat(const char* format, char fallback) {
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    while (*p == 'E' || *p == 'O' || *p == '-' || *p == '_' || *p == '0' || *p == '^' || *p == '#')
      ++p;
    if (*p == '\0') break;
    switch (*p) {  // conversions that carry their own separator
      case 'D':
        return '/';
      case 'F':
        return '-';
      case 'T':
      case 'R':
        return ':';
      default:
        break;
    }
    const char next = p[1];
    if (next != '\0' && next != '%' && static_cast<unsigned char>(next) < 0x80 &&
        !std::isalnum(static_cast<unsigned char>(next)) &&
        !std::isspace(static_cast<unsigned char>(next))) {
      return next;
    }
  }
  return fallback;
}

DateTimeSeparators PosixTimeServices::Separators() {
  return {SeparatorOfFormat(::nl_langinfo(D_FMT), '/'),
          SeparatorOfFormat(::nl_langinfo(T_FMT), ':')};
}

}  // namespace tarnwick::posix
