// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The directory handles one walk may hold open at once. A tree of any depth
// is walked with a bounded number of them: when one more would exceed the
// limit, the listing used longest ago lets its handle go and reopens its
// folder when it is needed again.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick::posix {

// A listing whose directory handle the budget may ask it to let go.
class HandleHolder {
 public:
  // Closes the handle, keeping whatever is needed to go on later.
  virtual void LetHandleGo() = 0;

 protected:
  ~HandleHolder() = default;

 private:
  friend class HandleBudget;
  std::uint64_t lastUse_ = 0;
};

// Not thread-safe: the listings of one walk share one budget on one thread.
class HandleBudget {
 public:
  // Enough that a tree of ordinary depth never lets a handle go.
  static constexpr std::size_t kDefaultLimit = 64;

  explicit HandleBudget(std::size_t limit = kDefaultLimit) : limit_(limit) {}
  HandleBudget(const HandleBudget&) = delete;
  HandleBudget& operator=(const HandleBudget&) = delete;

  // `holder` has just opened its handle: it is counted as the one used last,
  // and the least recently used others let theirs go beyond the limit.
  void Opened(HandleHolder& holder);
  // `holder` closed its handle (or is going away).
  void Closed(HandleHolder& holder);
  // The process has no descriptor left (EMFILE): the least recently used
  // holder but `keep` lets its handle go. False when there is none to let go.
  bool LetOneGo(const HandleHolder* keep);
  // `holder` uses its handle now.
  void Used(HandleHolder& holder) { holder.lastUse_ = ++clock_; }

  std::size_t OpenCount() const { return open_.size(); }

 private:
  std::size_t limit_;
  std::uint64_t clock_ = 0;
  std::vector<HandleHolder*> open_;
};

}  // namespace tarnwick::posix
