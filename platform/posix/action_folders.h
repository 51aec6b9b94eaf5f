// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The held folder chain of one file system, shared by the entries found for
// actions: kept while any of them is held, let go with the last, so that a
// folder is never held open between two selections (a stick can be
// unmounted as soon as its action ends).

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "held_folder_chain.h"

namespace tarnwick::posix {

class ActionFolders : public std::enable_shared_from_this<ActionFolders> {
 public:
  // What an entry found through the chain holds: while any lease lives, the
  // chain stays.
  class Lease {
   public:
    explicit Lease(std::shared_ptr<ActionFolders> owner) : owner_(std::move(owner)) {}
    ~Lease() { owner_->Release(); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

   private:
    std::shared_ptr<ActionFolders> owner_;
  };

  struct Opened {
    HeldFolder folder;
    std::unique_ptr<Lease> lease;
  };

  // HeldFolderChain::Open under the lock, with a lease; nullopt, errno set,
  // when the folder cannot be opened so.
  std::optional<Opened> Open(const std::string& folder);

 private:
  void Release();

  std::mutex mutex_;
  HeldFolderChain chain_;
  std::size_t leases_ = 0;
};

}  // namespace tarnwick::posix
