// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real file system whose listings fail where a test says: a folder of a
// chosen name cannot be opened, an entry of a chosen name has attributes that
// cannot be read, each with EACCES; and, when asked, no creation times. Root
// reads everything: this stands for what another user meets.

#include <cerrno>
#include <memory>
#include <string>

#include "core/file_system.h"
#include "forwarding_file_system.h"

namespace tarnwick::testing {

class FailingListing final : public ForwardingListing {
 public:
  FailingListing(std::unique_ptr<DirectoryListing> real, const std::string& lockedFolder,
                 const std::string& unreadableEntry)
      : ForwardingListing(std::move(real)),
        lockedFolder_(lockedFolder),
        unreadableEntry_(unreadableEntry) {}

  bool Next(ListedEntry& entry) override {
    const bool more = Inner().Next(entry);
    name_ = more ? std::string(entry.name) : std::string();
    failed_ = false;
    return more;
  }
  Attributes EntryAttributes() override {
    failed_ = name_ == unreadableEntry_;
    const Attributes attrs = Inner().EntryAttributes();
    return failed_ ? (attrs & kAttrDirectory) : attrs;
  }
  ReadOutcome LastOutcome() const override {
    return failed_ ? ReadOutcome::kFailed : ForwardingListing::LastOutcome();
  }
  SystemError LastError() const override {
    return failed_ ? SystemError{EACCES, "Permission denied"} : ForwardingListing::LastError();
  }

 protected:
  // The locked folder fails to open; every other one fails as this one does.
  std::unique_ptr<DirectoryListing> Child(std::unique_ptr<DirectoryListing> child) override {
    failed_ = name_ == lockedFolder_;
    if (failed_ || !child) return nullptr;
    return std::make_unique<FailingListing>(std::move(child), lockedFolder_, unreadableEntry_);
  }

 private:
  std::string lockedFolder_;
  std::string unreadableEntry_;
  std::string name_;
  bool failed_ = false;
};

// Delegates to `real`; listings fail as FailingListing says.
class FailingFileSystem final : public ForwardingFileSystem {
 public:
  // FindEntry answers as a volume that keeps no creation times.
  bool noCreationTimes = false;

  FailingFileSystem(FileSystem& real, std::string lockedFolder, std::string unreadableEntry)
      : ForwardingFileSystem(real),
        lockedFolder_(std::move(lockedFolder)),
        unreadableEntry_(std::move(unreadableEntry)) {}

  using FileSystem::ListFolder;
  std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask,
                                               SystemError& why) override {
    auto listing = Inner().ListFolder(folder, mask, why);
    if (!listing) return nullptr;
    return std::make_unique<FailingListing>(std::move(listing), lockedFolder_, unreadableEntry_);
  }
  std::optional<EntryDetails> FindEntry(const std::string& path) override {
    auto details = Inner().FindEntry(path);
    if (details && noCreationTimes) details->creationTime.reset();
    return details;
  }

 private:
  std::string lockedFolder_;
  std::string unreadableEntry_;
};

}  // namespace tarnwick::testing
