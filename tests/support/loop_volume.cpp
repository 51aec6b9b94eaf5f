// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/loop_volume.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/ntfs_volume.h"
#include "support/temp_tree.h"

namespace tarnwick::testing {

namespace {

constexpr off_t kImageSize = 16L << 20;

std::string ReadLog(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

LoopVolume::LoopVolume(const std::string& label) {
  if (::geteuid() != 0) {
    skipReason_ = "mounting a loop image needs root";
    return;
  }
  if (::access("/dev/loop-control", R_OK | W_OK) != 0) {
    skipReason_ = "no /dev/loop-control: loop devices are not available here";
    return;
  }
  const std::string mkfs = FindProgram("mkfs.ext4");
  if (mkfs.empty() || FindProgram("mount").empty()) {
    skipReason_ = "mkfs.ext4 or mount is not installed (packages e2fsprogs, mount)";
    return;
  }
  char pattern[] = "/tmp/tarnwick-loop-XXXXXX";
  if (!::mkdtemp(pattern)) {
    skipReason_ = "cannot make a temp folder for the image";
    return;
  }
  folder_ = pattern;
  image_ = folder_ + "/volume.img";
  mountPoint_ = folder_ + "/" + label;
  { std::ofstream image(image_, std::ios::binary); }
  if (::truncate(image_.c_str(), kImageSize) != 0 || ::mkdir(mountPoint_.c_str(), 0755) != 0) {
    skipReason_ = "cannot create the image file or the mount point";
    return;
  }
  const std::string log = folder_ + "/log";
  if (RunProgram({mkfs, "-q", "-F", "-L", label, image_}, log) != 0) {
    skipReason_ = "mkfs.ext4 failed: " + ReadLog(log);
  }
}

LoopVolume::~LoopVolume() {
  if (mounted_ && ::umount2(mountPoint_.c_str(), 0) != 0 &&
      ::umount2(mountPoint_.c_str(), MNT_DETACH) != 0) {
    return;  // never remove anything below a mount point that is still mounted
  }
  if (!folder_.empty()) RemoveTree(folder_);
}

bool LoopVolume::Mount() {
  if (!skipReason_.empty()) return false;
  const std::string log = folder_ + "/log";
  if (RunProgram({FindProgram("mount"), "-o", "loop", image_, mountPoint_}, log) != 0) {
    skipReason_ = "the system refused to mount a loop image: " + ReadLog(log);
    return false;
  }
  mounted_ = true;
  return true;
}

bool LoopVolume::Unmount() {
  if (!mounted_) return true;
  if (::umount2(mountPoint_.c_str(), 0) != 0) return false;
  mounted_ = false;
  return true;
}

std::string LoopVolume::Path(const std::string& relative) const {
  return mountPoint_ + "/" + relative;
}

}  // namespace tarnwick::testing
