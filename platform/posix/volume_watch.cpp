// SPDX-License-Identifier: GPL-3.0-or-later
// The mount table's monitor: libmount watches /proc/self/mountinfo (the
// kernel's table) and its own userspace table, behind one epoll descriptor.
#include "platform/volume_watch.h"

#include <libmount/libmount.h>

namespace tarnwick::platform {

namespace {

class MountTableWatch final : public VolumeWatch {
 public:
  explicit MountTableWatch(libmnt_monitor* monitor) : monitor_(monitor) {}
  ~MountTableWatch() override { mnt_unref_monitor(monitor_); }
  MountTableWatch(const MountTableWatch&) = delete;
  MountTableWatch& operator=(const MountTableWatch&) = delete;

  int ReadableDescriptor() const override { return mnt_monitor_get_fd(monitor_); }

  bool TakeChanges() override {
    bool changed = false;
    // 0: one change taken; 1: none left; negative: an error, and nothing more to take.
    while (mnt_monitor_next_change(monitor_, nullptr, nullptr) == 0) changed = true;
    return changed;
  }

 private:
  libmnt_monitor* monitor_;
};

}  // namespace

std::unique_ptr<VolumeWatch> NewVolumeWatch() {
  libmnt_monitor* monitor = mnt_new_monitor();
  if (!monitor) return nullptr;
  // The userspace table may be missing (no /run/mount): the kernel's is enough.
  (void)mnt_monitor_enable_userspace(monitor, 1, nullptr);
  if (mnt_monitor_enable_kernel(monitor, 1) != 0 || mnt_monitor_get_fd(monitor) < 0) {
    mnt_unref_monitor(monitor);
    return nullptr;
  }
  return std::make_unique<MountTableWatch>(monitor);
}

bool IsVolumeChangeMessage(const void*) { return false; }

}  // namespace tarnwick::platform
