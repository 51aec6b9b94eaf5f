// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorded_unhide.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "entry_actions.h"
#include "unhide_journal.h"

namespace tarnwick {

namespace {

// A batch costs one flush of the journal: it ends at this many entries, or
// once it has been gathered for kBatchTime, whichever comes first.
constexpr std::size_t kBatchEntries = 4096;
constexpr auto kBatchTime = std::chrono::milliseconds(100);
// An entry that cannot be found while this many are held may have found no
// descriptor left: the batch is finished first and the entry tried once more,
// and the last kHeadroom entries found go back to the next batch, so that
// the reuse stamps of those acted on have descriptors to open.
constexpr std::size_t kRetryAfter = 32;
constexpr std::size_t kHeadroom = 16;

constexpr std::string_view kNotAsListedText =
    "gone, not the entry that was listed, or its attributes cannot be read";
constexpr std::string_view kNotWrittenText = "its attributes could not be written";
constexpr std::string_view kNotRecordedText =
    "its state could not be recorded in the journal, so this change could not be undone";

struct HeldEntry {
  std::size_t target = 0;
  std::unique_ptr<ActionEntry> entry;
  std::optional<std::size_t> record;  // its index in the journal, when recorded
  std::size_t recordsAt = 0;          // the size of the batch's records before its own
};

}  // namespace

RecordedUnhide UnhideRecorded(FileSystem& fs, const std::vector<UnhideTarget>& targets,
                              JournalWriter* journal, std::size_t firstRecord, bool onlyRecorded) {
  RecordedUnhide result;
  result.unhidden.assign(targets.size(), false);
  result.why.assign(targets.size(), {});
  std::size_t nextRecord = firstRecord;
  const auto journalFailed = [&] {
    journal = nullptr;
    result.journalKept = false;
  };
  // The batch before, held until the next one holds its first entry, so
  // that the folders the two share stay open between them.
  std::vector<HeldEntry> previous;
  std::size_t i = 0;
  std::size_t retried = targets.size();
  while (i < targets.size()) {
    std::vector<HeldEntry> batch;
    std::string records;
    bool letGo = false;
    const auto started = std::chrono::steady_clock::now();
    for (; i < targets.size() && batch.size() < kBatchEntries; ++i) {
      result.why[i] = {};
      // An entry that is not there, or not the one scanned, fails untouched.
      if (!targets[i].identity.known) {
        result.why[i] = kNoIdentityText;
        continue;
      }
      auto entry = fs.OpenForAction(targets[i].path, targets[i].identity);
      if (!entry && batch.size() >= kRetryAfter && retried != i) {
        retried = i;
        letGo = true;
        break;
      }
      if (!entry) {
        result.why[i] = kNotAsListedText;
        continue;
      }
      previous.clear();
      HeldEntry held{i, std::move(entry), std::nullopt, records.size()};
      if (journal) {
        const FileIdentity identity = held.entry->Identity();
        // Taken as found: the entry was opened a moment ago and nothing has been changed since.
        auto before = held.entry->StoredStateAsFound();
        if (identity.known && before && !before->empty()) {
          held.record = nextRecord;
          // Absolute, so that an undo from any folder finds it.
          records +=
              JournalEntryLine(nextRecord++, {fs.AbsolutePath(targets[i].path), identity,
                                              std::move(*before), std::nullopt, std::nullopt});
        }
      }
      batch.push_back(std::move(held));
      if (std::chrono::steady_clock::now() - started >= kBatchTime) {
        ++i;
        break;
      }
    }
    if (letGo) {
      // Out of descriptors: the last entries found wait for the next batch.
      const std::size_t keep = batch.size() - kHeadroom;
      const HeldEntry& first = batch[keep];
      i = first.target;
      records.resize(first.recordsAt);
      for (std::size_t k = keep; k < batch.size(); ++k) {
        if (batch[k].record) {
          nextRecord = *batch[k].record;
          break;
        }
      }
      batch.resize(keep);
    }
    // Write-ahead: nothing of the batch changes before its records are on disk.
    if (journal && !records.empty() && !(journal->Append(records) && journal->Sync())) {
      journalFailed();
    }
    std::string afters;
    const auto act = [&](HeldEntry& held) {
      if (onlyRecorded && (!journal || !held.record)) {
        result.why[held.target] = kNotRecordedText;
        return;
      }
      result.unhidden[held.target] = UnhideOpenedEntry(*held.entry);
      if (!result.unhidden[held.target]) result.why[held.target] = kNotWrittenText;
      if (!journal || !held.record) return;
      // As the write left it: read again, a change by someone else in between would be taken
      // for the unhide's own and undone with it.
      if (const auto after = held.entry->StoredStateAsLeft(); after && !after->empty()) {
        afters += JournalAfterLine(*held.record, *after, held.entry->ReuseStamp());
      }
    };
    for (HeldEntry& held : batch) {
      act(held);
      // Let go once done, all but the last: each gives the next a descriptor,
      // and the last keeps the folders it shares with the next batch open.
      if (&held != &batch.back()) held.entry.reset();
    }
    if (journal && !afters.empty() && !journal->Append(afters)) journalFailed();
    previous = std::move(batch);
  }
  if (journal && !journal->Sync()) journalFailed();
  result.nextRecord = nextRecord;
  return result;
}

}  // namespace tarnwick
