// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clock, local time and the regional date and time separators on Linux.

#include "core/file_system.h"

namespace tarnwick::posix {

class PosixTimeServices final : public TimeServices {
 public:
  // CLOCK_MONOTONIC in milliseconds, wrapped to 32 bits.
  std::uint32_t TickCount() override;
  // localtime_r of the file time; nullopt outside the years 1601 to 9999.
  std::optional<CalendarTime> LocalTimeOfFileTime(FileTime time) override;
  // From the LC_TIME locale's date and time formats.
  DateTimeSeparators Separators() override;
};

// The separator a strftime format puts between its fields: the first
// character after a conversion that is neither a letter, a digit nor a space;
// `fallback` when there is none.
char SeparatorOfFormat(const char* format, char fallback);

}  // namespace tarnwick::posix
