// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder listed with getdents64, every entry reached relative to its handle.
//
// The listings opened from one another share a HandleBudget: a walk of any
// depth holds a bounded number of directory handles. A listing asked to let
// its handle go keeps the rest of its entries in memory; when it needs the
// handle again it reopens its folder from the nearest ancestor whose handle
// is open, never through a link or onto another mount, and checks that it
// found the same folder.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "attribute_store.h"
#include "core/file_system.h"
#include "handle_budget.h"
#include "unique_fd.h"

namespace tarnwick::posix {

// The mount of the open file `fd`; nullopt where the system does not say.
std::optional<std::uint64_t> MountIdOf(int fd);

class PosixListing final : public DirectoryListing, private HandleHolder {
 public:
  // Lists the open directory `fd` as the root of a walk: its handle stays
  // open as long as the listing. `mountId` is the mount of `fd`.
  PosixListing(UniqueFd fd, StoreKind store, std::optional<std::uint64_t> mountId, EnumMask mask);
  ~PosixListing() override;
  PosixListing(const PosixListing&) = delete;
  PosixListing& operator=(const PosixListing&) = delete;

  bool Next(ListedEntry& entry) override;
  Attributes EntryAttributes() override;
  std::optional<EntryDetails> EntryDetailsNow() override;
  std::unique_ptr<DirectoryListing> OpenEntry(EnumMask mask) override;
  // The entry's listing as the root of a walk of its own: its handle and budget are its own.
  std::unique_ptr<DirectoryListing> OpenEntryOnItsOwn(EnumMask mask) override;
  ReadOutcome LastOutcome() const override { return outcome_; }
  SystemError LastError() const override;

  // The folder's handle, reopened if it was let go; -1 when that failed
  // (LastOutcome() and LastError() say why).
  int Fd();
  // The name of the entry Next() delivered last.
  const char* Name() const { return name_; }
  StoreKind Store() const { return store_; }
  const std::optional<std::uint64_t>& MountId() const { return mountId_; }
  // False when the current entry is a mount point: its name reaches another volume.
  bool EntryOnItsVolume();

 private:
  struct Folder;

  PosixListing(std::shared_ptr<Folder> folder, std::shared_ptr<HandleBudget> budget,
               StoreKind store, std::optional<std::uint64_t> mountId, EnumMask mask);

  void LetHandleGo() override;
  bool Reopen();
  // One try of Reopen: 0, or the errno that stopped it.
  int ReopenChain();
  bool Refill();
  void Succeeded();
  std::unique_ptr<DirectoryListing> Refused(ReadOutcome outcome, int error);
  // The current entry's handle, opened as OpenEntry opens it; invalid when refused.
  UniqueFd OpenEntryHandle();
  void Failed(int error);

  std::shared_ptr<Folder> folder_;
  std::shared_ptr<HandleBudget> budget_;
  StoreKind store_;
  std::optional<std::uint64_t> mountId_;
  EnumMask mask_;

  // getdents64 records: [position_, filled_) not yet delivered; the current
  // entry's record starts at current_. Once the handle was let go, the buffer
  // holds every record that was left and spilled_ is set.
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  std::size_t current_ = 0;
  bool haveCurrent_ = false;
  bool spilled_ = false;
  bool onItsOwn_ = false;  // handed to another reader: counted apart
  int spillError_ = 0;     // why reading the rest stopped early, when it did

  const char* name_ = "";
  bool isDirectory_ = false;
  bool haveAttributes_ = false;
  StoredWord stored_;  // the current entry's, once haveAttributes_
  Attributes attributes_ = 0;
  ReadOutcome attributesOutcome_ = ReadOutcome::kFound;
  int attributesError_ = 0;
  ReadOutcome outcome_ = ReadOutcome::kFound;
  int error_ = 0;
};

}  // namespace tarnwick::posix
