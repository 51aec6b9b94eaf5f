// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32_time.h"

#include "windows_api.h"

namespace tarnwick::win32 {

namespace {

char LocaleCharacter(LCTYPE type, char fallback) {
  char text[8] = {};
  if (::GetLocaleInfoA(LOCALE_USER_DEFAULT, type, text, sizeof text) == 0 || text[0] == '\0') {
    return fallback;
  }
  return text[0];
}

}  // namespace

std::uint32_t Win32TimeServices::TickCount() { return ::GetTickCount(); }

std::optional<CalendarTime> Win32TimeServices::LocalTimeOfFileTime(FileTime time) {
  FILETIME utc{};
  utc.dwLowDateTime = static_cast<DWORD>(time & 0xFFFFFFFFu);
  utc.dwHighDateTime = static_cast<DWORD>(time >> 32);
  FILETIME local{};
  SYSTEMTIME fields{};
  if (!::FileTimeToLocalFileTime(&utc, &local) || !::FileTimeToSystemTime(&local, &fields)) {
    return std::nullopt;
  }
  return CalendarTime{fields.wYear,   fields.wMonth,  fields.wDay,         fields.wHour,
                      fields.wMinute, fields.wSecond, fields.wMilliseconds};
}

DateTimeSeparators Win32TimeServices::Separators() {
  return {LocaleCharacter(LOCALE_SDATE, '/'), LocaleCharacter(LOCALE_STIME, ':')};
}

}  // namespace tarnwick::win32
