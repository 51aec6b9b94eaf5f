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

namespace tarnwick::testing {

class FailingListing final : public DirectoryListing {
 public:
  FailingListing(std::unique_ptr<DirectoryListing> real, const std::string& lockedFolder,
                 const std::string& unreadableEntry)
      : real_(std::move(real)), lockedFolder_(lockedFolder), unreadableEntry_(unreadableEntry) {}

  bool Next(ListedEntry& entry) override {
    const bool more = real_->Next(entry);
    name_ = more ? std::string(entry.name) : std::string();
    failed_ = false;
    return more;
  }
  Attributes EntryAttributes() override {
    failed_ = name_ == unreadableEntry_;
    const Attributes attrs = real_->EntryAttributes();
    return failed_ ? (attrs & kAttrDirectory) : attrs;
  }
  std::optional<EntryDetails> EntryDetailsNow() override { return real_->EntryDetailsNow(); }
  std::unique_ptr<DirectoryListing> OpenEntry(EnumMask mask) override {
    return Open(&DirectoryListing::OpenEntry, mask);
  }
  std::unique_ptr<DirectoryListing> OpenEntryOnItsOwn(EnumMask mask) override {
    return Open(&DirectoryListing::OpenEntryOnItsOwn, mask);
  }
  ReadOutcome LastOutcome() const override {
    return failed_ ? ReadOutcome::kFailed : real_->LastOutcome();
  }
  SystemError LastError() const override {
    return failed_ ? SystemError{EACCES, "Permission denied"} : real_->LastError();
  }

 private:
  // Opens the current entry through `open` of the real listing, failing for the locked folder.
  std::unique_ptr<DirectoryListing> Open(
      std::unique_ptr<DirectoryListing> (DirectoryListing::*open)(EnumMask), EnumMask mask) {
    failed_ = name_ == lockedFolder_;
    if (failed_) return nullptr;
    auto child = ((*real_).*open)(mask);
    if (!child) return nullptr;
    return std::make_unique<FailingListing>(std::move(child), lockedFolder_, unreadableEntry_);
  }

  std::unique_ptr<DirectoryListing> real_;
  std::string lockedFolder_;
  std::string unreadableEntry_;
  std::string name_;
  bool failed_ = false;
};

// Delegates to `real`; listings fail as FailingListing says.
class FailingFileSystem final : public FileSystem {
 public:
  // FindEntry answers as a volume that keeps no creation times.
  bool noCreationTimes = false;

  FailingFileSystem(FileSystem& real, std::string lockedFolder, std::string unreadableEntry)
      : real_(real),
        lockedFolder_(std::move(lockedFolder)),
        unreadableEntry_(std::move(unreadableEntry)) {}

  char PathDelimiter() const override { return real_.PathDelimiter(); }
  bool CanListInParallel() const override { return real_.CanListInParallel(); }
  std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask) override {
    SystemError ignored;
    return ListFolderOrSayWhy(folder, mask, ignored);
  }
  std::unique_ptr<DirectoryListing> ListFolderOrSayWhy(const std::string& folder, EnumMask mask,
                                                       SystemError& why) override {
    auto listing = real_.ListFolderOrSayWhy(folder, mask, why);
    if (!listing) return nullptr;
    return std::make_unique<FailingListing>(std::move(listing), lockedFolder_, unreadableEntry_);
  }
  Attributes ReadAttributes(const std::string& path) override { return real_.ReadAttributes(path); }
  bool WriteAttributes(const std::string& path, Attributes attrs) override {
    return real_.WriteAttributes(path, attrs);
  }
  std::optional<EntryDetails> FindEntry(const std::string& path) override {
    auto details = real_.FindEntry(path);
    if (details && noCreationTimes) details->creationTime.reset();
    return details;
  }
  bool DeleteFile(const std::string& path) override { return real_.DeleteFile(path); }
  bool RemoveDirectory(const std::string& path) override { return real_.RemoveDirectory(path); }
  std::int64_t FileSizeByName(const std::string& path) override {
    return real_.FileSizeByName(path);
  }
  void ClearDirectory(const std::string& path, bool recurse) override {
    real_.ClearDirectory(path, recurse);
  }
  bool ForceDirectories(const std::string& path) override { return real_.ForceDirectories(path); }

 private:
  FileSystem& real_;
  std::string lockedFolder_;
  std::string unreadableEntry_;
};

}  // namespace tarnwick::testing
