// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file system, a listing and an action entry that hand every call to another one. Test
// fixtures derive from them and override only the calls they change, so that
// none of them forgets a call and silently takes the interface's default
// (one reader instead of the parallel walk that ships, for one).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_system.h"

namespace tarnwick::testing {

// Passes calls through to a wrapped object, so that a derived fixture changes only what it
// overrides and reaches the real thing through Inner(). The listing and the action entry own what
// they wrap; the file system only refers to its inner one, which must outlive it. Folders opened
// from a listing go through Child, where a derived listing can wrap them again and so carry its
// changes down the tree. What the file system itself opens comes back unwrapped unless the opening
// call is overridden. The functions at the end act on a path through any FileSystem, wrapped or
// not.
class ForwardingListing : public DirectoryListing {
 public:
  // `inner` must not be null: the calls below use it unchecked.
  explicit ForwardingListing(std::unique_ptr<DirectoryListing> inner) : inner_(std::move(inner)) {}

  // An override should still advance the inner listing, because the calls about the current entry
  // are answered there.
  bool Next(ListedEntry& entry) override { return inner_->Next(entry); }
  Attributes EntryAttributes() override { return inner_->EntryAttributes(); }
  std::optional<EntryDetails> EntryDetailsNow() override { return inner_->EntryDetailsNow(); }
  std::unique_ptr<DirectoryListing> OpenEntry(EnumMask mask) override {
    // Child runs even when the open failed, so an override must expect null.
    return Child(inner_->OpenEntry(mask));
  }
  std::unique_ptr<DirectoryListing> OpenEntryOnItsOwn(EnumMask mask) override {
    // Goes through Child as well, so one override covers both ways of opening.
    return Child(inner_->OpenEntryOnItsOwn(mask));
  }
  // Tells only of the inner listing: a fixture that makes up a failure must override this and
  // LastError too, or the failure goes unreported.
  ReadOutcome LastOutcome() const override { return inner_->LastOutcome(); }
  SystemError LastError() const override { return inner_->LastError(); }

 protected:
  // The listing of a folder this one opened, as the test wants it handed on;
  // as it came by default.
  virtual std::unique_ptr<DirectoryListing> Child(std::unique_ptr<DirectoryListing> child) {
    return child;
  }
  // Ownership stays here, so the reference must not be kept beyond this listing.
  DirectoryListing& Inner() { return *inner_; }

 private:
  std::unique_ptr<DirectoryListing> inner_;
};

class ForwardingActionEntry : public ActionEntry {
 public:
  explicit ForwardingActionEntry(std::unique_ptr<ActionEntry> inner) : inner_(std::move(inner)) {}

  Attributes FoundAttributes() const override { return inner_->FoundAttributes(); }
  bool WriteAttributes(Attributes attrs) override { return inner_->WriteAttributes(attrs); }
  bool DeleteFile() override { return inner_->DeleteFile(); }
  void ClearDirectory(bool recurse) override { inner_->ClearDirectory(recurse); }
  bool RemoveDirectory() override { return inner_->RemoveDirectory(); }
  FileIdentity Identity() const override { return inner_->Identity(); }
  std::optional<std::string> SaveStoredState() override { return inner_->SaveStoredState(); }
  std::optional<std::string> StoredStateAsFound() override { return inner_->StoredStateAsFound(); }
  std::optional<std::string> StoredStateAsLeft() override { return inner_->StoredStateAsLeft(); }
  bool RestoreStoredState(std::string_view saved) override {
    return inner_->RestoreStoredState(saved);
  }
  std::optional<std::string> ReuseStamp() override { return inner_->ReuseStamp(); }
  FileIdentity ParentIdentity() const override { return inner_->ParentIdentity(); }
  // `folder` goes on just as given; nothing here unwraps it.
  bool MoveInto(ActionFolder& folder, std::string_view name, SystemError& why) override {
    return inner_->MoveInto(folder, name, why);
  }
  bool ClearExecution() override { return inner_->ClearExecution(); }
  bool RestoreExecution(std::string_view saved) override { return inner_->RestoreExecution(saved); }
  bool SameButForExecution(std::string_view a, std::string_view b) const override {
    return inner_->SameButForExecution(a, b);
  }

 protected:
  // Const, yet gives a changeable entry, so that const overrides can reach it too.
  ActionEntry& Inner() const { return *inner_; }

 private:
  std::unique_ptr<ActionEntry> inner_;
};

class ForwardingFileSystem : public FileSystem {
 public:
  explicit ForwardingFileSystem(FileSystem& inner) : inner_(inner) {}

  char PathDelimiter() const override { return inner_.PathDelimiter(); }
  using FileSystem::ListFolder;
  // On its own this override would hide the other ListFolder overloads of the base; the using line
  // above keeps them callable.
  std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask,
                                               SystemError& why) override {
    return inner_.ListFolder(folder, mask, why);
  }
  // The inner answer keeps a fixture on the same kind of walk as the real file system.
  bool CanListInParallel() const override { return inner_.CanListInParallel(); }
  Attributes ReadAttributes(const std::string& path) override {
    return inner_.ReadAttributes(path);
  }
  std::optional<EntryDetails> FindEntry(const std::string& path) override {
    return inner_.FindEntry(path);
  }
  std::int64_t FileSizeByName(const std::string& path) override {
    return inner_.FileSizeByName(path);
  }
  bool ForceDirectories(const std::string& path) override { return inner_.ForceDirectories(path); }
  std::string AbsolutePath(const std::string& path) override { return inner_.AbsolutePath(path); }
  std::string ResolvedFolder(const std::string& folder) override {
    return inner_.ResolvedFolder(folder);
  }
  std::unique_ptr<ActionEntry> OpenForAction(const std::string& path,
                                             const FileIdentity& expected) override {
    return inner_.OpenForAction(path, expected);
  }
  std::unique_ptr<ActionFolder> OpenFolderForAction(const std::string& path,
                                                    SystemError& why) override {
    return inner_.OpenFolderForAction(path, why);
  }

 protected:
  FileSystem& Inner() const { return inner_; }

 private:
  FileSystem& inner_;
};

// Path actions for setting up and checking fixtures: each finds the entry
// once, as the program's actions do. False when it is not there.
inline bool WriteAttributesAt(FileSystem& fs, const std::string& path, Attributes attrs) {
  // The empty identity stands for no earlier finding: these helpers know only the path.
  const auto entry = fs.OpenForAction(path, {});
  // False also when the write itself fails, so it does not tell a missing entry from a refused
  // one.
  return entry && entry->WriteAttributes(attrs);
}
inline bool DeleteFileAt(FileSystem& fs, const std::string& path) {
  const auto entry = fs.OpenForAction(path, {});
  return entry && entry->DeleteFile();
}
inline bool RemoveDirectoryAt(FileSystem& fs, const std::string& path) {
  const auto entry = fs.OpenForAction(path, {});
  return entry && entry->RemoveDirectory();
}
inline void ClearDirectoryAt(FileSystem& fs, const std::string& path, bool recurse) {
  // A missing entry is passed over without a word; a test that needs it there must check for
  // itself.
  if (const auto entry = fs.OpenForAction(path, {})) entry->ClearDirectory(recurse);
}

}  // namespace tarnwick::testing
