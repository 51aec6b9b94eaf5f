// SPDX-License-Identifier: GPL-3.0-or-later
// platform/files.h's regional date text on Linux: the locale's date format,
// then its time format, as LC_TIME gives them.
#include <langinfo.h>

#include <chrono>
#include <ctime>

#include "platform/files.h"

namespace tarnwick::platform {

namespace {

// One strftime conversion of the calendar fields; empty when the format yields nothing.
std::string Strftime(const char* format, const CalendarTime& t) {
  using namespace std::chrono;
  const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                            day{static_cast<unsigned>(t.day)}};
  const sys_days days{date};
  struct tm fields {};
  fields.tm_year = t.year - 1900;
  fields.tm_mon = t.month - 1;
  fields.tm_mday = t.day;
  fields.tm_hour = t.hour;
  fields.tm_min = t.minute;
  fields.tm_sec = t.second;
  fields.tm_wday = static_cast<int>(weekday{days}.c_encoding());
  fields.tm_yday = static_cast<int>((days - sys_days{date.year() / January / 1}).count());
  fields.tm_isdst = -1;
  char text[256];
  const std::size_t length = std::strftime(text, sizeof text, format, &fields);
  return std::string(text, length);
}

}  // namespace

std::string RegionalDateTimeText(const CalendarTime& time) {
  std::string text = Strftime(::nl_langinfo(D_FMT), time);
  if (time.hour != 0 || time.minute != 0 || time.second != 0) {
    text += ' ';
    text += Strftime(::nl_langinfo(T_FMT), time);
  }
  return text;
}

}  // namespace tarnwick::platform
