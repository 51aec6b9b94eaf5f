// SPDX-License-Identifier: GPL-3.0-or-later
#include "unhide_undo.h"

#include <memory>
#include <utility>

namespace tarnwick {

namespace {

// `path` as the folder that holds it and its name there.
std::pair<std::string, std::string> SplitPath(const std::string& path, char delimiter) {
  const std::size_t last = path.find_last_of(delimiter);
  if (last == std::string::npos) return {".", path};
  // The root keeps its delimiter: "/" and "E:\\".
  std::string folder = path.substr(0, last);
  if (folder.empty() || folder.back() == ':') folder += delimiter;
  return {std::move(folder), path.substr(last + 1)};
}

// Moves the entry a Restore put away back to its name in the very folder it
// left; kRestored when it is there again.
UndoOutcome MoveBack(FileSystem& fs, ActionEntry& entry, const JournalEntry& recorded) {
  const auto [folderPath, name] = SplitPath(recorded.path, fs.PathDelimiter());
  SystemError why;
  const auto folder = fs.OpenFolderForAction(folderPath, why);
  if (!folder || folder->Identity() != recorded.movedFrom) return UndoOutcome::kFolderGone;
  if (entry.MoveInto(*folder, name, why)) return UndoOutcome::kRestored;
  // Only an entry of that name tells "taken"; the entry itself says nothing more.
  return fs.FindEntry(recorded.path) ? UndoOutcome::kNameTaken : UndoOutcome::kFailed;
}

// `entry` is left holding the entry found, if any.
UndoOutcome UndoEntry(FileSystem& fs, const JournalEntry& recorded,
                      std::unique_ptr<ActionEntry>& entry) {
  // Never acts on a path alone: the entry must be the very one recorded.
  if (!recorded.identity.known) return UndoOutcome::kGone;
  // A move recorded may not have happened (a Restore cut short, a move refused).
  bool moved = false;
  if (recorded.movedTo) {
    entry = fs.OpenForAction(*recorded.movedTo, recorded.identity);
    moved = entry != nullptr;
  }
  if (!entry) entry = fs.OpenForAction(recorded.path, recorded.identity);
  if (!entry) return UndoOutcome::kGone;
  const auto now = entry->SaveStoredState();
  if (!now) return UndoOutcome::kFailed;
  if (!moved && *now == recorded.before) return UndoOutcome::kUnchanged;
  if (!recorded.after) {
    // Moved, and cut short before what it was left in was recorded: nothing
    // but its permission to run may have changed since it was recorded.
    if (!moved || !entry->SameButForExecution(*now, recorded.before)) {
      return UndoOutcome::kNotRecorded;
    }
    if (const UndoOutcome back = MoveBack(fs, *entry, recorded); back != UndoOutcome::kRestored) {
      return back;
    }
    return entry->RestoreExecution(recorded.before) ? UndoOutcome::kRestored : UndoOutcome::kFailed;
  }
  if (*now != *recorded.after) return UndoOutcome::kChanged;
  // The same inode number may have gone to a new entry since, left in the
  // same state: only the stamp tells.
  const auto stamp = entry->ReuseStamp();
  if (recorded.stamp) {
    if (stamp != recorded.stamp) return UndoOutcome::kGone;
  } else if (stamp) {
    return UndoOutcome::kUnproven;
  }
  if (moved) {
    if (const UndoOutcome back = MoveBack(fs, *entry, recorded); back != UndoOutcome::kRestored) {
      return back;
    }
    if (!entry->RestoreExecution(recorded.before)) return UndoOutcome::kFailed;
  }
  if (!entry->RestoreStoredState(recorded.before)) return UndoOutcome::kFailed;
  return UndoOutcome::kRestored;
}

// Removes the folders the action made that are still those folders and empty.
void RemoveMadeFolders(FileSystem& fs, const UnhideJournal& journal) {
  for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it) {
    if (const auto folder = fs.OpenForAction(it->path, it->identity)) folder->RemoveDirectory();
  }
}

}  // namespace

std::vector<UndoResult> UndoUnhide(FileSystem& fs, const UnhideJournal& journal) {
  std::vector<UndoResult> results;
  results.reserve(journal.entries.size());
  // The entry before stays held while the next is found: the file system may
  // reuse the folders it holds.
  std::unique_ptr<ActionEntry> previous;
  // The last first: an entry unhidden twice goes back through each step.
  for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
    std::unique_ptr<ActionEntry> entry;
    results.push_back({it->path, UndoEntry(fs, *it, entry)});
    if (entry) previous = std::move(entry);
  }
  previous.reset();
  RemoveMadeFolders(fs, journal);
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
    case UndoOutcome::kNameTaken:
      return "skipped (another entry holds its name now)";
    case UndoOutcome::kFolderGone:
      return "skipped (the folder it was moved out of is gone, or another one)";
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

bool IsRestoreJournal(const UnhideJournal& journal) {
  if (!journal.folders.empty()) return true;
  for (const JournalEntry& entry : journal.entries) {
    if (entry.movedTo) return true;
  }
  return false;
}

std::string UndoReportText(const std::vector<UndoResult>& results, bool restore) {
  const UndoCounts counts = CountUndoResults(results);
  std::string text = restore ? "Undo of the last Restore: " : "Undo of the last Unhide: ";
  text += std::to_string(counts.restored) + " restored";
  if (counts.unchanged > 0) {
    text += ", " + std::to_string(counts.unchanged) + " " +
            std::string(UndoOutcomeText(UndoOutcome::kUnchanged));
  }
  if (counts.skipped == 0) return text + ".";
  return text + ", " + std::to_string(counts.skipped) + " skipped!";
}

}  // namespace tarnwick
