// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Restore carried out as its plan says, every change recorded in the
// journal before it is made, so that the undo puts everything back.

#include <string>
#include <vector>

#include "file_system.h"
#include "recorded_unhide.h"
#include "restore_plan.h"

namespace tarnwick {

struct RestoreLineResult {
  bool done = false;
  std::string why;  // when not done: what stopped it
};

struct RecordedRestore {
  std::vector<RestoreLineResult>
      lines;  // per line of the plan; unticked and kLeave lines: not done, no reason
  int moved = 0;
  int unhidden = 0;
  int failed = 0;
  // False when the journal failed: what changed from then on cannot be undone.
  bool journalKept = true;
  std::size_t nextRecord = 0;  // the index the journal's next entry record takes
};

// Carries out the ticked lines of `plan`, the moves first. The quarantine
// folder is made hidden at the root (or the one there is held, a folder of
// its own and never a link), and this Restore's folder inside it; each
// entry is found once (its identity checked), recorded with where it goes,
// the record made durable, and only then moved through the handle held,
// never over an entry and never to another volume, and its permission to run
// taken away. Nothing is moved without its record: an entry whose state
// cannot be recorded stays where it is. The unhides follow as UnhideRecorded
// does them, in the same journal.
// Records are numbered from `firstRecord`: the Restores of several volumes
// share one journal.
RecordedRestore RestoreRecorded(FileSystem& fs, const RestorePlan& plan, JournalWriter& journal,
                                std::size_t firstRecord = 0);

// The one report after a Restore: "Restore: 3 moved to the quarantine, 5 unhidden."
// ending in ", 1 failed!" when a line could not be carried out.
std::string RestoreReportText(const RecordedRestore& done);

}  // namespace tarnwick
