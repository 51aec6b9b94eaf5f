// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving an entry held by its handle into a folder held by its handle: a
// Restore's quarantine and its undo. No path is resolved again, no link is
// followed, no entry is replaced, and nothing crosses a volume.

#include <memory>
#include <optional>
#include <string>

#include "attribute_store.h"
#include "core/file_system.h"
#include "unique_fd.h"
#include "verified_entry.h"

namespace tarnwick::posix {

class PosixActionFolder final : public ActionFolder {
 public:
  // `fd` an open directory; nullptr when it cannot be described.
  static std::unique_ptr<PosixActionFolder> Hold(UniqueFd fd, SystemError& why);

  FileIdentity Identity() const override { return identity_; }
  MadeFolder MakeFolder(std::string_view name, bool hidden, bool existing) override;

  int Fd() const { return fd_.Get(); }

 private:
  PosixActionFolder(UniqueFd fd, FileIdentity identity, std::optional<std::uint64_t> mountId)
      : fd_(std::move(fd)), identity_(identity), mountId_(mountId) {}

  UniqueFd fd_;
  FileIdentity identity_;
  std::optional<std::uint64_t> mountId_;
};

// Renames `entry` (named in `parent`) into `folder` as `name`, never over an
// entry there; the entry moved is checked to be the one held, and anything
// else that a swap put in its place is moved back. On success `parent`
// becomes a handle of `folder` and `entry` the entry there; false, `why` set,
// when nothing moved.
bool MoveHeldEntry(UniqueFd& parent, VerifiedEntry& entry, const PosixActionFolder& folder,
                   const std::string& name, SystemError& why);

// Takes the execute bits off a regular file; true when none is left, and on
// volumes of Windows kinds (`store` not user.DOSATTRIB), whose drivers give
// every file the modes of the mount's options and keep none of its own.
bool ClearExecuteBits(const VerifiedEntry& entry, StoreKind store);
// Sets the execute bits of a regular file to those of `permissions`.
bool RestoreExecuteBits(const VerifiedEntry& entry, mode_t permissions);

}  // namespace tarnwick::posix
