// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A result row of the scan: what a hidden entry looks like in the result list.

#include <cstdint>
#include <string>
#include <string_view>

#include "attributes.h"
#include "date_time.h"

namespace tarnwick {

enum class EntryKind : std::uint8_t {
  kHiddenFile = 0,  // hidden, neither system nor directory
  kSystem = 1,      // hidden with the system bit, directory or not
  kDirectory = 2,   // hidden directory without the system bit
};

// Row images of the main window's image list.
inline constexpr int kImagePlain = 2;       // green square
inline constexpr int kImageLibrary = 3;     // yellow square: .dll .sys .drv
inline constexpr int kImageExecutable = 4;  // red square: .exe

// Identity of an entry on its volume, so an action can tell that a path
// still names the entry that was scanned.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool known = false;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Text for a Modified column when a time has no local calendar date.
inline constexpr const char* kUnknownTimeText = "";

struct ResultRow {
  std::string path;            // full path, bytes as the system gives them
  std::uint64_t size = 0;      // bytes; 0 for a directory
  std::string modifiedText;    // "mm/dd/yyyy hh:nn ss am/pm" in local time
  FileTime lastWriteTime = 0;  // 0 when unknown
  Attributes attributes = 0;   // every bit, as read when the row was made
  int imageIndex = kImagePlain;
  EntryKind kind = EntryKind::kHiddenFile;
  FileIdentity identity;
  friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

// The kind of a hidden entry with these attributes.
constexpr EntryKind KindOfHiddenEntry(Attributes attrs) {
  if (attrs & kAttrSystem) return EntryKind::kSystem;
  if (attrs & kAttrDirectory) return EntryKind::kDirectory;
  return EntryKind::kHiddenFile;
}

// From the last full stop of `name` to its end, lower-cased in ASCII; empty without a full stop.
std::string LowerExtension(std::string_view name);

// Row image for a lower-cased extension.
int ImageIndexForExtension(std::string_view lowerExtension);

// True for .exe, .dll, .sys and .drv (lower-cased extension).
bool IsExecutableExtension(std::string_view lowerExtension);

// Lower-cases ASCII A to Z only.
std::string AsciiLower(std::string_view text);

}  // namespace tarnwick
