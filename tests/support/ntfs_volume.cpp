// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ntfs_volume.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_tree.h"

extern char** environ;

namespace tarnwick::testing {

namespace {

// A sparse image: mkntfs writes only its metadata, so it costs a few hundred KiB on disk.
constexpr off_t kImageSize = 32L << 20;

bool Executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// True while `path` is a mount point: its device differs from its parent's.
bool IsMountPoint(const std::string& path) {
  struct stat self {};
  struct stat parent {};
  return ::lstat(path.c_str(), &self) == 0 && ::lstat((path + "/..").c_str(), &parent) == 0 &&
         self.st_dev != parent.st_dev;
}

}  // namespace

std::string FindProgram(const std::string& name) {
  std::string dirs = "/usr/sbin:/sbin";
  if (const char* path = std::getenv("PATH"); path && *path) dirs = std::string(path) + ":" + dirs;
  std::size_t at = 0;
  while (at <= dirs.size()) {
    const std::size_t colon = std::min(dirs.find(':', at), dirs.size());
    const std::string dir = dirs.substr(at, colon - at);
    if (!dir.empty() && Executable(dir + "/" + name)) return dir + "/" + name;
    at = colon + 1;
  }
  return {};
}

int RunProgram(const std::vector<std::string>& argv, const std::string& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

NtfsVolume::NtfsVolume() : NtfsVolume(Options{}) {}

NtfsVolume::NtfsVolume(const Options& options) { mounted_ = Mount(options); }

std::string NtfsVolume::Path(const std::string& relative) const {
  return mountPoint_ + "/" + relative;
}

std::string NtfsVolume::Log() const { return ReadFile(folder_ + "/log"); }

bool NtfsVolume::Mount(const Options& options) {
  if (::geteuid() != 0) {
    skipReason_ = "mounting an NTFS image needs root";
    return false;
  }
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    skipReason_ = "no usable /dev/fuse: ntfs-3g cannot mount";
    return false;
  }
  const std::string mkntfs = FindProgram("mkntfs");
  const std::string ntfs3g = FindProgram("ntfs-3g");
  if (mkntfs.empty() || ntfs3g.empty()) {
    skipReason_ = "mkntfs or ntfs-3g is not installed (package ntfs-3g)";
    return false;
  }
  const std::string losetup = options.loopDevice ? FindProgram("losetup") : std::string();
  if (options.loopDevice && losetup.empty()) {
    skipReason_ = "losetup is not installed: no loop device for the image";
    return false;
  }

  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarnwick-ntfs-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    skipReason_ = "cannot make a temp folder for the image";
    return false;
  }
  folder_ = pattern;
  image_ = folder_ + "/volume.img";
  mountPoint_ = folder_ + "/mnt";
  const std::string log = folder_ + "/log";

  const int fd = ::open(image_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const bool sized = fd >= 0 && ::ftruncate(fd, kImageSize) == 0;
  if (fd >= 0) ::close(fd);
  if (!sized || ::mkdir(mountPoint_.c_str(), 0755) != 0) {
    skipReason_ = "cannot create the image file or the mount point";
    return false;
  }
  if (RunProgram({mkntfs, "-F", "-q", "-L", kLabel, image_}, log) != 0) {
    skipReason_ = "mkntfs failed: " + Log();
    return false;
  }

  std::string source = image_;
  if (options.loopDevice) {
    const std::string deviceFile = folder_ + "/loop";
    if (RunProgram({losetup, "--find", "--show", image_}, deviceFile) != 0) {
      skipReason_ = "no loop device for the image: " + ReadFile(deviceFile);
      return false;
    }
    loopDevice_ = ReadFile(deviceFile);
    while (!loopDevice_.empty() && (loopDevice_.back() == '\n' || loopDevice_.back() == ' ')) {
      loopDevice_.pop_back();
    }
    source = loopDevice_;
  }

  std::vector<std::string> mount = {ntfs3g, source, mountPoint_};
  if (!options.mountOptions.empty()) {
    mount.push_back("-o");
    mount.push_back(options.mountOptions);
  }
  if (RunProgram(mount, log) != 0 || !IsMountPoint(mountPoint_)) {
    skipReason_ = "ntfs-3g could not mount the image: " + Log();
    return false;
  }
  return true;
}

NtfsVolume::~NtfsVolume() {
  if (mounted_) {
    const std::string log = folder_ + "/log";
    bool unmounted = false;
    for (const char* tool : {"fusermount", "fusermount3"}) {
      const std::string path = FindProgram(tool);
      if (!path.empty() && RunProgram({path, "-u", mountPoint_}, log) == 0) {
        unmounted = true;
        break;
      }
    }
    if (!unmounted && ::umount2(mountPoint_.c_str(), 0) != 0) {
      ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
  }
  if (!loopDevice_.empty()) {
    // A device still held by the exiting driver is detached when it lets go.
    if (const std::string losetup = FindProgram("losetup"); !losetup.empty()) {
      RunProgram({losetup, "--detach", loopDevice_}, folder_ + "/log");
    }
  }
  // Never remove anything below a mount point that is still mounted.
  if (!folder_.empty() && !IsMountPoint(mountPoint_)) RemoveTree(folder_);
}

}  // namespace tarnwick::testing
