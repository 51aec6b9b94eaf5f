// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorded_restore.h"

#include <map>
#include <memory>

#include "entry_actions.h"
#include "unhide_journal.h"

namespace tarnwick {

namespace {

// OpenForAction gives a null entry without a cause, so one text covers them all;
// recorded_unhide.cpp uses the same words for its half of a Restore.
constexpr std::string_view kNotAsListedText =
    "gone, not the entry that was listed, or its attributes cannot be read";
constexpr std::string_view kNotRecordableText =
    "its state could not be recorded, so its move could not be undone";
constexpr std::string_view kJournalFailedText =
    "the journal could not be written, so this change could not be undone";

// The quarantine folders of one Restore, made as the first entry needs each,
// and each recorded before anything goes into it.
class QuarantineFolders {
 public:
  // `journal` is a reference to the caller's pointer, not a copy: a null set on either side tells
  // both that the journal has failed.
  QuarantineFolders(FileSystem& fs, const RestorePlan& plan, JournalWriter*& journal)
      : fs_(fs), plan_(plan), journal_(journal), delimiter_(fs.PathDelimiter()) {}

  // The folder for an entry whose folders below the root are `below` ("" at
  // the root); nullptr, `why` set, when it cannot be made.
  ActionFolder* For(std::string_view below, std::string& why) {
    // Nothing is made that could not be recorded, and a failure is not tried again.
    if (!journal_) {
      why = kJournalFailedText;
      return nullptr;
    }
    if (!failure_.empty()) {
      why = failure_;
      return nullptr;
    }
    if (!moment_ && !MakeMoment(failure_)) {
      why = failure_;
      return nullptr;
    }
    // Goes down one folder at a time from the moment folder, making what is missing. With `below`
    // "a/b" it makes "a", then "b" through the handle of "a"; a later "a/c" finds "a" in made_ and
    // makes just "c". With "" the loop is skipped and the moment folder itself is returned.
    ActionFolder* folder = moment_.get();
    std::string path = momentPath_;
    std::size_t at = 0;
    while (at < below.size()) {
      std::size_t end = below.find(delimiter_, at);
      if (end == std::string_view::npos) end = below.size();
      const std::string_view name = below.substr(at, end - at);
      path = JoinedPath(path, name, delimiter_);
      // The key is the whole path, so two folders named alike under different parents stay apart.
      // A failed Make leaves the slot null, and a later entry that needs this folder tries it
      // again.
      auto& held = made_[path];
      if (!held) {
        held = Make(*folder, name, false, false, path, why);
        if (!held) return nullptr;
      }
      // made_ owns the folder and keeps it for the life of this object, so the bare pointer stays
      // good after the return.
      folder = held.get();
      at = end + 1;
    }
    return folder;
  }

  // Where the entry whose relative path is `relative` goes.
  std::string Destination(std::string_view below, std::string_view name) const {
    // Needs a successful For() first, which sets momentPath_. The path must name the very place
    // For() leads to, because the journal stores this text while the move goes through the folder
    // handle.
    std::string path = momentPath_;
    if (!below.empty()) path = JoinedPath(path, below, delimiter_);
    return JoinedPath(path, QuarantinedName(name), delimiter_);
  }

 private:
  bool MakeMoment(std::string& why) {
    SystemError error;
    // An empty root stands for the top of the file system, which is opened by the delimiter alone.
    const std::string root = plan_.root.empty() ? std::string(1, delimiter_) : plan_.root;
    const auto rootFolder = fs_.OpenFolderForAction(root, error);
    if (!rootFolder) {
      why = "the volume's root could not be opened: " + error.text;
      return false;
    }
    // Made absolute because the paths of the folders inside are built from it and go into the
    // journal.
    const std::string outerPath = fs_.AbsolutePath(plan_.quarantineFolder);
    outer_ = Make(*rootFolder, kQuarantineFolderName, true, true, outerPath, why);
    if (!outer_) return false;
    // Two Restores within one second: the second gets a folder of its own.
    for (int attempt = 1; attempt <= 9 && !moment_; ++attempt) {
      std::string name = plan_.quarantineName;
      if (attempt > 1) name += " (" + std::to_string(attempt) + ")";
      momentPath_ = JoinedPath(outerPath, name, delimiter_);
      bool taken = false;
      moment_ = Make(*outer_, name, false, false, momentPath_, why, &taken);
      if (!moment_ && !taken) return false;
    }
    if (!moment_) why = "the quarantine folder could not be made: every name is taken";
    return moment_ != nullptr;
  }

  // Makes `name` inside `parent`, or with `existing` accepts the one there, and returns its
  // handle. On failure it returns nullptr with `why` set; `taken` tells a name already in use from
  // other failures.
  std::unique_ptr<ActionFolder> Make(ActionFolder& parent, std::string_view name, bool hidden,
                                     bool existing, const std::string& path, std::string& why,
                                     bool* taken = nullptr) {
    MadeFolder made = parent.MakeFolder(name, hidden, existing);
    if (taken) *taken = made.taken;
    if (!made.folder) {
      why = made.taken ? "the quarantine folder could not be made: an entry of its name is there"
                       : "the quarantine folder could not be made: " + made.why.text;
      return nullptr;
    }
    // Recorded before anything goes into it, so that the undo removes it; a
    // folder that cannot be recorded goes again at once.
    const JournalFolder record{path, made.folder->Identity()};
    // A folder that was there already gets no record, so the undo has no line telling it to remove
    // a folder this Restore did not make.
    if (made.made &&
        !(journal_ && journal_->Append(JournalFolderLine(record)) && journal_->Sync())) {
      journal_ = nullptr;
      // The handle is let go before the folder is opened again for removal; the identity goes
      // along with the path, so that another entry under that name is not what gets removed.
      made.folder.reset();
      if (const auto unrecorded = fs_.OpenForAction(path, record.identity)) {
        unrecorded->RemoveDirectory();
      }
      why = kJournalFailedText;
      return nullptr;
    }
    // The folder is a member of `made`, which a return does not move by itself, and a unique_ptr
    // cannot be copied.
    return std::move(made.folder);
  }

  FileSystem& fs_;
  const RestorePlan& plan_;
  JournalWriter*& journal_;
  char delimiter_;
  std::unique_ptr<ActionFolder> outer_;
  std::unique_ptr<ActionFolder> moment_;
  std::string momentPath_;
  std::string failure_;  // why this Restore's folder could not be made
  std::map<std::string, std::unique_ptr<ActionFolder>> made_;
};

}  // namespace

// Works in two passes over the plan, moves and then unhides, and writes each outcome at the index
// of its plan line. Once `journal` is null, the remaining ticked lines fail with a reason and
// their entries stay unchanged.
RecordedRestore RestoreRecorded(FileSystem& fs, const RestorePlan& plan, JournalWriter& writer,
                                std::size_t firstRecord) {
  RecordedRestore result;
  result.lines.resize(plan.lines.size());
  JournalWriter* journal = &writer;
  QuarantineFolders folders(fs, plan, journal);
  const char delimiter = fs.PathDelimiter();
  std::size_t nextRecord = firstRecord;

  for (std::size_t i = 0; i < plan.lines.size(); ++i) {
    const RestorePlanLine& line = plan.lines[i];
    if (!line.ticked || line.step != RestoreStep::kQuarantine) continue;
    RestoreLineResult& done = result.lines[i];
    // Counted as failed up front, so that each `continue` below needs only to set a reason; a
    // successful move takes the count back.
    ++result.failed;  // until it is moved
    if (!line.identity.known) {
      done.why = kNoIdentityText;
      continue;
    }
    const auto entry = fs.OpenForAction(line.path, line.identity);
    if (!entry) {
      done.why = kNotAsListedText;
      continue;
    }
    const FileIdentity identity = entry->Identity();
    const FileIdentity from = entry->ParentIdentity();
    const auto before = entry->SaveStoredState();
    // An undo needs the entry's identity, its old folder and its old state; an empty state counts
    // as none.
    if (!identity.known || !from.known || !before || before->empty()) {
      done.why = kNotRecordableText;
      continue;
    }
    // With root "/mnt/u", the path "/mnt/u/docs/a.lnk" gives folders "docs" and name "a.lnk", so
    // the entry goes to "docs/a.lnk.quarantined" below the moment folder.
    const PlaceBelowRoot place = PlaceBelow(line.path, plan.root, delimiter);
    ActionFolder* folder = folders.For(place.folders, done.why);
    if (!folder) continue;
    if (!journal) {
      done.why = kJournalFailedText;
      continue;
    }
    const std::string to = folders.Destination(place.folders, place.name);
    // The number is used up even when the append or the move then fails, so no two entries share
    // one.
    const std::size_t record = nextRecord++;
    // The entry line and its move line go in one append and are synced before MoveInto, so a crash
    // in between leaves a record of a move not made rather than a move without a record. The two
    // empty fields are what is not known yet; JournalAfterLine follows under the same number.
    if (!(journal->Append(JournalEntryLine(record, {fs.AbsolutePath(line.path), identity, *before,
                                                    std::nullopt, std::nullopt}) +
                          JournalMoveLine(record, from, to)) &&
          journal->Sync())) {
      journal = nullptr;
      done.why = kJournalFailedText;
      continue;
    }
    SystemError error;
    if (!entry->MoveInto(*folder, QuarantinedName(place.name), error)) {
      done.why = "it could not be moved: " + error.text;
      continue;
    }
    done.done = true;
    --result.failed;
    ++result.moved;
    // Comes before the state is read again, so that the after record includes the lost permission.
    // On failure the line still counts as moved, and its `why` is set although `done` is true.
    if (!entry->ClearExecution())
      done.why = "moved, but its permission to run could not be taken away";
    if (const auto after = entry->SaveStoredState(); after && !after->empty()) {
      // Not synced here: a later Sync makes it durable, at the latest the one at the end.
      if (!journal->Append(JournalAfterLine(record, *after, entry->ReuseStamp()))) {
        journal = nullptr;
      }
    }
  }

  std::vector<UnhideTarget> targets;
  std::vector<std::size_t> lineOfTarget;
  for (std::size_t i = 0; i < plan.lines.size(); ++i) {
    const RestorePlanLine& line = plan.lines[i];
    if (!line.ticked || line.step != RestoreStep::kUnhide) continue;
    if (!journal) {
      result.lines[i].why = kJournalFailedText;
      ++result.failed;
      continue;
    }
    targets.push_back({line.path, line.identity});
    lineOfTarget.push_back(i);
  }
  if (journal && !targets.empty()) {
    // The pointer is passed by value, so a failure in there shows only in journalKept. Numbering
    // goes on from the moves, and `true` refuses entries that could not be recorded.
    const RecordedUnhide unhide = UnhideRecorded(fs, targets, journal, nextRecord, true);
    if (!unhide.journalKept) journal = nullptr;
    nextRecord = unhide.nextRecord;
    for (std::size_t t = 0; t < targets.size(); ++t) {
      RestoreLineResult& done = result.lines[lineOfTarget[t]];
      done.done = unhide.unhidden[t];
      done.why = std::string(unhide.why[t]);
      ++(done.done ? result.unhidden : result.failed);
    }
  }
  // Makes durable the after records of the moves when no unhide followed to sync them.
  if (journal && !journal->Sync()) journal = nullptr;
  result.journalKept = journal != nullptr;
  result.nextRecord = nextRecord;
  return result;
}

std::string RestoreReportText(const RecordedRestore& done) {
  std::string text = "Restore: " + std::to_string(done.moved) + " moved to the quarantine, " +
                     std::to_string(done.unhidden) + " unhidden";
  // Both counts are told even when nothing worked: two failures alone give "Restore: 0 moved to
  // the quarantine, 0 unhidden, 2 failed!".
  if (done.failed == 0) return text + ".";
  return text + ", " + std::to_string(done.failed) + " failed!";
}

}  // namespace tarnwick
