// SPDX-License-Identifier: GPL-3.0-or-later
#include "mount_volumes.h"

#include <blkid/blkid.h>
#include <fcntl.h>
#include <libmount/libmount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string_view>

#include "fuse_server_options.h"

namespace tarnwick::posix {

namespace {

struct TableDeleter {
  void operator()(libmnt_table* t) const { mnt_unref_table(t); }
};
struct IterDeleter {
  void operator()(libmnt_iter* i) const { mnt_free_iter(i); }
};
struct CacheDeleter {
  void operator()(blkid_struct_cache* c) const { blkid_put_cache(c); }
};

std::string Text(const char* s) { return s ? std::string(s) : std::string(); }

bool IsBlockDevice(const char* source) {
  struct stat st {};
  return source && std::strncmp(source, "/dev/", 5) == 0 && ::stat(source, &st) == 0 &&
         S_ISBLK(st.st_mode);
}

// A probed tag of a block device; empty when it cannot be read.
std::string DeviceTag(blkid_cache cache, const char* tag, const char* device) {
  char* value = cache ? blkid_get_tag_value(cache, tag, device) : nullptr;
  std::string text = Text(value);
  std::free(value);
  return text;
}

// The type and label of the file system a device or an image holds, read
// from its superblock; empty when it holds none or cannot be read.
struct ProbedVolume {
  std::string type;
  std::string label;
};
ProbedVolume ProbeSuperblock(const char* source) {
  ProbedVolume image;
  blkid_probe probe = blkid_new_probe_from_filename(source);
  if (!probe) return image;
  blkid_probe_set_superblocks_flags(probe, BLKID_SUBLKS_TYPE | BLKID_SUBLKS_LABEL);
  const char* value = nullptr;
  if (blkid_do_safeprobe(probe) == 0) {
    if (blkid_probe_lookup_value(probe, "TYPE", &value, nullptr) == 0) image.type = Text(value);
    if (blkid_probe_lookup_value(probe, "LABEL", &value, nullptr) == 0) image.label = Text(value);
  }
  blkid_free_probe(probe);
  return image;
}

// A FUSE driver mounting a file-system image file (ntfs-3g on an image): the
// type and label of the file system in the image; empty when it holds none.
ProbedVolume ProbeImage(libmnt_fs* fs, const char* source) {
  struct stat st {};
  const char* type = mnt_fs_get_fstype(fs);
  if (!source || !type || !std::string_view(type).starts_with("fuse") || ::stat(source, &st) != 0 ||
      !S_ISREG(st.st_mode)) {
    return {};
  }
  return ProbeSuperblock(source);
}

std::string FileKey(const char* path) {
  struct stat st {};
  if (::stat(path, &st) != 0) return {};
  return "file:" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

bool HasOption(libmnt_fs* fs, const char* name) {
  const char* options = mnt_fs_get_options(fs);
  return options && mnt_optstr_get_option(options, name, nullptr, nullptr) == 0;
}

// Whether the volume's listings show hidden entries. Kernel drivers show
// their options in the mount table; ntfs-3g keeps its own to itself, so its
// server's command line is read: where it cannot be, they may be left out.
HiddenEntryVisibility HiddenEntriesOf(libmnt_fs* fs, const std::string& realType) {
  if (HasOption(fs, "hide_hid_files") || HasOption(fs, "nohidden")) {
    return HiddenEntryVisibility::kLeftOut;
  }
  const std::string type = Text(mnt_fs_get_fstype(fs));
  if (!type.starts_with("fuse")) return HiddenEntryVisibility::kListed;
  // A FUSE driver of another file system, known by what its volume holds.
  if (realType != "ntfs" && realType != "fuse" && realType != "fuseblk") {
    return HiddenEntryVisibility::kListed;
  }
  const auto options = FuseServerOptions(Text(mnt_fs_get_source(fs)), Text(mnt_fs_get_target(fs)));
  if (!options) return HiddenEntryVisibility::kMaybeLeftOut;
  for (const std::string& option : *options) {
    if (option == "hide_hid_files") return HiddenEntryVisibility::kLeftOut;
  }
  return HiddenEntryVisibility::kListed;
}

struct Candidate {
  libmnt_fs* fs;
  std::string key;  // the volume: device number, network source or image file
  ProbedVolume image;
};

}  // namespace

std::vector<MountedVolume> ReadMountedVolumes() {
  std::unique_ptr<libmnt_table, TableDeleter> table(mnt_new_table());
  if (!table || mnt_table_parse_file(table.get(), "/proc/self/mountinfo") != 0) return {};
  std::unique_ptr<libmnt_iter, IterDeleter> iter(mnt_new_iter(MNT_ITER_FORWARD));
  blkid_cache rawCache = nullptr;
  blkid_get_cache(&rawCache, nullptr);
  std::unique_ptr<blkid_struct_cache, CacheDeleter> cache(rawCache);

  // A volume mounted twice (bind mounts included) is listed once, preferably
  // where its whole tree is mounted.
  std::vector<Candidate> candidates;
  libmnt_fs* fs = nullptr;
  while (mnt_table_next_fs(table.get(), iter.get(), &fs) == 0) {
    const char* source = mnt_fs_get_srcpath(fs);
    // libmount counts every "fuse" mount as virtual, a mounted image included.
    ProbedVolume image = ProbeImage(fs, source);
    if (mnt_fs_is_pseudofs(fs) && image.type.empty()) continue;
    std::string key;
    if (IsBlockDevice(source)) {
      key = "dev:" + std::to_string(mnt_fs_get_devno(fs));
    } else if (mnt_fs_is_netfs(fs)) {
      key = "net:" + Text(mnt_fs_get_source(fs));
    } else if (!image.type.empty()) {
      key = FileKey(source);
    } else {
      continue;
    }
    const bool wholeTree = Text(mnt_fs_get_root(fs)) == "/";
    bool replaced = false;
    for (Candidate& c : candidates) {
      if (c.key != key) continue;
      if (wholeTree && Text(mnt_fs_get_root(c.fs)) != "/") c.fs = fs;
      replaced = true;
      break;
    }
    if (!replaced) candidates.push_back({fs, key, image});
  }

  std::vector<MountedVolume> volumes;
  for (const Candidate& c : candidates) {
    MountedVolume volume;
    volume.root = Text(mnt_fs_get_target(c.fs));
    if (volume.root.empty() || volume.root.back() != '/') volume.root += '/';
    volume.fileSystem = Text(mnt_fs_get_fstype(c.fs));
    const char* source = mnt_fs_get_srcpath(c.fs);
    if (IsBlockDevice(source)) {
      // The device itself where it can be read: a device name is used again
      // by the next stick plugged in, and the cache may still hold the last
      // one's label. The cache where it cannot (a user outside group disk).
      ProbedVolume device = ProbeSuperblock(source);
      if (device.type.empty()) {
        device.label = DeviceTag(cache.get(), "LABEL", source);
        device.type = DeviceTag(cache.get(), "TYPE", source);
      }
      volume.label = device.label;
      // FUSE hides the driver behind "fuseblk": the device says what the volume is.
      if (std::string_view(volume.fileSystem).starts_with("fuseblk") && !device.type.empty()) {
        volume.fileSystem = device.type;
      }
    } else if (!c.image.type.empty()) {
      volume.label = c.image.label;
      volume.fileSystem = c.image.type;
    }
    volume.hiddenEntries = HiddenEntriesOf(c.fs, volume.fileSystem);
    volumes.push_back(std::move(volume));
  }
  return volumes;
}

std::vector<std::string> MountVolumeSource::LogicalDriveRoots() {
  std::vector<std::string> roots;
  roots.reserve(volumes_.size());
  for (const MountedVolume& v : volumes_) roots.push_back(v.root);
  return roots;
}

void MountVolumeSource::Refresh() {
  if (followsSystem_) volumes_ = ReadMountedVolumes();
}

bool MountVolumeSource::VolumeInformation(const std::string& root, std::string& label,
                                          std::string& fileSystem) {
  for (const MountedVolume& v : volumes_) {
    if (v.root != root) continue;
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    label = v.label;
    fileSystem = v.fileSystem;
    return true;
  }
  return false;
}

}  // namespace tarnwick::posix
