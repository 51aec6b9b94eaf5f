// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating system's answers that the windows need on Windows: its
// version, the user's folders, the desktop work area, the program's own
// version resource, and the loader that binds the Security Center library.

#include <array>
#include <cstdint>
#include <string>

#include "core/program_identity.h"
#include "core/security_center.h"

namespace tarnwick::win32 {

// GetOSMajorVersion: GetVersionExA with a 148-byte OSVERSIONINFOA, all zero
// but its size field; the major version, or -1 when the call fails.
std::int32_t OsMajorVersion();

// The user's application-data folder (CSIDL_APPDATA); empty when unknown.
std::string ApplicationDataFolder();

// The user's profile folder (CSIDL_PROFILE); empty when unknown.
std::string HomeFolder();

// The desktop work area (SPI_GETWORKAREA) as left, top, right, bottom; all
// zero when it cannot be read. These are physical pixels: the desktop
// program places its window with Qt's answer for the same area, which is in
// the scaled pixels its window coordinates use.
std::array<int, 4> DesktopWorkArea();

// ProductName, FileVersion, LegalCopyright and Website from the version
// resource of `path`, read through the version API from the string table of
// the first translation it lists; empty strings where a key or the resource
// is missing.
ProgramIdentity VersionIdentityOfFile(const std::string& path);

// The same for the running program's own file.
ProgramIdentity OwnVersionIdentity();

// Loads libraries with LoadLibraryA and binds entry points with GetProcAddress.
class Win32ModuleLoader final : public ModuleLoader {
 public:
  Handle Load(const char* name) override;
  bool HasEntryPoint(Handle module, const char* name) override;
  // WscGetSecurityProviderHealth, called with the standard (stdcall) convention.
  HResult CallGetProviderHealth(Handle module, std::uint32_t providerSet,
                                std::int32_t& health) override;
  void Free(Handle module) override;
};

}  // namespace tarnwick::win32
