// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word from the system that volumes came or went, without polling: on Linux
// the mount table's monitor (libmount), whose descriptor the caller waits on;
// on Windows the WM_DEVICECHANGE broadcasts that reach the program's windows.

#include <memory>

namespace tarnwick::platform {

class VolumeWatch {
 public:
  virtual ~VolumeWatch() = default;
  // A descriptor that becomes readable when the mounted volumes may have
  // changed; -1 where the word comes as window messages instead.
  virtual int ReadableDescriptor() const = 0;
  // Takes every pending notice off the descriptor, without waiting; true when
  // one said the volumes changed.
  virtual bool TakeChanges() = 0;
};

// The system's watch; nullptr when it cannot watch (then the list stays as it was read).
std::unique_ptr<VolumeWatch> NewVolumeWatch();

// Whether a window message (a Windows MSG) tells of a volume that arrived or
// went away: WM_DEVICECHANGE with DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE
// for a volume, local or network. Always false where volumes are not told by messages.
bool IsVolumeChangeMessage(const void* message);

}  // namespace tarnwick::platform
