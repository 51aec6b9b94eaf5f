// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive table's source on Linux: mounted file systems that hold real storage.

#include <string>
#include <vector>

#include "core/drive_table.h"

namespace tarnwick::posix {

struct MountedVolume {
  std::string root;        // mount point with a trailing '/'
  std::string label;       // volume label, empty when none
  std::string fileSystem;  // the volume's real type: "ntfs" for an ntfs-3g mount
  bool hidesHiddenEntries = false;  // mounted so that hidden entries are left out of listings
};

// Reads the mount table (libmount) and the labels (libblkid): block-device and
// network file systems, each volume once, in mount-table order.
std::vector<MountedVolume> ReadMountedVolumes();

class MountVolumeSource final : public VolumeSource {
 public:
  MountVolumeSource() : volumes_(ReadMountedVolumes()) {}
  explicit MountVolumeSource(std::vector<MountedVolume> volumes) : volumes_(std::move(volumes)) {}
  std::vector<std::string> LogicalDriveRoots() override;
  // Readable when the mount point can be opened.
  bool VolumeInformation(const std::string& root, std::string& label,
                         std::string& fileSystem) override;
  const std::vector<MountedVolume>& Volumes() const { return volumes_; }

 private:
  std::vector<MountedVolume> volumes_;
};

}  // namespace tarnwick::posix
