// SPDX-License-Identifier: GPL-3.0-or-later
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

// How reading something ended. Only kAbsent means "nothing is stored there":
// a failure is never taken for an entry without attributes.
enum class ReadOutcome : std::uint8_t {
  kFound,   // read
  kAbsent,  // nothing stored, or the volume keeps nothing of the kind; also the end of a listing
  kGone,    // the entry or folder vanished
  kFailed,  // any other error: the system's reason is kept
};

// Why the system refused something: its error number and its own text for it.
struct SystemError {
  int code = 0;      // errno on Linux, the Win32 error code on Windows; 0 when not known
  std::string text;  // the system's text for `code` ("Permission denied"), empty when not known
  friend bool operator==(const SystemError&, const SystemError&) = default;
};

// Size and times of one entry: what a find step delivers besides the name.
struct EntryDetails {
  std::uint64_t size = 0;  // 0 for a directory
  // Where the volume keeps one; none where it keeps none (never the change time).
  std::optional<FileTime> creationTime;
  FileTime lastWriteTime = 0;
  FileIdentity identity;
  // Every attribute bit, read-only included, where the listing can give it
  // with the details; kInvalidAttributes where EntryAttributes() is exact already.
  Attributes attributes = kInvalidAttributes;
  friend bool operator==(const EntryDetails&, const EntryDetails&) = default;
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
  // Fetches the next entry the listing's mask admits; false when there is none
  // or reading the folder failed (LastOutcome says which).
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
  // OpenEntry for a listing that shares nothing with this one, so that another
  // thread may use it while this one goes on. The default is OpenEntry: a
  // backend whose FileSystem::CanListInParallel() is true gives such listings.
  virtual std::unique_ptr<DirectoryListing> OpenEntryOnItsOwn(EnumMask mask) {
    return OpenEntry(mask);
  }
  // How the last Next(), EntryAttributes() or OpenEntry() ended. kFailed means
  // the system refused it (LastError() says why); a link or another volume
  // that OpenEntry() refuses by rule is kAbsent.
  virtual ReadOutcome LastOutcome() const { return ReadOutcome::kFound; }
  // The reason of the last kFailed outcome.
  virtual SystemError LastError() const { return {}; }
};

class ActionFolder;

// What ActionFolder::MakeFolder gave.
struct MadeFolder {
  std::unique_ptr<ActionFolder> folder;  // nullptr when none is held
  bool made = false;                     // the folder is new
  bool taken = false;                    // refused: an entry of that name is there
  SystemError why;                       // when none is held: the system's reason
};

// A folder held open for moving entries into it: every call acts on the
// folder found then, never on whatever its path names later.
class ActionFolder {
 public:
  virtual ~ActionFolder() = default;
  virtual FileIdentity Identity() const = 0;
  // Makes the folder `name` inside this one and holds it, hidden where the
  // volume keeps the bit when `hidden`; with `existing`, a folder (never a
  // link, never another volume) already there is held instead.
  virtual MadeFolder MakeFolder(std::string_view name, bool hidden, bool existing) = 0;
};

// One entry, found once for an action on it: every call acts on the entry
// found then, never on whatever its path names later.
class ActionEntry {
 public:
  virtual ~ActionEntry() = default;
  // The attribute bits as found (GetFileAttributes at the moment of opening).
  virtual Attributes FoundAttributes() const = 0;
  // SetFileAttributes: the entry ends as it was found with the bits in which
  // `attrs` differs from FoundAttributes() changed; every other stored bit
  // stays. False on failure.
  virtual bool WriteAttributes(Attributes attrs) = 0;
  // DeleteFile: removes a file or link as itself; refuses a read-only file and any directory.
  virtual bool DeleteFile() = 0;
  // ClearDirectory: deletes the files of this directory (a second time after
  // clearing their attributes), then, when `recurse`, empties and removes each
  // subdirectory that is neither hidden nor system. Reports nothing; never
  // follows a link and never enters another volume.
  virtual void ClearDirectory(bool recurse) = 0;
  // RemoveDirectory: removes this directory when it is empty; never what a
  // link points to (where the system counts a directory link as a directory,
  // as Windows does, the link itself goes).
  virtual bool RemoveDirectory() = 0;
  // The identity of the entry held; unknown where the backend cannot tell.
  virtual FileIdentity Identity() const { return {}; }
  // Everything the volume stores of the entry's attributes now, as bytes that
  // RestoreStoredState puts back exactly; nullopt when it cannot be read, for
  // a link, and where the backend cannot keep it.
  virtual std::optional<std::string> SaveStoredState() { return std::nullopt; }
  // SaveStoredState as the entry was when it was opened, from what was read
  // then where the backend kept it, so that nothing is read again.
  virtual std::optional<std::string> StoredStateAsFound() { return SaveStoredState(); }
  // SaveStoredState after this entry's own attribute write, from what that
  // write read and wrote where the backend knows it is kept exactly so.
  virtual std::optional<std::string> StoredStateAsLeft() { return SaveStoredState(); }
  // Makes the entry's stored attributes exactly `saved`, bytes that
  // SaveStoredState gave for an entry of this backend; false when that fails
  // or `saved` is not such bytes.
  virtual bool RestoreStoredState(std::string_view /*saved*/) { return false; }
  // What tells this entry from a later one that the volume gives the same
  // identity once this one is deleted (an inode number used again): bytes
  // compared as they are; nullopt where the backend cannot tell.
  virtual std::optional<std::string> ReuseStamp() { return std::nullopt; }
  // The identity of the folder that holds the entry now; unknown where the
  // backend cannot tell.
  virtual FileIdentity ParentIdentity() const { return {}; }
  // Moves the entry into `folder` as `name`, never over an entry there and
  // never to another volume; later calls act on it there. False, `why` the
  // system's reason, when it stays where it was.
  virtual bool MoveInto(ActionFolder& /*folder*/, std::string_view /*name*/, SystemError& why) {
    why = {0, "moving is not supported here"};
    return false;
  }
  // Takes away the permission to run it, where the volume keeps one (the
  // execute bits); true when none is left.
  virtual bool ClearExecution() { return true; }
  // Gives back the permission to run it that `saved` (SaveStoredState bytes)
  // held; true when it is as then.
  virtual bool RestoreExecution(std::string_view /*saved*/) { return true; }
  // True when the states `a` and `b` (SaveStoredState bytes) differ at most
  // in the permission to run, as ClearExecution leaves one from the other.
  virtual bool SameButForExecution(std::string_view a, std::string_view b) const { return a == b; }
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // '\\' on Windows, '/' elsewhere.
  virtual char PathDelimiter() const = 0;
  // Lists `folder` (no trailing delimiter; "" is the root of "/") with `mask`;
  // nullptr when it cannot be listed, with the system's reason in `why`
  // (code 0 where the backend cannot tell).
  virtual std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask,
                                                       SystemError& why) = 0;
  // ListFolder for callers that need no reason.
  std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask) {
    SystemError ignored;
    return ListFolder(folder, mask, ignored);
  }
  // True when listings and the listings opened from them through
  // OpenEntryOnItsOwn may each be used on a thread of their own.
  virtual bool CanListInParallel() const = 0;
  // GetFileAttributes: all bits, or kInvalidAttributes when they cannot be read. No link is
  // followed.
  virtual Attributes ReadAttributes(const std::string& path) = 0;
  // Find step on one entry's full path: its attributes and details; nullopt when it is not there.
  virtual std::optional<EntryDetails> FindEntry(const std::string& path) = 0;
  // Existence test: attributes readable and not a directory.
  bool FileExists(const std::string& path) {
    const Attributes a = ReadAttributes(path);
    return a != kInvalidAttributes && (a & kAttrDirectory) == 0;
  }
  // File size by handle: -1 when the file cannot be opened for reading.
  virtual std::int64_t FileSizeByName(const std::string& path) = 0;
  // Creates every missing folder of `path`, the outermost first; false when one could not be made.
  virtual bool ForceDirectories(const std::string& path) = 0;
  // `path` as the same path from any working folder; `path` itself where it
  // is absolute already or the backend cannot tell.
  virtual std::string AbsolutePath(const std::string& path) { return path; }
  // `folder` with every link in it resolved, for acting on what lies below
  // it: links above a folder the user chose are the user's choice, while
  // actions refuse any link below it. `folder` itself where it cannot be resolved.
  virtual std::string ResolvedFolder(const std::string& folder) { return folder; }
  // Finds `path` once for every action on it; nullptr when its attributes
  // cannot be read, or when `expected` is known and the entry is not that one.
  virtual std::unique_ptr<ActionEntry> OpenForAction(const std::string& path,
                                                     const FileIdentity& expected) = 0;
  // Finds the folder `path` once for moving entries into it, no link
  // followed below a chosen root; nullptr, `why` set, when it is no folder or
  // cannot be opened.
  virtual std::unique_ptr<ActionFolder> OpenFolderForAction(const std::string& /*path*/,
                                                            SystemError& why) {
    why = {0, "moving is not supported here"};
    return nullptr;
  }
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
