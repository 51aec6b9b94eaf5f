// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/rows_unhide_delete.h"

#include <string_view>
#include <utility>

#include "core/recorded_unhide.h"
#include "ui/core_texts.h"
#include "ui/dialogs.h"
#include "ui/unhide_journal_actions.h"
#include "ui/widgets/result_model.h"

namespace tarnwick::ui {

// Unhiding runs as one batch before the loop, deleting entry by entry inside it. The loop sorts
// either outcome into rows to remove and failures to name. The model loses its rows only after the
// loop, so the row numbers used there still fit, and one box reports the whole.
void UnhideOrDeleteRows(EntryAction action, const std::vector<int>& rows, ResultModel& model,
                        QWidget* owner, Dialogs& dialogs, FileSystem& fs,
                        const std::string& journalPath) {
  RecordedUnhide unhidden;
  if (action == EntryAction::kUnhide) {
    std::vector<UnhideTarget> targets;
    // One target per row in the same order, since the loop below reads the results for rows[i] at
    // index i.
    for (const int row : rows) targets.push_back({model.pathBytes(row), model.identity(row)});
    unhidden = UnhideKeepingJournal(owner, dialogs, fs, targets, journalPath);
  }
  std::vector<int> done;
  // Each entry not acted on is named with the reason, as tarnwick-scan names it.
  std::vector<std::pair<std::string, std::string_view>> failures;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = rows[i];
    const std::string path = model.pathBytes(row);
    const FileIdentity identity = model.identity(row);
    if (action == EntryAction::kUnhide ? unhidden.unhidden[i]
                                       : DeleteListedEntry(fs, path, identity)) {
      done.push_back(row);
      continue;
    }
    // A failed delete has two reasons: a row without a known identity gets kNoIdentityText, any
    // other kNotDeletedText.
    const std::string_view why = action == EntryAction::kUnhide ? unhidden.why[i]
                                 : identity.known               ? kNotDeletedText
                                                                : kNoIdentityText;
    failures.emplace_back(path, why);
  }
  // The order of rows is kept: from 9, 5, 2 with 5 failing, 9 and 2 are removed.
  model.removeEntries(std::move(done));
  const QString report = CoreText(ActionReportText(action, static_cast<int>(failures.size())));
  if (failures.empty()) {
    dialogs.Information(owner, report);
  } else {
    dialogs.Error(owner, report + u'\n' + NamedFailures(failures));
  }
}

}  // namespace tarnwick::ui
