// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unhide of a selection that records every entry in the unhide journal before
// it changes it, so that the last Unhide can be taken back (unhide_undo.h).

#include <string>
#include <string_view>
#include <vector>

#include "file_system.h"
#include "result_row.h"

namespace tarnwick {

// Where an Unhide's journal goes: the file the platform keeps in the user's
// state folder, begun (with its header) before the unhide.
class JournalWriter {
 public:
  virtual ~JournalWriter() = default;
  // Appends whole records; false when they could not all be written.
  virtual bool Append(std::string_view records) = 0;
  // Makes everything appended so far durable; false when it may not be.
  virtual bool Sync() = 0;
};

struct UnhideTarget {
  std::string path;
  FileIdentity identity;  // of the listed entry; unknown: refused untouched
};

struct RecordedUnhide {
  std::vector<bool> unhidden;         // per target, true where UnhideEntry would say so
  std::vector<std::string_view> why;  // per target not unhidden, the reason; empty otherwise
  // False when the journal failed: what was unhidden from then on cannot be undone.
  bool journalKept = true;
  std::size_t nextRecord = 0;  // the index the journal's next entry record takes
};

// Unhides the targets in the given order as UnhideEntry does, in batches
// (a target of unknown identity is refused, never looked up by its path):
// every entry of a batch is found once (its identity checked), its identity
// and stored state are appended to `journal` and made durable, and only then
// is the batch unhidden through the entries held, and the state each was left
// in appended. An entry whose state cannot be kept is unhidden unrecorded.
// Without a `journal` nothing is recorded. Records are numbered from
// `firstRecord`: a journal that holds records already goes on after them.
// With `onlyRecorded`, an entry whose record could not be made durable is
// not unhidden (a Restore changes nothing it could not take back).
RecordedUnhide UnhideRecorded(FileSystem& fs, const std::vector<UnhideTarget>& targets,
                              JournalWriter* journal, std::size_t firstRecord = 0,
                              bool onlyRecorded = false);

}  // namespace tarnwick
