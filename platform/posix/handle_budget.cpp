// SPDX-License-Identifier: GPL-3.0-or-later
#include "handle_budget.h"

#include <algorithm>

namespace tarnwick::posix {

void HandleBudget::Opened(HandleHolder& holder) {
  Used(holder);
  open_.push_back(&holder);
  while (open_.size() > limit_) {
    // A walk uses its deepest folders: the shallowest open ones were used longest ago.
    const auto oldest = std::min_element(
        open_.begin(), open_.end(),
        [](const HandleHolder* a, const HandleHolder* b) { return a->lastUse_ < b->lastUse_; });
    HandleHolder* leaving = *oldest;
    open_.erase(oldest);
    leaving->LetHandleGo();
  }
}

bool HandleBudget::LetOneGo(const HandleHolder* keep) {
  auto oldest = open_.end();
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (*it != keep && (oldest == open_.end() || (*it)->lastUse_ < (*oldest)->lastUse_))
      oldest = it;
  }
  if (oldest == open_.end()) return false;
  HandleHolder* leaving = *oldest;
  open_.erase(oldest);
  leaving->LetHandleGo();
  return true;
}

void HandleBudget::Closed(HandleHolder& holder) {
  // The walk closes the folder it opened last: search from the end.
  const auto found = std::find(open_.rbegin(), open_.rend(), &holder);
  if (found != open_.rend()) open_.erase(std::next(found).base());
}

}  // namespace tarnwick::posix
