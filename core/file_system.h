#pragma once
// The file-system services the engine needs, as an interface the platform implements.
//
// The names follow the Win32 operations they stand for; every path is a byte
// string exactly as the system gives it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "attributes.h"
#include "date_time.h"
#include "result_row.h"

namespace tarnwick {

// Size and times of one entry: what a find step delivers besides the name.
struct EntryDetails {
  std::uint64_t size = 0;      // 0 for a directory
  FileTime creationTime = 0;   // birth time where the volume keeps one, else the change time
  FileTime lastWriteTime = 0;
  FileIdentity identity;
};

// One entry as a listing delivers it; `name` stays valid until the next call of Next().
struct ListedEntry {
  std::string_view name;
  bool isDirectory = false;  // its own type: a link to a directory is not one
};

// An open directory being enumerated (FindFirstFile / FindNextFile / FindClose).
// The Entry* calls concern the entry that Next() delivered last.
class DirectoryListing {
 public:
  virtual ~DirectoryListing() = default;
  // Fetches the next entry the listing's mask admits; false when there is none.
  virtual bool Next(ListedEntry& entry) = 0;
  // Hidden, system and directory bits are exact; the read-only bit may be
  // missing where the volume keeps it in the permissions (use Details or
  // FileSystem::ReadAttributes where it matters).
  virtual Attributes EntryAttributes() = 0;
  // Size and times; nullopt when the entry has vanished.
  virtual std::optional<EntryDetails> EntryDetailsNow() = 0;
  // Lists the entry (a directory) with `mask`; nullptr when it cannot be listed,
  // is a link, or lies on another volume.
  virtual std::unique_ptr<DirectoryListing> OpenEntry(EnumMask mask) = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // '\\' on Windows, '/' elsewhere.
  virtual char PathDelimiter() const = 0;
  // Lists `folder` (no trailing delimiter; "" is the root of "/") with `mask`;
  // nullptr when it cannot be listed.
  virtual std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask) = 0;
  // GetFileAttributes: all bits, or kInvalidAttributes when they cannot be read. No link is followed.
  virtual Attributes ReadAttributes(const std::string& path) = 0;
  // SetFileAttributes: `attrs` replace every attribute bit; false on failure.
  virtual bool WriteAttributes(const std::string& path, Attributes attrs) = 0;
  // Find step on one entry's full path: its attributes and details; nullopt when it is not there.
  virtual std::optional<EntryDetails> FindEntry(const std::string& path) = 0;
  // DeleteFile: removes a file or link; refuses a read-only file and any directory.
  virtual bool DeleteFile(const std::string& path) = 0;
  // RemoveDirectory: removes an empty directory, never a link.
  virtual bool RemoveDirectory(const std::string& path) = 0;
  // Existence test: attributes readable and not a directory.
  bool FileExists(const std::string& path) {
    const Attributes a = ReadAttributes(path);
    return a != kInvalidAttributes && (a & kAttrDirectory) == 0;
  }
  // File size by handle: -1 when the file cannot be opened for reading.
  virtual std::int64_t FileSizeByName(const std::string& path) = 0;
  // ClearDirectory: deletes the files of `path` (a second time after clearing
  // their attributes), then, when `recurse`, empties and removes each
  // subdirectory that is neither hidden nor system. Reports nothing; never
  // follows a link and never enters another volume.
  virtual void ClearDirectory(const std::string& path, bool recurse) = 0;
  // Creates every missing folder of `path`, the outermost first; false when one could not be made.
  virtual bool ForceDirectories(const std::string& path) = 0;
};

// Clock and calendar services of the platform.
class TimeServices {
 public:
  virtual ~TimeServices() = default;
  // Milliseconds since an arbitrary start, wrapping at 2^32 (GetTickCount).
  virtual std::uint32_t TickCount() = 0;
  // A file time in local calendar fields; nullopt when it has no local calendar date.
  virtual std::optional<CalendarTime> LocalTimeOfFileTime(FileTime time) = 0;
  // Date and time separators of the user's regional settings.
  virtual DateTimeSeparators Separators() = 0;
};

}  // namespace tarnwick
