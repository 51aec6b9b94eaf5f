// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small ext4 volume on a loop device that a test mounts and unmounts while
// the program runs, as a user plugs a stick in and pulls it out: an image file
// in a temp folder, formatted with a label; unmounted and removed with the object.
//
// Mounting needs root, loop devices and mkfs.ext4. Where one of them is
// missing, or the system refuses the mount, SkipReason() says why, for GTEST_SKIP.

#include <string>

namespace tarnwick::testing {

class LoopVolume {
 public:
  explicit LoopVolume(const std::string& label);
  ~LoopVolume();
  LoopVolume(const LoopVolume&) = delete;
  LoopVolume& operator=(const LoopVolume&) = delete;

  // Why the volume cannot be mounted; empty when it can.
  const std::string& SkipReason() const { return skipReason_; }
  // Mounts the image; false (with SkipReason() set) when the system refuses.
  bool Mount();
  // Unmounts it; false while something holds it (EBUSY).
  bool Unmount();
  bool Mounted() const { return mounted_; }
  // The mount point, without a trailing '/'.
  const std::string& MountPoint() const { return mountPoint_; }
  // MountPoint() + "/" + relative.
  std::string Path(const std::string& relative) const;

 private:
  std::string folder_;
  std::string image_;
  std::string mountPoint_;
  std::string skipReason_;
  bool mounted_ = false;
};

}  // namespace tarnwick::testing
