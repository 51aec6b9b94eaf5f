// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive table's source on Linux: mounted file systems that hold real storage.

#include <string>
#include <vector>

#include "core/drive_table.h"
#include "core/hidden_entry_visibility.h"

namespace tarnwick::posix {

struct MountedVolume {
  std::string root;        // mount point with a trailing '/'
  std::string label;       // volume label, empty when none
  std::string fileSystem;  // the volume's real type: "ntfs" for an ntfs-3g mount
  // Whether listings show hidden entries: known from the mount table (ntfs3's
  // nohidden) or, for ntfs-3g, from its server's command line.
  HiddenEntryVisibility hiddenEntries = HiddenEntryVisibility::kListed;
};

// Reads the mount table (libmount) and the labels (libblkid): block-device and
// network file systems, each volume once, in mount-table order.
std::vector<MountedVolume> ReadMountedVolumes();

class MountVolumeSource final : public VolumeSource {
 public:
  // The mounted volumes, read now and again at each Refresh().
  MountVolumeSource() : volumes_(ReadMountedVolumes()), followsSystem_(true) {}
  // Fixed volumes, which Refresh() keeps.
  explicit MountVolumeSource(std::vector<MountedVolume> volumes) : volumes_(std::move(volumes)) {}
  std::vector<std::string> LogicalDriveRoots() override;
  // Readable when the mount point can be opened.
  bool VolumeInformation(const std::string& root, std::string& label,
                         std::string& fileSystem) override;
  void Refresh() override;
  const std::vector<MountedVolume>& Volumes() const { return volumes_; }

 private:
  std::vector<MountedVolume> volumes_;
  bool followsSystem_ = false;
};

}  // namespace tarnwick::posix
