// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_actions.h"

namespace tarnwick {

namespace {

// Attributes of `path`, or kInvalidAttributes when it is gone or no longer the entry that was scanned.
Attributes AttributesOfExpected(FileSystem& fs, const std::string& path,
                                const FileIdentity& expected) {
  const Attributes attrs = fs.ReadAttributes(path);
  if (attrs == kInvalidAttributes || !expected.known) return attrs;
  const auto details = fs.FindEntry(path);
  if (!details || !details->identity.known || details->identity != expected) {
    return kInvalidAttributes;
  }
  return attrs;
}

}  // namespace

bool UnhideEntry(FileSystem& fs, const std::string& path, const FileIdentity& expected) {
  const Attributes attrs = AttributesOfExpected(fs, path, expected);
  if (attrs == kInvalidAttributes) return false;
  const bool readOnly = (attrs & kAttrReadOnly) != 0;
  if (readOnly && !fs.WriteAttributes(path, attrs & ~kAttrReadOnly)) return false;
  if (!fs.WriteAttributes(path, attrs & ~kAttrHidden)) return false;
  if (readOnly && !fs.WriteAttributes(path, attrs & ~kAttrHidden)) return false;
  return true;
}

bool DeleteEntry(FileSystem& fs, const std::string& path, const FileIdentity& expected) {
  const Attributes attrs = AttributesOfExpected(fs, path, expected);
  if (attrs == kInvalidAttributes) return false;
  if ((attrs & kAttrReadOnly) && !fs.WriteAttributes(path, attrs & ~kAttrReadOnly)) return false;
  if (attrs & kAttrDirectory) {
    fs.ClearDirectory(path, true);
    return fs.RemoveDirectory(path);
  }
  return fs.DeleteFile(path);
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
