// SPDX-License-Identifier: GPL-3.0-or-later
// Volumes on Windows are told by WM_DEVICECHANGE, broadcast to every
// top-level window: drive letters of removable media and of network drives as
// they are connected (DBTF_NET) or taken away.
#include "platform/volume_watch.h"

#include <windows.h>
#include <dbt.h>

namespace tarnwick::platform {

// No descriptor to wait on: the window's messages carry the word.
std::unique_ptr<VolumeWatch> NewVolumeWatch() { return nullptr; }

bool IsVolumeChangeMessage(const void* message) {
  if (!message) return false;
  const MSG& msg = *static_cast<const MSG*>(message);
  if (msg.message != WM_DEVICECHANGE) return false;
  if (msg.wParam != DBT_DEVICEARRIVAL && msg.wParam != DBT_DEVICEREMOVECOMPLETE) return false;
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(msg.lParam);
  return header && header->dbch_devicetype == DBT_DEVTYP_VOLUME;
}

}  // namespace tarnwick::platform
