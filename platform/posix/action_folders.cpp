// SPDX-License-Identifier: GPL-3.0-or-later
#include "action_folders.h"

#include <cerrno>

namespace tarnwick::posix {

std::optional<ActionFolders::Opened> ActionFolders::Open(const std::string& folder) {
  std::lock_guard lock(mutex_);
  auto opened = chain_.Open(folder);
  if (!opened) {
    const int error = errno;
    if (leases_ == 0) chain_.Clear();
    errno = error;
    return std::nullopt;
  }
  ++leases_;
  return Opened{std::move(*opened), std::make_unique<Lease>(shared_from_this())};
}

void ActionFolders::Release() {
  std::lock_guard lock(mutex_);
  if (--leases_ == 0) chain_.Clear();
}

}  // namespace tarnwick::posix
