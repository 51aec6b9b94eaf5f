// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive table: the volumes that can be scanned, in the order the platform lists them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

struct Drive {
  std::string root;        // root path with its trailing delimiter ("C:\", "/media/anna/STICK/")
  std::string label;       // volume label; empty when none
  std::string fileSystem;  // "NTFS", "ntfs", "vfat", ...
};

inline constexpr std::size_t kMaxDrives = 50;

// Where the drive table comes from: the platform's roots and their volume information.
class VolumeSource {
 public:
  virtual ~VolumeSource() = default;
  // Every root the platform lists, in its order (GetLogicalDriveStrings).
  virtual std::vector<std::string> LogicalDriveRoots() = 0;
  // Label and file-system name of a root; false when its volume information cannot be read.
  virtual bool VolumeInformation(const std::string& root, std::string& label,
                                 std::string& fileSystem) = 0;
  // Reads the system's volumes again, for a table that follows them while the
  // program runs; a source that asks the system at every call has nothing to do.
  virtual void Refresh() {}
};

// Every listed root whose volume information can be read, in the platform's order, at most
// kMaxDrives.
std::vector<Drive> GetDrives(VolumeSource& source);

// Drive-list line: label + " (" + Root + ") - " + FileSystem.
std::string DriveListText(const Drive& drive);

// A root without one trailing delimiter ('\\' or '/'): "C:\" -> "C:", "/" -> "".
std::string WithoutTrailingDelimiter(std::string_view root);

}  // namespace tarnwick
