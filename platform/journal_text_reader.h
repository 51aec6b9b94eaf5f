// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of reading the unhide journal that is the same on every system.

#include <cstdint>
#include <string>

#include "platform/unhide_journal_file.h"

namespace tarnwick::platform {

// A journal beyond this is no journal this program wrote for a selection.
inline constexpr std::uint64_t kLargestJournal = std::uint64_t{1} << 30;

// Every byte of the journal at `path`, which is there: kFailed with the
// system's words when it cannot be read, and with `tooLarge` when it is larger
// than any journal this program writes.
JournalFileText ReadJournalText(const std::string& path, const std::string& tooLarge);

}  // namespace tarnwick::platform
