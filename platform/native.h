// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services of the system this build runs on, for front ends that are
// written once for every system: each backend (posix/, win32/) defines these.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/drive_table.h"
#include "core/program_identity.h"
#include "core/file_system.h"
#include "core/hidden_entry_visibility.h"
#include "core/security_center.h"

namespace tarnwick::platform {

std::unique_ptr<FileSystem> NewFileSystem();
std::unique_ptr<TimeServices> NewTimeServices();
// The drive table's source: mounted volumes on Linux, drive letters on Windows.
std::unique_ptr<VolumeSource> NewVolumeSource();
std::unique_ptr<ModuleLoader> NewModuleLoader();

// The running system's major version; -1 when it does not answer.
std::int32_t OsMajorVersion();

// The user's folder for program data, without a trailing delimiter: the
// application-data folder on Windows, $XDG_CONFIG_HOME or ~/.config on Linux;
// empty when unknown.
std::string ApplicationDataFolder();

// The user's home (profile) folder; empty when unknown.
std::string HomeFolder();

// The identity strings of the running program's own version resource;
// nullopt where programs carry none (Linux).
std::optional<ProgramIdentity> OwnVersionResource();

// Lets a walk hold one open directory per level of a deep tree.
void PrepareForDeepWalks();

// True when `path` names a directory; a link to one counts.
bool IsDirectory(const std::string& path);

// `time` in local time with the local clock's offset from UTC at that moment;
// nullopt outside the years 1601 to 9999.
std::optional<ZonedTime> LocalTimeWithOffset(FileTime time);

// The volume that holds a path, and whether its listings show hidden entries.
struct VolumeHiddenEntries {
  std::string root;  // with its trailing delimiter; empty when the volume is not known
  HiddenEntryVisibility visibility = HiddenEntryVisibility::kListed;
};
VolumeHiddenEntries HiddenEntriesAt(const std::string& path);

// Where a path given on the command line is: a folder is scanned as its own
// root; anything else stands for the volume that holds it.
struct PathPlace {
  // For a folder: its full path, links resolved, with a trailing delimiter;
  // empty for anything else.
  std::string folder;
  // The volume that holds it, as the drive table lists it; an empty root when
  // it is on no volume the table lists.
  Drive volume;
};
// nullopt when the path cannot be found.
std::optional<PathPlace> PlaceOfPath(const std::string& path);

}  // namespace tarnwick::platform
