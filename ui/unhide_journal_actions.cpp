// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unhide_journal_actions.h"

#include <QCoreApplication>
#include <QString>

#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "platform/unhide_journal_file.h"
#include "ui/core_texts.h"
#include "ui/dialogs.h"
#include "ui/path_text.h"

namespace tarnwick::ui {

namespace {

// Entries named in the undo's box; the rest are counted.
constexpr std::size_t kNamedEntries = 20;

// The length is passed explicitly because a string_view need not end in a NUL.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The summary, then one line per entry, the skipped ones first.
QString UndoReport(const std::vector<UndoResult>& results, bool restore) {
  QString text = UndoSummaryLine(results, restore);
  // The pointers lead into results. Two passes put the skipped entries first and keep the order of
  // results within each group, so the limit cuts the restored ones before the skipped ones. With
  // 25 results, 3 of them skipped, the report names those 3, then 17 others, and ends with "...
  // and 5 more".
  std::vector<const UndoResult*> order;
  for (const UndoResult& r : results) {
    if (IsSkipped(r.outcome)) order.push_back(&r);
  }
  for (const UndoResult& r : results) {
    if (!IsSkipped(r.outcome)) order.push_back(&r);
  }
  text += "\n";
  for (std::size_t i = 0; i < order.size() && i < kNamedEntries; ++i) {
    // Both values go in through one arg call, so a "%2" inside the first is kept as it is; with
    // chained calls the second value would replace it.
    text += "\n" + QCoreApplication::translate("UnhideJournal", "%1: %2")
                       .arg(CoreText(UndoOutcomeText(order[i]->outcome)),
                            LeftToRightInRightToLeft(DisplayPath(order[i]->path)));
  }
  if (order.size() > kNamedEntries) {
    text += "\n" + QCoreApplication::translate("UnhideJournal", "... and %1 more")
                       .arg(order.size() - kNamedEntries);
  }
  return text;
}

}  // namespace

RecordedUnhide UnhideKeepingJournal(QWidget* owner, Dialogs& dialogs, FileSystem& fs,
                                    const std::vector<UnhideTarget>& targets,
                                    const std::string& journalPath) {
  std::string error;
  // An empty path means that no journal was asked for: the pointer stays null and no box is shown.
  // A null pointer although a path was given means that the journal could not be begun, and error
  // is shown as the reason.
  const auto journal =
      journalPath.empty() ? nullptr : platform::BeginUnhideJournal(journalPath, error);
  if (!journalPath.empty() && !journal) {
    dialogs.Error(
        owner, QCoreApplication::translate("UnhideJournal",
                                           "The journal %1 cannot be written (%2), so this Unhide "
                                           "cannot be undone!")
                   .arg(LeftToRightInRightToLeft(DisplayPath(journalPath)), Text(error)));
  }
  const RecordedUnhide done = UnhideRecorded(fs, targets, journal.get());
  // journalKept counts only when a journal was begun; without the first test, a failed start could
  // bring up a second box.
  if (journal && !done.journalKept) {
    dialogs.Error(
        owner, QCoreApplication::translate("UnhideJournal",
                                           "The journal %1 could not be written to its end, so not "
                                           "all of this Unhide can be undone!")
                   .arg(LeftToRightInRightToLeft(DisplayPath(journalPath))));
  }
  return done;
}

// Every line starts with its own line end, so the result can be appended straight to a heading,
// and an empty list adds nothing. 23 failures give 20 named lines and then "... and 3 more".
QString NamedFailures(const std::vector<std::pair<std::string, std::string_view>>& failures) {
  QString text;
  for (std::size_t i = 0; i < failures.size() && i < kNamedEntries; ++i) {
    text += "\n" + QCoreApplication::translate("UnhideJournal", "%1: %2")
                       .arg(DisplayPath(failures[i].first), CoreText(failures[i].second));
  }
  if (failures.size() > kNamedEntries) {
    text += "\n" + QCoreApplication::translate("UnhideJournal", "... and %1 more")
                       .arg(failures.size() - kNamedEntries);
  }
  return text;
}

void UndoLastUnhide(QWidget* owner, Dialogs& dialogs, FileSystem& fs,
                    const std::string& journalPath) {
  using Status = platform::JournalFileText::Status;
  const platform::JournalFileText file = platform::ReadUnhideJournal(journalPath);
  if (file.status == Status::kFailed) {
    dialogs.Error(
        owner, QCoreApplication::translate("UnhideJournal", "The journal %1 cannot be read (%2)!")
                   .arg(LeftToRightInRightToLeft(DisplayPath(journalPath)), Text(file.error)));
    return;
  }
  // A status that is neither kFailed nor kRead stands for an empty journal, not a damaged one, so
  // it passes the check below and ends in the nothing-to-undo box.
  const JournalParse parsed =
      file.status == Status::kRead ? ParseJournal(file.text) : JournalParse{UnhideJournal{}, {}};
  if (!parsed.journal) {
    dialogs.Error(
        owner, QCoreApplication::translate("UnhideJournal",
                                           "The journal %1 is damaged (%2); nothing was restored!")
                   .arg(LeftToRightInRightToLeft(DisplayPath(journalPath)), Text(parsed.error)));
    return;
  }
  if (parsed.journal->entries.empty()) {
    dialogs.Information(owner, CoreText(kNothingToUndoText));
    return;
  }
  // The file system is changed from here on; the early returns above come before any entry is
  // restored or the journal is removed.
  const std::vector<UndoResult> results = UndoUnhide(fs, *parsed.journal);
  const bool restore = IsRestoreJournal(*parsed.journal);
  // Taken back once: a second Ctrl+Z finds nothing of this Unhide to do. An
  // undo that found none of its entries where they were keeps it for another try.
  const bool found = FoundAnyEntry(results);
  if (found) platform::RemoveUnhideJournal(journalPath, file);
  bool skipped = false;
  // One skipped entry is enough to make the report an error box, even when the rest went through.
  for (const UndoResult& r : results) skipped = skipped || IsSkipped(r.outcome);
  // Tested before skipped, because this report also has to say that the journal stays.
  if (!found) {
    dialogs.Error(owner,
                  UndoReport(results, restore) + "\n\n" +
                      QCoreApplication::translate(
                          "UnhideJournal",
                          "The journal %1 is kept: no entry it names was found where it was.")
                          .arg(LeftToRightInRightToLeft(DisplayPath(journalPath))));
  } else if (skipped) {
    dialogs.Error(owner, UndoReport(results, restore));
  } else {
    dialogs.Information(owner, UndoReport(results, restore));
  }
}

}  // namespace tarnwick::ui
