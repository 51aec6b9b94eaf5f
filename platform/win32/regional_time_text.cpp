// SPDX-License-Identifier: GPL-3.0-or-later
// platform/files.h's regional date text on Windows: the user's short date
// format, then the time format, as the regional settings give them.
#include "platform/files.h"
#include "wide_text.h"
#include "windows_api.h"

namespace tarnwick::platform {

std::string RegionalDateTimeText(const CalendarTime& time) {
  SYSTEMTIME fields{};
  fields.wYear = static_cast<WORD>(time.year);
  fields.wMonth = static_cast<WORD>(time.month);
  fields.wDay = static_cast<WORD>(time.day);
  fields.wHour = static_cast<WORD>(time.hour);
  fields.wMinute = static_cast<WORD>(time.minute);
  fields.wSecond = static_cast<WORD>(time.second);
  wchar_t date[128] = {};
  const int dateLength =
      ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &fields, nullptr, date, 128);
  std::string text = win32::Utf8Text(
      std::wstring_view(date, dateLength > 0 ? static_cast<std::size_t>(dateLength - 1) : 0));
  if (time.hour != 0 || time.minute != 0 || time.second != 0) {
    wchar_t clock[128] = {};
    const int clockLength = ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &fields, nullptr, clock, 128);
    if (clockLength > 1) {
      text += ' ';
      text += win32::Utf8Text(std::wstring_view(clock, static_cast<std::size_t>(clockLength - 1)));
    }
  }
  return text;
}

}  // namespace tarnwick::platform
