// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folders on the way to the last folder an action reached, held open so
// that the next action in that folder or near it opens only the components in
// which its path differs: a selection spread over a tree 30,000 levels deep
// costs about one open per level, not one per level and entry.
//
// Every folder of the chain was opened by name inside the one above it,
// never through a link (O_NOFOLLOW), and is kept with its identity. A folder
// reused is first checked to be still what its name in the folder above it
// names; where that name now names another folder or a link, the folder and
// everything below it are let go and opened again by name. A folder above the
// handles kept is reached again through "..", and only when it is the very
// folder that was opened by name.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attribute_store.h"
#include "core/result_row.h"
#include "unique_fd.h"

namespace tarnwick::posix {

// One folder of the chain, as an action uses it.
struct HeldFolder {
  std::shared_ptr<const UniqueFd> fd;  // O_RDONLY | O_DIRECTORY
  FileIdentity identity;
  StoreKind store = StoreKind::kDosAttribXattr;
};

// Not thread-safe: its owner serialises the calls.
class HeldFolderChain {
 public:
  // Directory handles the chain itself keeps open at most; folders above
  // those keep only their identity.
  static constexpr std::size_t kHeldHandles = 32;

  // True for the paths the chain takes: absolute, no empty, "." or ".." component.
  static bool Takes(const std::string& folder);
  // The folder `folder` (Takes() true: the caller checks) with no link at any component;
  // nullopt, errno set, when it cannot be opened so.
  std::optional<HeldFolder> Open(const std::string& folder);
  // Lets every handle go.
  void Clear();

 private:
  struct Level {
    std::size_t end = 0;  // path_.substr(0, end) names it; 0 for "/"
    FileIdentity identity;
    std::shared_ptr<const UniqueFd> fd;  // null once let go
    std::optional<StoreKind> store;
  };

  std::size_t CommonLevel(const std::string& folder) const;
  bool EnsureHandle(std::size_t level);
  bool StillNamed(std::size_t level);
  bool Descend(const std::string& folder);
  void Truncate(std::size_t levels);
  void KeepHandlesBounded();

  std::string path_;
  std::vector<Level> levels_;
  std::size_t firstHeld_ = 0;  // levels below it keep no handle
};

}  // namespace tarnwick::posix
