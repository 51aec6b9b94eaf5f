// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for WSCAPI.dll that lacks WscGetSecurityProviderHealth: the
// library loads, but the health query has nothing to call.
#include "platform/win32/windows_api.h"

extern "C" {

__declspec(dllexport) HRESULT WINAPI WscRegisterForChanges(LPVOID, LPHANDLE, LPVOID, LPVOID) {
  return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI WscUnRegisterChanges(HANDLE) { return E_NOTIMPL; }
}
