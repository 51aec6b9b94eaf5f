// SPDX-License-Identifier: GPL-3.0-or-later
#include "security_center.h"

#include "health_text.h"

namespace tarnwick {

WscApi::~WscApi() {
  if (module_ != 0 && module_ != kLoadFailed) loader_.Free(module_);
}

bool WscApi::LoadWscApi() {
  if (module_ == 0) {
    const ModuleLoader::Handle module = loader_.Load("WSCAPI.dll");
    if (module == 0) {
      module_ = kLoadFailed;
    } else {
      module_ = module;
      // The change notifications are resolved as the library offers them but never used.
      loader_.HasEntryPoint(module, "WscRegisterForChanges");
      loader_.HasEntryPoint(module, "WscUnRegisterChanges");
      hasGetHealth_ = loader_.HasEntryPoint(module, "WscGetSecurityProviderHealth");
    }
  }
  return module_ != 0 && module_ != kLoadFailed;
}

HResult WscApi::WscGetHealth(std::uint32_t providerSet, std::int32_t& health) {
  if (!LoadWscApi() || !hasGetHealth_) return kENotImpl;
  return loader_.CallGetProviderHealth(module_, providerSet, health);
}

std::int32_t GetProviderHealth(WscApi& api, std::uint32_t providerSet) {
  std::int32_t health = -1;
  std::int32_t delivered = 0;
  if (api.WscGetHealth(providerSet, delivered) == kSOk) health = delivered;
  return health;
}

SecurityCenterState QuerySecurityCenter(std::int32_t osMajorVersion, WscApi& api) {
  SecurityCenterState state;
  if (osMajorVersion < 6 || !api.LoadWscApi()) return state;
  for (std::size_t i = 0; i < kHealthQueries.size(); ++i) {
    state.health[i] = GetProviderHealth(api, kHealthQueries[i].providerSet);
  }
  state.linkVisible = true;
  state.healthy = state.health[0] == 0;
  return state;
}

}  // namespace tarnwick
