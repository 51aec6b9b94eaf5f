// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating system's answers that the windows need: its version, the
// user's data folder, and a library loader for the Security Center binding.

#include <cstdint>
#include <string>

#include "core/security_center.h"

namespace tarnwick::posix {

// The kernel's major version number; -1 when it does not answer.
std::int32_t OsMajorVersion();

// $XDG_CONFIG_HOME, or $HOME/.config; empty when neither is known.
std::string ApplicationDataFolder();

// The user's home folder from the password database; empty when it has none.
std::string HomeFolder();

// Loads shared libraries with dlopen; there is no Security Center library on
// Linux, so loading "WSCAPI.dll" fails and the binding stays unbound.
class DlModuleLoader final : public ModuleLoader {
 public:
  Handle Load(const char* name) override;
  bool HasEntryPoint(Handle module, const char* name) override;
  HResult CallGetProviderHealth(Handle module, std::uint32_t providerSet,
                                std::int32_t& health) override;
  void Free(Handle module) override;
};

}  // namespace tarnwick::posix
