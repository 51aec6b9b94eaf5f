// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal of the last Unhide as a file in the user's state folder: begun
// anew, atomically, by every Unhide, read back by the undo, removed once
// undone. Each backend (posix/, win32/) defines these.

#include <memory>
#include <string>

#include "core/recorded_unhide.h"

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
// the system's words, when that fails; the old journal is then removed, so
// that an undo never takes back an older Unhide.
std::unique_ptr<JournalWriter> BeginUnhideJournal(const std::string& path, std::string& error);

// The journal's text as read from `path`.
struct JournalFileText {
  enum class Status { kRead, kNone, kFailed } status = Status::kNone;
  std::string text;   // with kRead
  std::string error;  // with kFailed: the system's words
};
JournalFileText ReadUnhideJournal(const std::string& path);

// Removes the journal at `path`; true when there is none afterwards.
bool RemoveUnhideJournal(const std::string& path);

}  // namespace tarnwick::platform
