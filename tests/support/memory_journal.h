// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A journal kept in memory, as the journal file would keep it: every record
// taken, every sync a success.

#include <string>
#include <string_view>

#include "core/recorded_unhide.h"
#include "core/unhide_journal.h"

namespace tarnwick::testing {

class MemoryJournal final : public JournalWriter {
 public:
  bool Append(std::string_view records) override {
    text += records;
    return true;
  }
  bool Sync() override { return true; }
  std::string text = JournalHeader();
};

}  // namespace tarnwick::testing
