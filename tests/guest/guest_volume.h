// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh volume of one kind, mounted inside the test guest: an image file
// formatted and loop-mounted with a kernel driver (vfat, msdos, exfat,
// ntfs3), or a folder of the guest's own Samba share mounted with the kernel's
// cifs client over the loopback address. Unmounted and removed with the object.
//
// Everything here needs the guest (tests/guest/run.sh): root, the drivers and
// the share that tests/guest/inside.sh starts. Outside it, or when a step
// fails, the volume is not mounted and Problem() says why.

#include <string>
#include <vector>

namespace tarnwick::testing {

struct VolumeKind {
  const char* name;           // test name suffix
  const char* type;           // mount -t
  const char* options;        // mount -o additions, "" for none
  const char* fileSystem;     // what the drive table must call it
  bool hidesHiddenEntries;    // mounted so that the driver leaves hidden entries out
  bool keepsReadOnlyFolders;  // the driver keeps the read-only bit of a folder
  bool operator==(const VolumeKind&) const = default;
};

inline constexpr VolumeKind kVfat{"vfat", "vfat", "", "vfat", false, true};
inline constexpr VolumeKind kMsdos{"msdos", "msdos", "", "msdos", false, true};
// The exFAT driver derives a folder's read-only bit from its permissions and drops it.
inline constexpr VolumeKind kExfat{"exfat", "exfat", "", "exfat", false, false};
inline constexpr VolumeKind kNtfs3{"ntfs3", "ntfs3", "", "ntfs3", false, true};
inline constexpr VolumeKind kNtfs3NoHidden{"ntfs3_nohidden", "ntfs3", "nohidden",
                                           "ntfs3",          true,    true};
inline constexpr VolumeKind kCifs{"cifs", "cifs", "", "cifs", false, true};

// Why the guest's tests cannot run here; empty inside the guest.
std::string NotInGuest();

class GuestVolume {
 public:
  static constexpr const char* kLabel = "TARNTEST";

  explicit GuestVolume(const VolumeKind& kind);
  ~GuestVolume();
  GuestVolume(const GuestVolume&) = delete;
  GuestVolume& operator=(const GuestVolume&) = delete;

  bool Mounted() const { return mounted_; }
  // True when the volume cannot exist here at all (outside the guest, no
  // share): a test skips then, and fails on any other problem.
  bool Unavailable() const { return unavailable_; }
  // Why it is not mounted; empty when it is.
  const std::string& Problem() const { return problem_; }
  // The mount point, without a trailing '/'.
  const std::string& MountPoint() const { return mountPoint_; }
  std::string Path(const std::string& relative) const { return mountPoint_ + "/" + relative; }
  // The image file (block kinds); empty for the share.
  const std::string& Image() const { return image_; }
  // Where the server keeps `relative` in the shared folder (cifs only).
  std::string ServerPath(const std::string& relative) const {
    return shareFolder_ + "/" + relative;
  }

  // Unmounts (the image can then be changed by other tools) and mounts again.
  bool Unmount();
  bool Mount();

 private:
  bool Format();

  VolumeKind kind_;
  std::string folder_;
  std::string image_;
  std::string shareFolder_;
  std::string shareUnc_;
  std::string mountPoint_;
  std::string problem_;
  bool mounted_ = false;
  bool unavailable_ = false;
};

// Runs `argv` (argv[0] a program name, found in $PATH, /usr/sbin, /sbin) and
// returns its exit status and what it printed on both outputs; -1 when it could not run.
struct ProgramRun {
  int status = -1;
  std::string output;
};
ProgramRun RunTool(const std::vector<std::string>& argv);

// Writes a small file at `path` in this process (a program started in the
// emulated machine costs a good part of a second); false on failure.
bool MakeFile(const std::string& path);

}  // namespace tarnwick::testing
