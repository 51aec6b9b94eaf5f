// SPDX-License-Identifier: GPL-3.0-or-later
#include "unhide_undo.h"

namespace tarnwick {

namespace {

UndoOutcome UndoEntry(FileSystem& fs, const JournalEntry& recorded) {
  // Never acts on a path alone: the entry must be the very one recorded.
  if (!recorded.identity.known) return UndoOutcome::kGone;
  const auto entry = fs.OpenForAction(recorded.path, recorded.identity);
  if (!entry) return UndoOutcome::kGone;
  const auto now = entry->SaveStoredState();
  if (!now) return UndoOutcome::kFailed;
  if (*now == recorded.before) return UndoOutcome::kUnchanged;
  if (!recorded.after) return UndoOutcome::kNotRecorded;
  if (*now != *recorded.after) return UndoOutcome::kChanged;
  // The same inode number may have gone to a new entry since, left in the
  // same state: only the stamp tells.
  const auto stamp = entry->ReuseStamp();
  if (recorded.stamp) {
    if (stamp != recorded.stamp) return UndoOutcome::kGone;
  } else if (stamp) {
    return UndoOutcome::kUnproven;
  }
  if (!entry->RestoreStoredState(recorded.before)) return UndoOutcome::kFailed;
  return UndoOutcome::kRestored;
}

}  // namespace

std::vector<UndoResult> UndoUnhide(FileSystem& fs, const UnhideJournal& journal) {
  std::vector<UndoResult> results;
  results.reserve(journal.entries.size());
  // The last first: an entry unhidden twice goes back through each step.
  for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
    results.push_back({it->path, UndoEntry(fs, *it)});
  }
  return results;
}

std::string_view UndoOutcomeText(UndoOutcome outcome) {
  switch (outcome) {
    case UndoOutcome::kRestored:
      return "restored";
    case UndoOutcome::kUnchanged:
      return "already as before";
    case UndoOutcome::kGone:
      return "skipped (gone, or another entry under its name)";
    case UndoOutcome::kChanged:
      return "skipped (changed since the unhide)";
    case UndoOutcome::kNotRecorded:
      return "skipped (not recorded: the unhide was cut short)";
    case UndoOutcome::kFailed:
      return "skipped (its attributes could not be read or written)";
    case UndoOutcome::kUnproven:
      return "skipped (recorded by an earlier version, without what tells it from a new entry "
             "given its inode)";
  }
  return "skipped";
}

bool FoundAnyEntry(const std::vector<UndoResult>& results) {
  for (const UndoResult& r : results) {
    if (r.outcome != UndoOutcome::kGone) return true;
  }
  return results.empty();
}

UndoCounts CountUndoResults(const std::vector<UndoResult>& results) {
  UndoCounts counts;
  for (const UndoResult& r : results) {
    ++(r.outcome == UndoOutcome::kRestored    ? counts.restored
       : r.outcome == UndoOutcome::kUnchanged ? counts.unchanged
                                              : counts.skipped);
  }
  return counts;
}

std::string UndoReportText(const std::vector<UndoResult>& results) {
  const UndoCounts counts = CountUndoResults(results);
  std::string text = "Undo of the last Unhide: " + std::to_string(counts.restored) + " restored";
  if (counts.unchanged > 0) {
    text += ", " + std::to_string(counts.unchanged) + " " +
            std::string(UndoOutcomeText(UndoOutcome::kUnchanged));
  }
  if (counts.skipped == 0) return text + ".";
  return text + ", " + std::to_string(counts.skipped) + " skipped!";
}

}  // namespace tarnwick
