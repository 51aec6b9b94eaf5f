// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_info.h"

#include <dlfcn.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

namespace tarnwick::posix {

std::int32_t OsMajorVersion() {
  struct utsname name {};
  if (::uname(&name) != 0) return -1;
  char* end = nullptr;
  const long major = std::strtol(name.release, &end, 10);
  return end == name.release ? -1 : static_cast<std::int32_t>(major);
}

std::string ApplicationDataFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
    return config;
  }
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') return {};
  std::string folder = home;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder + "/.config";
}

std::string HomeFolder() {
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? std::string(user->pw_dir) : std::string();
}

ModuleLoader::Handle DlModuleLoader::Load(const char* name) {
  return reinterpret_cast<Handle>(::dlopen(name, RTLD_NOW | RTLD_LOCAL));
}

bool DlModuleLoader::HasEntryPoint(Handle module, const char* name) {
  return ::dlsym(reinterpret_cast<void*>(module), name) != nullptr;
}

HResult DlModuleLoader::CallGetProviderHealth(Handle module, std::uint32_t providerSet,
                                              std::int32_t& health) {
  using Function = HResult (*)(std::uint32_t, std::int32_t*);
  void* symbol = ::dlsym(reinterpret_cast<void*>(module), "WscGetSecurityProviderHealth");
  if (!symbol) return kENotImpl;
  return reinterpret_cast<Function>(symbol)(providerSet, &health);
}

void DlModuleLoader::Free(Handle module) { ::dlclose(reinterpret_cast<void*>(module)); }

}  // namespace tarnwick::posix
