// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_actions.h"

namespace tarnwick {

// Each action finds its entry once and makes every change through it, so a
// path that comes to name something else meanwhile changes nothing else.

bool UnhideEntry(FileSystem& fs, const std::string& path, const FileIdentity& expected) {
  const auto entry = fs.OpenForAction(path, expected);
  return entry && UnhideOpenedEntry(*entry);
}

bool UnhideOpenedEntry(ActionEntry& entry) {
  const Attributes attrs = entry.FoundAttributes();
  const bool readOnly = (attrs & kAttrReadOnly) != 0;
  if (readOnly && !entry.WriteAttributes(attrs & ~kAttrReadOnly)) return false;
  if (!entry.WriteAttributes(attrs & ~kAttrHidden)) return false;
  if (readOnly && !entry.WriteAttributes(attrs & ~kAttrHidden)) return false;
  return true;
}

bool DeleteEntry(FileSystem& fs, const std::string& path, const FileIdentity& expected) {
  const auto entry = fs.OpenForAction(path, expected);
  if (!entry) return false;
  const Attributes attrs = entry->FoundAttributes();
  if ((attrs & kAttrReadOnly) && !entry->WriteAttributes(attrs & ~kAttrReadOnly)) return false;
  if (attrs & kAttrDirectory) {
    entry->ClearDirectory(true);
    return entry->RemoveDirectory();
  }
  return entry->DeleteFile();
}

bool DeleteListedEntry(FileSystem& fs, const std::string& path, const FileIdentity& row) {
  return row.known && DeleteEntry(fs, path, row);
}

bool UnhideAutorunFile(FileSystem& fs, const std::string& path) {
  const auto entry = fs.OpenForAction(path, {});
  return entry && entry->WriteAttributes(entry->FoundAttributes() & ~kAttrHidden);
}

bool DeleteAutorunFile(FileSystem& fs, const std::string& path) {
  // Unreadable attributes count as read-only, and there is nothing to write back.
  const auto entry = fs.OpenForAction(path, {});
  if (!entry) return false;
  const Attributes attrs = entry->FoundAttributes();
  if ((attrs & kAttrReadOnly) && !entry->WriteAttributes(attrs & ~kAttrReadOnly)) return false;
  return entry->DeleteFile();
}

std::string_view ActionReportText(EntryAction action, int failures) {
  if (action == EntryAction::kUnhide) {
    return failures == 0 ? "All selected files unhidden."
                         : "Not all selected files could be unhidden!";
  }
  return failures == 0 ? "All selected files and directories deleted."
                       : "Not all selected files and directories could be deleted!";
}

}  // namespace tarnwick
