// SPDX-License-Identifier: GPL-3.0-or-later
// The services of platform/native.h on Linux.
#include "platform/native.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "mount_volumes.h"
#include "posix_file_system.h"
#include "posix_time.h"
#include "system_info.h"

namespace tarnwick::platform {

// Connects the platform-neutral interface to Linux, by forwarding to tarnwick::posix or through a
// few direct system calls. The factories return new objects that the caller owns. The two path
// lookups resolve links first, then read the mount table again and match mount points by prefix,
// so no result is cached between calls.
std::unique_ptr<FileSystem> NewFileSystem() { return std::make_unique<posix::PosixFileSystem>(); }

std::unique_ptr<TimeServices> NewTimeServices() {
  return std::make_unique<posix::PosixTimeServices>();
}

// The default constructor reads the mount table at once, so the source is filled on return.
std::unique_ptr<VolumeSource> NewVolumeSource() {
  return std::make_unique<posix::MountVolumeSource>();
}

std::unique_ptr<ModuleLoader> NewModuleLoader() {
  return std::make_unique<posix::DlModuleLoader>();
}

std::int32_t OsMajorVersion() { return posix::OsMajorVersion(); }

std::string ApplicationDataFolder() { return posix::ApplicationDataFolder(); }

std::string HomeFolder() { return posix::HomeFolder(); }

// Linux programs carry no version resource: the program's build names itself.
std::optional<ProgramIdentity> OwnVersionResource() { return std::nullopt; }

// Raises the soft descriptor limit of the whole process to its hard limit; a failure goes
// unreported.
void PrepareForDeepWalks() { posix::RaiseOpenFileLimit(); }

// Follows links, so a link to a folder counts; a failed stat gives false.
bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<ZonedTime> LocalTimeWithOffset(FileTime time) {
  constexpr std::int64_t kTicksPerSecond = 10000000;
  const auto ticks = static_cast<std::int64_t>(time) - kFileTimeUnixEpoch;
  // Division truncates toward zero, so a negative remainder takes one second more to round down:
  // -15000000 ticks give -1 - 1 = -2 seconds.
  const std::int64_t seconds = ticks / kTicksPerSecond - (ticks % kTicksPerSecond < 0 ? 1 : 0);
  const auto unixTime = static_cast<time_t>(seconds);
  struct tm local {};
  if (::localtime_r(&unixTime, &local) == nullptr) return std::nullopt;
  const int year = local.tm_year + 1900;
  if (year < 1601 || year > 9999) return std::nullopt;
  return ZonedTime{
      {year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0},
      static_cast<int>(local.tm_gmtoff)};
}

VolumeHiddenEntries HiddenEntriesAt(const std::string& path) {
  char resolved[PATH_MAX];
  if (!::realpath(path.c_str(), resolved)) return {};
  std::string full = resolved;
  // The trailing '/' makes the prefix test match whole names: "/mnt/data2/" does not start with
  // "/mnt/data/", while the mount point "/mnt/data" itself does match.
  if (full.back() != '/') full += '/';
  const auto volumes = posix::ReadMountedVolumes();
  // The deepest mount point above the path is the volume that holds it.
  const posix::MountedVolume* best = nullptr;
  for (const auto& volume : volumes) {
    if (full.starts_with(volume.root) && (!best || volume.root.size() > best->root.size())) {
      best = &volume;
    }
  }
  if (!best) return {};
  return {best->root, best->hiddenEntries};
}

std::optional<PathPlace> PlaceOfPath(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat st {};
  if (!::realpath(path.c_str(), resolved) || ::stat(resolved, &st) != 0) return std::nullopt;
  std::string full = resolved;
  if (full.back() != '/') full += '/';
  PathPlace place;
  // For anything but a directory, the folder field keeps its default.
  if (S_ISDIR(st.st_mode)) place.folder = full;
  // The deepest listed mount point above it, when the path is on that very
  // volume (not on a virtual file system mounted in between).
  const std::vector<posix::MountedVolume> volumes = posix::ReadMountedVolumes();
  const posix::MountedVolume* best = nullptr;
  for (const auto& volume : volumes) {
    if (full.starts_with(volume.root) && (!best || volume.root.size() > best->root.size())) {
      best = &volume;
    }
  }
  struct stat volumeStat {};
  // Equal device numbers prove the match: a path in /proc has "/" as its longest listed prefix but
  // another st_dev, so the volume stays unset.
  if (best && ::stat(best->root.c_str(), &volumeStat) == 0 && volumeStat.st_dev == st.st_dev) {
    place.volume = {best->root, best->label, best->fileSystem};
  }
  return place;
}

}  // namespace tarnwick::platform
