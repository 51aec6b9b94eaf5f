// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Security Center health query: the binding of the system's library, the
// eight provider sets, and the state of the main window's link.

#include <array>
#include <cstdint>

namespace tarnwick {

using HResult = std::uint32_t;
inline constexpr HResult kSOk = 0;
inline constexpr HResult kENotImpl = 0x80004001u;

// Loading a library by name and finding its entry points: the system's loader,
// or a fake in tests.
class ModuleLoader {
 public:
  using Handle = std::intptr_t;
  virtual ~ModuleLoader() = default;
  // A handle, or 0 when the library cannot be loaded.
  virtual Handle Load(const char* name) = 0;
  // Whether the library has the named entry point.
  virtual bool HasEntryPoint(Handle module, const char* name) = 0;
  // Calls WscGetSecurityProviderHealth(providerSet, &health) of the library.
  virtual HResult CallGetProviderHealth(Handle module, std::uint32_t providerSet,
                                        std::int32_t& health) = 0;
  virtual void Free(Handle module) = 0;
};

// The WSCAPI binding: loading is tried at most once per run; the library is freed at the end.
class WscApi {
 public:
  explicit WscApi(ModuleLoader& loader) : loader_(loader) {}
  ~WscApi();
  WscApi(const WscApi&) = delete;
  WscApi& operator=(const WscApi&) = delete;

  // LoadWscApi: true exactly when the library is loaded.
  bool LoadWscApi();
  // WscGetHealth: E_NOTIMPL when unbound or the entry point is missing, else the call's result.
  HResult WscGetHealth(std::uint32_t providerSet, std::int32_t& health);

 private:
  static constexpr ModuleLoader::Handle kLoadFailed = -1;
  ModuleLoader& loader_;
  ModuleLoader::Handle module_ = 0;
  bool hasGetHealth_ = false;
};

// What the main window keeps and shows of the query.
struct SecurityCenterState {
  bool linkVisible = false;
  bool healthy = false;  // "Security Center OK" in green; otherwise the red warning
  // One health value per provider set, in the order of kHealthQueries: all
  // sets together, firewall, automatic updates, antivirus, antispyware,
  // internet settings, user account control, the service itself.
  std::array<std::int32_t, 8> health{};
};

// GetProviderHealth: the set's health, or -1 when the call returns anything but S_OK.
std::int32_t GetProviderHealth(WscApi& api, std::uint32_t providerSet);

// The Security Center query of start-up: below major version 6 (or -1) nothing is loaded and the
// link is hidden; a failed load hides it too; otherwise all eight sets are asked.
SecurityCenterState QuerySecurityCenter(std::int32_t osMajorVersion, WscApi& api);

}  // namespace tarnwick
