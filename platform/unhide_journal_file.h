// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal of the last Unhide as a file in the user's state folder: begun
// anew, atomically, by every Unhide, read back by the undo, removed once
// undone. Each backend (posix/, win32/) defines these.

#include <memory>
#include <string>
#include <utility>

#include "core/recorded_unhide.h"
#include "core/result_row.h"

namespace tarnwick::platform {

// The user's folder for what the program keeps between runs: on Linux
// $XDG_STATE_HOME (when absolute) or $HOME/.local/state, on Windows
// %LOCALAPPDATA%, each followed by "tarnwick"; empty when unknown.
std::string StateFolder();

// The journal's file in StateFolder(); empty when that is unknown.
std::string UnhideJournalPath();

// Begins a new journal at `path` in place of the last one: its header is
// written to a new file beside it, made durable and renamed over the old one
// (the folder made, private to the user, when missing). nullptr, with `error`
// the system's words or why the folder is not trusted, when that fails; the
// old journal is then removed where its folder is trusted, so that an undo
// never takes back an older Unhide. On Linux the folder must be a folder
// itself (not a link), belong to the user or root, and be writable by no one
// else.
std::unique_ptr<JournalWriter> BeginUnhideJournal(const std::string& path, std::string& error);

// The journal's text as read from `path`.
struct JournalFileText {
  enum class Status { kRead, kNone, kFailed } status = Status::kNone;
  std::string text;       // with kRead
  std::string error;      // with kFailed: the system's words, or why the journal is not trusted
  FileIdentity identity;  // with kRead: of the file read, where the system tells

  static JournalFileText Failure(std::string why) {
    JournalFileText failed;
    failed.status = Status::kFailed;
    failed.error = std::move(why);
    return failed;
  }
};
// The journal at `path`, read only when it could have been written by no one
// but the user and root (on Linux: the same rules for its folder as above, and
// the journal a file of its own, of the user or root, writable by no one else).
JournalFileText ReadUnhideJournal(const std::string& path);

// Removes the journal at `path` when it is the file `read` came from (a newer
// journal begun meanwhile stays); true when none of `read` is left.
bool RemoveUnhideJournal(const std::string& path, const JournalFileText& read);

}  // namespace tarnwick::platform
