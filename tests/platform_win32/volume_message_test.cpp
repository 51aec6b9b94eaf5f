// SPDX-License-Identifier: GPL-3.0-or-later
// The device broadcasts that tell of volumes, as a window receives them: the
// messages are sent to a real window, whose procedure asks the same question
// the program's native event filter asks.
#include <windows.h>
#include <dbt.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/volume_watch.h"

namespace tarnwick {
namespace {

std::vector<bool> answers;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DEVICECHANGE) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    answers.push_back(platform::IsVolumeChangeMessage(&msg));
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(VolumeMessages, ArrivalsAndRemovalsOfVolumesAreToldAndNothingElse) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"TarnwickVolumeMessageTest";
  ASSERT_NE(RegisterClassW(&windowClass), 0);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);

  DEV_BROADCAST_VOLUME stick{};
  stick.dbcv_size = sizeof stick;
  stick.dbcv_devicetype = DBT_DEVTYP_VOLUME;
  stick.dbcv_unitmask = 1u << ('E' - 'A');
  DEV_BROADCAST_VOLUME share = stick;
  share.dbcv_flags = DBTF_NET;  // a network drive as it is connected
  DEV_BROADCAST_HDR port{};
  port.dbch_size = sizeof port;
  port.dbch_devicetype = DBT_DEVTYP_PORT;

  const auto send = [&](WPARAM event, const void* data) {
    SendMessageW(window, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(data));
  };
  send(DBT_DEVICEARRIVAL, &stick);
  send(DBT_DEVICEREMOVECOMPLETE, &stick);
  send(DBT_DEVICEARRIVAL, &share);
  send(DBT_DEVICEARRIVAL, &port);       // not a volume
  send(DBT_DEVICEQUERYREMOVE, &stick);  // asked, not yet gone
  send(DBT_DEVNODES_CHANGED, nullptr);  // no data at all
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true, false, false, false}));

  MSG other{};
  other.message = WM_PAINT;
  EXPECT_FALSE(platform::IsVolumeChangeMessage(&other));
  EXPECT_FALSE(platform::IsVolumeChangeMessage(nullptr));
  DestroyWindow(window);
  UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
}

}  // namespace
}  // namespace tarnwick
