// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's Unhide and Delete on rows of the result list.

#include <string>
#include <vector>

#include "core/entry_actions.h"
#include "core/file_system.h"

class QWidget;

namespace tarnwick::ui {

class Dialogs;
class ResultModel;

// Unhides (keeping the journal at `journalPath`) or deletes the entries of
// `rows` through the identities their rows hold, removes the rows of those
// done, and reports in one box over `owner`, naming each entry that was not
// acted on with the reason. `rows` come last first, so that removing one
// leaves the numbers of the others.
void UnhideOrDeleteRows(EntryAction action, const std::vector<int>& rows, ResultModel& model,
                        QWidget* owner, Dialogs& dialogs, FileSystem& fs,
                        const std::string& journalPath);

}  // namespace tarnwick::ui
