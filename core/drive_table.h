// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive table: the volumes that can be scanned, in the order the platform lists them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

struct TMyDrives {
  std::string Root;        // root path with its trailing delimiter ("C:\", "/media/anna/STICK/")
  std::string VolumeName;  // label; empty when none
  std::string FileSystem;  // "NTFS", "ntfs", "vfat", ...
};

inline constexpr int kMaxDrives = 50;

struct DriveTable {
  int DriveCount = 0;
  std::array<TMyDrives, kMaxDrives> Drives;
};

// Where the drive table comes from: the platform's roots and their volume information.
class VolumeSource {
 public:
  virtual ~VolumeSource() = default;
  // Every root the platform lists, in its order (GetLogicalDriveStrings).
  virtual std::vector<std::string> LogicalDriveRoots() = 0;
  // Label and file-system name of a root; false when its volume information cannot be read.
  virtual bool VolumeInformation(const std::string& root, std::string& label,
                                 std::string& fileSystem) = 0;
};

// GetDrives: every listed root whose volume information can be read, at most 50.
DriveTable GetDrives(VolumeSource& source);

// Drive-list line: VolumeName + " (" + Root + ") - " + FileSystem.
std::string DriveListText(const TMyDrives& drive);

// A root without one trailing delimiter ('\\' or '/'): "C:\" -> "C:", "/" -> "".
std::string WithoutTrailingDelimiter(std::string_view root);

}  // namespace tarnwick
