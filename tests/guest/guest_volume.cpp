// SPDX-License-Identifier: GPL-3.0-or-later
#include "guest/guest_volume.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/ntfs_volume.h"
#include "support/temp_tree.h"

namespace tarnwick::testing {

namespace {

// Gives a test a real mounted volume of a chosen file system and takes it away again. The
// constructor checks for the guest, makes the folders, formats an image file of 48 MiB unless the
// kind is a network share, and mounts the result. Any step that fails leaves its reason in
// problem_ and ends the setup; unavailable_ is set as well when the surroundings are missing
// rather than a step having failed. The destructor unmounts first and then removes the folders.
constexpr off_t kImageSize = 48L << 20;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads like an empty one, so callers need only one check.
  return value ? value : "";
}

}  // namespace

std::string NotInGuest() {
  if (Env("TARNWICK_GUEST") != "1") {
    return "runs inside the test guest only (tests/guest/run.sh, ctest -R guest)";
  }
  if (::geteuid() != 0) return "the guest's tests need root";
  return {};
}

ProgramRun RunTool(const std::vector<std::string>& argv) {
  ProgramRun run;
  std::vector<std::string> args = argv;
  // A bare name is looked up, while one with a slash is used as given. An empty result means the
  // program was not found.
  if (argv[0].find('/') == std::string::npos) args[0] = FindProgram(argv[0]);
  if (args[0].empty()) {
    run.output = argv[0] + " is not installed";
    return run;
  }
  // Must be a writable array, as mkstemp puts the real name in place of the X characters.
  char log[] = "/tmp/tarnwick-run-XXXXXX";
  const int fd = ::mkstemp(log);
  if (fd < 0) return run;
  ::close(fd);
  run.status = RunProgram(args, log);
  run.output = ReadText(log);
  ::unlink(log);
  return run;
}

bool MakeFile(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "data";
  // The flush comes before the check, so a write error that would otherwise show only on closing
  // still makes this false.
  return static_cast<bool>(out.flush());
}

GuestVolume::GuestVolume(const VolumeKind& kind) : kind_(kind) {
  problem_ = NotInGuest();
  unavailable_ = !problem_.empty();
  if (unavailable_) return;
  const bool share = std::string(kind.type) == "cifs";
  std::string pattern = share ? Env("TARNWICK_GUEST_SHARE") : std::string("/tmp");
  if (pattern.empty()) {
    problem_ = "no Samba share in this guest (TARNWICK_GUEST_SHARE)";
    unavailable_ = true;
    return;
  }
  pattern += "/volume-XXXXXX";
  // Rewrites pattern in place, so afterwards it holds the name of the folder that was made.
  if (!::mkdtemp(pattern.data())) {
    problem_ = "cannot make a folder for the volume";
    return;
  }
  folder_ = pattern;
  if (share) {
    // The server's side is the folder itself; the mount point lies beside it, off the share.
    shareFolder_ = folder_;
    // Both paths reuse the folder's last part. For a share folder ending in /volume-Ab12Cd, the
    // UNC path gets "/volume-Ab12Cd" added and the mount point's folder becomes
    // /tmp/mounted-volume-Ab12Cd.
    shareUnc_ = Env("TARNWICK_GUEST_SHARE_UNC") + folder_.substr(folder_.rfind('/'));
    folder_ = "/tmp/mounted-" + folder_.substr(folder_.rfind('/') + 1);
    if (::mkdir(folder_.c_str(), 0755) != 0) {
      problem_ = "cannot make a folder for the mount point";
      // Cleared so that the destructor does not remove a folder this object did not make.
      folder_.clear();
      return;
    }
  }
  mountPoint_ = folder_ + "/mnt";
  if (::mkdir(mountPoint_.c_str(), 0755) != 0) {
    problem_ = "cannot make the mount point";
    return;
  }
  // A share is never formatted, so image_ stays empty, and that is how Mount tells the two apart.
  if (!share && !Format()) return;
  Mount();
}

GuestVolume::~GuestVolume() {
  Unmount();
  if (!folder_.empty()) RemoveTree(folder_);
  if (!shareFolder_.empty()) RemoveTree(shareFolder_);
}

bool GuestVolume::Format() {
  image_ = folder_ + "/volume.img";
  const int fd = ::open(image_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // Sets the length without writing data, and is skipped when the open failed.
  const bool sized = fd >= 0 && ::ftruncate(fd, kImageSize) == 0;
  if (fd >= 0) ::close(fd);
  if (!sized) {
    problem_ = "cannot make the image file";
    return false;
  }
  const std::string type = kind_.type;
  std::vector<std::string> mkfs;
  if (type == "vfat" || type == "msdos") {
    mkfs = {"mkfs.vfat", "-n", kLabel, image_};
  } else if (type == "exfat") {
    mkfs = {"mkfs.exfat", "-L", kLabel, image_};
  } else {
    // Any type not named above is formatted as NTFS. -F is needed because mkntfs otherwise refuses
    // a plain file that is no block device.
    mkfs = {"mkntfs", "-F", "-Q", "-q", "-L", kLabel, image_};
  }
  const ProgramRun made = RunTool(mkfs);
  if (made.status != 0) {
    problem_ = mkfs[0] + " failed: " + made.output;
    return false;
  }
  return true;
}

bool GuestVolume::Mount() {
  // Repeated calls do nothing, so a test can unmount and mount again to read from a fresh mount.
  if (mounted_) return true;
  std::vector<std::string> argv = {"mount", "-t", kind_.type};
  std::string options = kind_.options;
  if (image_.empty()) {
    // actimeo=0: every read asks the server, so a change on its side is seen at
    // once; closetimeo=0: a file is closed when the program closes it, or the
    // server would give it the time of a close seconds later.
    options = "username=root,password=tarnwick,actimeo=0,closetimeo=0" +
              (options.empty() ? std::string() : "," + options);
    argv.push_back("-o");
    argv.push_back(options);
    argv.push_back(shareUnc_);
  } else {
    // The comma is added only when the kind has options of its own, giving "loop" or, for
    // instance, "loop,ro".
    options = "loop" + (options.empty() ? std::string() : "," + options);
    argv.push_back("-o");
    argv.push_back(options);
    argv.push_back(image_);
  }
  argv.push_back(mountPoint_);
  const ProgramRun run = RunTool(argv);
  mounted_ = run.status == 0;
  problem_ = mounted_ ? "" : "mount -t " + std::string(kind_.type) + " failed: " + run.output;
  return mounted_;
}

// A failed umount leaves mounted_ true, so a later call tries again.
bool GuestVolume::Unmount() {
  if (!mounted_) return true;
  // The loop device goes with the mount (mount -o loop sets autoclear).
  mounted_ = RunTool({"umount", mountPoint_}).status != 0;
  return !mounted_;
}

}  // namespace tarnwick::testing
