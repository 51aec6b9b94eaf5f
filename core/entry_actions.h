// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unhide and delete of one result row's entry, and the report after a whole selection.

#include <string>
#include <string_view>

#include "file_system.h"
#include "result_row.h"

namespace tarnwick {

enum class EntryAction { kUnhide, kDelete };

// Clears the hidden bit of `path`, keeping every other bit; read-only entries
// are lifted for the change and end read-only. False when any step fails
// (what earlier steps changed stays). With a known `expected` identity, a path
// that no longer names that entry fails untouched.
bool UnhideEntry(FileSystem& fs, const std::string& path, const FileIdentity& expected = {});

// UnhideEntry on an entry already found for the action.
bool UnhideOpenedEntry(ActionEntry& entry);

// Deletes `path`: read-only lifted first; a directory is emptied, then removed.
// True exactly when the entry is gone. Same identity rule as UnhideEntry.
bool DeleteEntry(FileSystem& fs, const std::string& path, const FileIdentity& expected = {});

// Why a listed row's entry is not acted on at all: a row whose identity was
// never read (the entry vanished while it was listed) cannot be told from
// whatever its path names now.
inline constexpr std::string_view kNoIdentityText =
    "its identity could not be read when it was listed, so it cannot be told from what its "
    "path names now";

// Why a listed row's entry was not deleted, where its identity was known.
inline constexpr std::string_view kNotDeletedText =
    "gone, not the entry that was listed, or it could not be deleted";

// DeleteEntry of a listed row: refused, untouched, unless `row` is known.
bool DeleteListedEntry(FileSystem& fs, const std::string& path, const FileIdentity& row);

// The autorun window's Unhide: the hidden bit of `path` cleared, every other
// bit kept. False when its attributes cannot be read or written.
bool UnhideAutorunFile(FileSystem& fs, const std::string& path);

// The autorun window's Delete: read-only lifted (and not set again), then the
// file deleted. False when a step fails.
bool DeleteAutorunFile(FileSystem& fs, const std::string& path);

// The one report after an action over the selection.
std::string_view ActionReportText(EntryAction action, int failures);

}  // namespace tarnwick
