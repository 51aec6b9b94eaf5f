// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo_output.h"

#include <cstdio>

#include "cli/standard_output.h"
#include "core/entry_actions.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "platform/native.h"
#include "platform/unhide_journal_file.h"

namespace tarnwick::cli {

std::string UndoLine(const std::string& outcome, const std::string& path) {
  return outcome + ": " + path;
}

int UnhideWithJournal(FileSystem& fs, const std::vector<UnhideTarget>& targets) {
  const std::string path = platform::UnhideJournalPath();
  std::string error = "the state folder is not known ($HOME is not set)";
  const auto journal = path.empty() ? nullptr : platform::BeginUnhideJournal(path, error);
  if (!journal) {
    Say("warning: this unhide cannot be undone: the journal " + path +
        " cannot be written: " + error);
  }
  const RecordedUnhide done = UnhideRecorded(fs, targets, journal.get());
  if (journal && !done.journalKept) {
    Say("warning: the journal " + path +
        " could not be written to its end; part of this unhide cannot be undone");
  }
  int failures = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (done.unhidden[i]) continue;
    ++failures;
    Say("not unhidden: " + ForStandardError(targets[i].path) + ": " + std::string(done.why[i]));
  }
  return failures;
}

int RunUndo(const Options& options) {
  const std::string path = platform::UnhideJournalPath();
  const platform::JournalFileText file = platform::ReadUnhideJournal(path);
  using Status = platform::JournalFileText::Status;
  if (file.status == Status::kFailed) {
    Say("cannot read the journal " + path + ": " + file.error);
    return 1;
  }
  const JournalParse parsed =
      file.status == Status::kRead ? ParseJournal(file.text) : JournalParse{UnhideJournal{}, {}};
  if (!parsed.journal) {
    Say("the journal " + path + " is damaged (" + parsed.error + "); nothing was restored");
    return 1;
  }
  if (parsed.journal->entries.empty()) {
    Say(std::string(kNothingToUndoText));
    return 1;
  }
  const auto fs = platform::NewFileSystem();
  const std::vector<UndoResult> results = UndoUnhide(*fs, *parsed.journal);
  StandardOutput out;
  bool skipped = false;
  for (const UndoResult& r : results) {
    skipped = skipped || IsSkipped(r.outcome);
    out.WriteRecord(UndoLine(std::string(UndoOutcomeText(r.outcome)), r.path),
                    options.nullTerminated ? std::string_view("\0", 1) : "\n");
  }
  // Taken back once: a second undo would find nothing of this unhide to do. An
  // undo that found none of its entries where they were (a stick not plugged
  // in, a folder moved) keeps it for another try.
  if (!FoundAnyEntry(results)) {
    Say("the journal " + path + " is kept: no entry it names was found where it was");
  } else if (!platform::RemoveUnhideJournal(path, file)) {
    Say("warning: cannot remove the journal " + path);
  }
  std::fprintf(stderr, "%s\n", UndoReportText(results, IsRestoreJournal(*parsed.journal)).c_str());
  if (!out.Finish()) {
    std::fprintf(stderr, "tarnwick-scan: write error: %s\n", out.Reason().c_str());
    return 1;
  }
  return skipped ? 1 : 0;
}

}  // namespace tarnwick::cli
