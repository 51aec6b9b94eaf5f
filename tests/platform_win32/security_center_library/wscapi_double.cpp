// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the system's WSCAPI.dll with the three entry points the
// binding looks up. The health query answers a fixed table, so a test can
// tell each provider set's answer from the others and see every kind of
// result: a health value with S_OK, a success code other than S_OK, a failure.
#include "platform/win32/windows_api.h"

extern "C" {

__declspec(dllexport) HRESULT WINAPI WscGetSecurityProviderHealth(DWORD providers, LONG* health) {
  switch (providers) {
    case 127:
      *health = 2;
      return S_OK;  // all: poor
    case 1:
      *health = 0;
      return S_OK;  // firewall: good
    case 2:
      *health = 1;
      return S_OK;  // automatic updates: not monitored
    case 4:
      *health = 3;
      return S_OK;  // antivirus: snoozed
    case 8:
      *health = 0;
      return S_FALSE;  // antispyware: a success code, not S_OK
    case 16:
      return E_FAIL;  // internet settings
    case 32:
      *health = 0;
      return S_OK;  // user account control
    case 64:
      *health = 1;
      return S_OK;  // service
    default:
      return E_INVALIDARG;
  }
}

__declspec(dllexport) HRESULT WINAPI WscRegisterForChanges(LPVOID, LPHANDLE, LPVOID, LPVOID) {
  return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI WscUnRegisterChanges(HANDLE) { return E_NOTIMPL; }
}
