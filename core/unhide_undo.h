// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo of the last Unhide: every entry its journal names is put back into the
// stored state it had before, byte for byte, unless it changed since.

#include <string>
#include <string_view>
#include <vector>

#include "file_system.h"
#include "unhide_journal.h"

namespace tarnwick {

enum class UndoOutcome : std::uint8_t {
  kRestored,     // its stored state is the one from before the unhide again
  kUnchanged,    // it was in that state already
  kGone,         // skipped: its path no longer names the entry that was unhidden
  kChanged,      // skipped: its stored state is no longer the one the unhide left
  kNotRecorded,  // skipped: the state the unhide left was never recorded (the unhide was cut short)
  kFailed,       // skipped: its state could not be read or written
  kUnproven,     // skipped: recorded without the stamp that tells it from a later entry
  kNameTaken,    // skipped: moved by a Restore, and another entry holds its name now
  kFolderGone,   // skipped: moved by a Restore, and the folder it left is gone or another
};

struct UndoResult {
  std::string path;
  UndoOutcome outcome = UndoOutcome::kRestored;
};

// Puts back the entries of `journal`, the last changed first. Each is found
// by its path once (where a Restore moved it, else where it was), never
// through a link, and changed only when it is the entry recorded and stores
// exactly what the action left; a moved entry goes back to its name, never
// over another entry. Then the folders the action made are removed, the last
// made first, each where it is still that folder and empty.
std::vector<UndoResult> UndoUnhide(FileSystem& fs, const UnhideJournal& journal);

// True for the outcomes that leave an entry as the unhide left it or as it is now.
constexpr bool IsSkipped(UndoOutcome outcome) {
  return outcome != UndoOutcome::kRestored && outcome != UndoOutcome::kUnchanged;
}

// False when no entry of the journal was found where it was recorded (a
// volume not mounted, a folder moved): the journal is then kept for another try.
bool FoundAnyEntry(const std::vector<UndoResult>& results);

// The summary's counts, as the report's lines name the entries.
struct UndoCounts {
  int restored = 0;
  int unchanged = 0;
  int skipped = 0;
};
UndoCounts CountUndoResults(const std::vector<UndoResult>& results);

// What happened to one entry: "restored", "already as before" or "skipped (why)".
std::string_view UndoOutcomeText(UndoOutcome outcome);

// The one report after an undo: "Undo of the last Unhide: 3 restored, 1 skipped!"
// (an information text ending in "." when nothing was skipped), with
// ", 1 already as before" after the restored ones when any entry was.
// After a Restore's journal (`restore`), "Undo of the last Restore: ...".
std::string UndoReportText(const std::vector<UndoResult>& results, bool restore = false);

// True when `journal` is a Restore's: it moved entries or made folders.
bool IsRestoreJournal(const UnhideJournal& journal);

// What an undo says when there is no Unhide to take back.
inline constexpr std::string_view kNothingToUndoText = "There is no Unhide to undo.";

}  // namespace tarnwick
