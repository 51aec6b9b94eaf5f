// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clock, local time and the regional date and time separators on Windows.

#include "core/file_system.h"

namespace tarnwick::win32 {

class Win32TimeServices final : public TimeServices {
 public:
  // GetTickCount.
  std::uint32_t TickCount() override;
  // FileTimeToLocalFileTime, then FileTimeToSystemTime; nullopt when either fails.
  std::optional<CalendarTime> LocalTimeOfFileTime(FileTime time) override;
  // The first character of the user's LOCALE_SDATE and LOCALE_STIME; '/' and
  // ':' where the locale gives none.
  DateTimeSeparators Separators() override;
};

}  // namespace tarnwick::win32
