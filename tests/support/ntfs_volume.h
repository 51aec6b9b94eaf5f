// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh NTFS volume for tests: a sparse image file in a temp folder,
// formatted with mkntfs and mounted with ntfs-3g; unmounted and removed with
// the object.
//
// Mounting needs root, /dev/fuse and the ntfs-3g tools. Where one of them is
// missing, or the system refuses the mount, the volume is not mounted and
// SkipReason() says why, for GTEST_SKIP.

#include <string>
#include <vector>

namespace tarnwick::testing {

class NtfsVolume {
 public:
  static constexpr const char* kLabel = "TARNTEST";

  struct Options {
    // Mount a loop device over the image, as a real disk is mounted (the
    // driver then reports "fuseblk"), instead of the image file itself ("fuse").
    bool loopDevice = false;
    // Extra ntfs-3g options for -o, such as "hide_hid_files"; empty for none.
    std::string mountOptions;
  };

  NtfsVolume();
  explicit NtfsVolume(const Options& options);
  ~NtfsVolume();
  NtfsVolume(const NtfsVolume&) = delete;
  NtfsVolume& operator=(const NtfsVolume&) = delete;

  bool Mounted() const { return mounted_; }
  // Why the volume is not mounted; empty when it is.
  const std::string& SkipReason() const { return skipReason_; }
  // The mount point, without a trailing '/'.
  const std::string& MountPoint() const { return mountPoint_; }
  // MountPoint() + "/" + relative.
  std::string Path(const std::string& relative) const;
  // The loop device under the mount; empty when the image file is mounted directly.
  const std::string& LoopDevice() const { return loopDevice_; }

 private:
  bool Mount(const Options& options);
  std::string Log() const;

  std::string folder_;
  std::string image_;
  std::string mountPoint_;
  std::string loopDevice_;
  std::string skipReason_;
  bool mounted_ = false;
};

// The full path of an installed program, searched in $PATH, /usr/sbin and /sbin; empty when none.
std::string FindProgram(const std::string& name);

// Runs `argv` (argv[0] a full path) with standard input from /dev/null and both
// outputs appended to the file `log`; its exit status, or -1 when it could not run.
int RunProgram(const std::vector<std::string>& argv, const std::string& log);

}  // namespace tarnwick::testing
