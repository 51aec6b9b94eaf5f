// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's Unhide with its journal, and Ctrl+Z, which takes the
// last Unhide back.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_system.h"
#include "core/recorded_unhide.h"

class QString;
class QWidget;

namespace tarnwick::ui {

class Dialogs;

// Unhides the targets in order, recording each in the journal at
// `journalPath` (none is kept when it is empty) before changing it; per target
// whether it was unhidden. When the journal cannot be kept, an error box over
// `owner` says that this Unhide cannot be undone; the unhide goes on.
RecordedUnhide UnhideKeepingJournal(QWidget* owner, Dialogs& dialogs, FileSystem& fs,
                                    const std::vector<UnhideTarget>& targets,
                                    const std::string& journalPath);

// One line per entry not acted on, "PATH: reason" (the first twenty, then
// how many more), each line begun with a line end.
QString NamedFailures(const std::vector<std::pair<std::string, std::string_view>>& failures);

// Takes back the Unhide recorded at `journalPath` and reports in one box over
// `owner`: information when every entry was restored, an error naming each
// entry and what became of it when one was skipped, "There is no Unhide to
// undo." when there is none. A damaged journal is refused untouched; any
// other is removed once gone through.
void UndoLastUnhide(QWidget* owner, Dialogs& dialogs, FileSystem& fs,
                    const std::string& journalPath);

}  // namespace tarnwick::ui
