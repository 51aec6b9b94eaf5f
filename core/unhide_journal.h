// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal of the last Unhide or Restore: per entry its path, its identity
// and the attribute state its volume stored before the action (recorded
// before anything is written) and after it, where a Restore moved it to and
// the quarantine folders it made, so that the action can be taken back
// exactly, and only where nothing changed since.
//
// The journal is a text file of lines; each line ends with '\n'. The first is
//   tarnwick unhide journal 3
// then, in any order as long as an entry comes before its "move" and "after":
//   folder DEVICE INODE PATH CRC
//   entry INDEX DEVICE INODE PATH BEFORE CRC
//   move INDEX DEVICE INODE TO CRC
//   after INDEX AFTER STAMP CRC
// INDEX counts the entries from 0; DEVICE and INODE are decimal; PATH (absolute)
// has every byte outside '!'..'~', and '%', written as %XX; BEFORE and AFTER
// are the state bytes in lower-case hex; STAMP, in lower-case hex too, is what
// tells the entry from a later one given the same inode (ActionEntry::ReuseStamp),
// left out where the volume gives none; CRC is the CRC-32 of the line up to
// the space before it, 8 lower-case hex digits. A last line without its '\n'
// is a write that a crash cut short and is left out. A "folder" is one the
// action made (recorded once made, before anything goes into it); a "move"
// (recorded before the move) names the folder the entry leaves by its
// identity and where the entry goes, TO being absolute and written as PATH is. Journals of form 2
// (no folders, no moves) and of form 1 (no STAMP either, paths maybe relative) are read as well.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result_row.h"

namespace tarnwick {

// One unhidden entry as the journal keeps it.
struct JournalEntry {
  std::string path;                  // bytes as the system gives them
  FileIdentity identity;             // of the entry the unhide held; always known
  std::string before;                // its stored state before the unhide (ActionEntry bytes)
  std::optional<std::string> after;  // the stored state the unhide left; nullopt when not recorded
  std::optional<std::string> stamp;  // the entry's ReuseStamp after the unhide; nullopt: none kept
  // Where a Restore moved it; nullopt when it stayed under `path`.
  std::optional<std::string> movedTo = std::nullopt;
  // With movedTo: the folder it was moved out of, which it goes back into.
  FileIdentity movedFrom = {};
  friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

// A folder the action made, to be removed by the undo when it is empty again.
struct JournalFolder {
  std::string path;
  FileIdentity identity;
  friend bool operator==(const JournalFolder&, const JournalFolder&) = default;
};

struct UnhideJournal {
  std::vector<JournalEntry> entries;        // in the order they were changed
  std::vector<JournalFolder> folders = {};  // in the order they were made
};

// The first line, ended.
std::string JournalHeader();
// The record of entry `index` before it is changed (its path, identity and
// before-state), ended.
std::string JournalEntryLine(std::size_t index, const JournalEntry& entry);
// The record of the state entry `index` was left in and its stamp (none
// where the volume gives none), ended.
std::string JournalAfterLine(std::size_t index, std::string_view after,
                             const std::optional<std::string>& stamp = std::nullopt);

// The record of entry `index`'s move out of the folder `from` to `to`, made
// before the move, ended.
std::string JournalMoveLine(std::size_t index, const FileIdentity& from, std::string_view to);
// The record of a folder the action made, ended.
std::string JournalFolderLine(const JournalFolder& folder);

// A journal read back, or why it cannot be trusted.
struct JournalParse {
  std::optional<UnhideJournal> journal;
  std::string error;  // "line 3: ..." and the like; empty when the journal was read
};
// Reads `text` strictly: any line that is not exactly a record this program
// writes (wrong checksum, an index out of turn, a field out of form) refuses
// the whole journal.
JournalParse ParseJournal(std::string_view text);

// Path bytes as the journal writes them, and back; nullopt when `text` is not such a form.
std::string EncodeJournalPath(std::string_view path);
std::optional<std::string> DecodeJournalPath(std::string_view text);

// CRC-32 (ISO-HDLC, as zlib computes it) of `bytes`.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace tarnwick
