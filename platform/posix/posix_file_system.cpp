// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix_file_system.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "action_folders.h"
#include "attribute_store.h"
#include "attribute_write.h"
#include "entry_details.h"
#include "entry_move.h"
#include "error_text.h"
#include "path_access.h"
#include "posix_listing.h"
#include "stored_state.h"
#include "unique_fd.h"
#include "verified_entry.h"

namespace tarnwick::posix {

namespace {

// DeleteFile on an entry found once: a read-only file and any directory are
// refused; a link goes as itself.
bool DeleteVerifiedFile(StoreKind store, const VerifiedEntry& entry) {
  if (entry.IsDirectory()) return false;
  if (!entry.IsLink()) {
    const auto now = ReadFoundState(store, entry);
    if (!now || (now->attributes & kAttrReadOnly)) return false;
  }
  return entry.Unlink(0);
}

// Empties the directory that `files` lists: every entry is found once by name
// in the open directory (never through a link) and changed only through that
// handle, so a link swapped in at any depth leads nowhere. Another volume
// (a mount inside) is never touched, not even by an attribute write.
void ClearListedDirectory(PosixListing& files, bool recurse) {
  ListedEntry entry;
  const auto onThisVolume = [&](const VerifiedEntry& child) {
    return child.MountId() == files.MountId();
  };
  while (files.Next(entry)) {
    const auto child = VerifiedEntry::Open(files.Fd(), files.Name());
    if (!child || child->IsDirectory()) continue;
    if (DeleteVerifiedFile(files.Store(), *child) || child->IsLink() || !onThisVolume(*child)) {
      continue;
    }
    if (const auto found = ReadFoundState(files.Store(), *child)) {
      WriteChangedAttributes(*child, *found, 0);
    }
    DeleteVerifiedFile(files.Store(), *child);
  }
  if (!recurse) return;
  // A second listing of the same directory, for the directories pass.
  UniqueFd again(::openat(files.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!again.Valid()) return;
  PosixListing directories(std::move(again), files.Store(), files.MountId(), kMaskPlain);
  while (directories.Next(entry)) {
    if (entry.name == "." || entry.name == "..") continue;
    const auto child = VerifiedEntry::Open(directories.Fd(), directories.Name());
    if (!child || child->IsLink() || !onThisVolume(*child)) continue;
    if (const auto found = ReadFoundState(directories.Store(), *child)) {
      WriteChangedAttributes(*child, *found, kAttrDirectory);
    }
    if (child->IsDirectory()) {
      if (UniqueFd fd = child->OpenReadable(); fd.Valid()) {
        PosixListing inner(std::move(fd), directories.Store(), directories.MountId(),
                           kMaskAllButDirectories);
        ClearListedDirectory(inner, true);
      }
    }
    child->Unlink(AT_REMOVEDIR);
  }
}

// An entry found once for an action, with its parent held open.
class PosixActionEntry final : public ActionEntry {
 public:
  PosixActionEntry(std::unique_ptr<ActionFolders::Lease> lease,
                   std::shared_ptr<const UniqueFd> parent, FileIdentity parentIdentity,
                   VerifiedEntry entry, StoreKind store, FoundState found)
      : lease_(std::move(lease)),
        parent_(std::move(parent)),
        parentIdentity_(parentIdentity),
        entry_(std::move(entry)),
        store_(store),
        found_(std::move(found)) {}

  Attributes FoundAttributes() const override { return found_.attributes; }
  bool WriteAttributes(Attributes attrs) override {
    return WriteChangedAttributes(entry_, found_, attrs, &left_);
  }
  bool DeleteFile() override {
    left_.reset();
    return DeleteVerifiedFile(store_, entry_);
  }
  bool RemoveDirectory() override {
    left_.reset();
    return entry_.IsDirectory() && entry_.Unlink(AT_REMOVEDIR);
  }
  FileIdentity Identity() const override { return entry_.Identity(); }
  std::optional<std::string> ReuseStamp() override { return entry_.ReuseStamp(); }
  std::optional<std::string> SaveStoredState() override {
    const auto state = ReadStoredState(store_, entry_);
    if (!state) return std::nullopt;
    return EncodeStoredState(*state);
  }
  std::optional<std::string> StoredStateAsFound() override {
    const auto state = posix::StoredStateAsFound(entry_, found_);
    if (!state) return std::nullopt;
    return EncodeStoredState(*state);
  }
  std::optional<std::string> StoredStateAsLeft() override {
    if (!left_) return SaveStoredState();
    return EncodeStoredState({store_, left_->permissions, left_->value});
  }
  bool RestoreStoredState(std::string_view saved) override {
    left_.reset();
    const auto state = DecodeStoredState(saved);
    // A state of another kind of volume is no state of this entry.
    return state && state->store == store_ && posix::RestoreStoredState(entry_, *state);
  }
  bool MoveInto(ActionFolder& folder, std::string_view name, SystemError& why) override {
    left_.reset();
    const auto* target = dynamic_cast<const PosixActionFolder*>(&folder);
    if (!target) {
      why = {EXDEV, SystemErrorText(EXDEV)};
      return false;
    }
    // The folder handle may be shared with other entries: the entry moves with one of its own.
    UniqueFd parent(::fcntl(parent_->Get(), F_DUPFD_CLOEXEC, 0));
    if (!parent.Valid()) {
      why = {errno, SystemErrorText(errno)};
      return false;
    }
    if (!MoveHeldEntry(parent, entry_, *target, std::string(name), why)) return false;
    parent_ = std::make_shared<const UniqueFd>(std::move(parent));
    parentIdentity_ = {};
    return true;
  }
  FileIdentity ParentIdentity() const override {
    if (parentIdentity_.known) return parentIdentity_;
    struct stat st {};
    if (::fstat(parent_->Get(), &st) != 0) return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true};
  }
  bool ClearExecution() override {
    left_.reset();
    return ClearExecuteBits(entry_, store_);
  }
  bool SameButForExecution(std::string_view a, std::string_view b) const override {
    auto first = DecodeStoredState(a);
    auto second = DecodeStoredState(b);
    if (!first || !second) return false;
    first->permissions &= ~mode_t{0111};
    second->permissions &= ~mode_t{0111};
    return *first == *second;
  }
  bool RestoreExecution(std::string_view saved) override {
    left_.reset();
    const auto state = DecodeStoredState(saved);
    return state && RestoreExecuteBits(entry_, state->permissions);
  }

  void ClearDirectory(bool recurse) override {
    left_.reset();
    if (!entry_.IsDirectory()) return;
    // The root of another mount is a volume of its own: emptying it is never
    // part of deleting a folder of this one.
    if (entry_.MountId() != MountIdOf(parent_->Get())) return;
    UniqueFd fd = entry_.OpenReadable();
    if (!fd.Valid()) return;
    const StoreKind store = DetectStore(fd.Get());
    PosixListing files(std::move(fd), store, entry_.MountId(), kMaskAllButDirectories);
    ClearListedDirectory(files, recurse);
  }

 private:
  // Destroyed in reverse: the entry before the folder it names itself in.
  std::unique_ptr<ActionFolders::Lease> lease_;
  std::shared_ptr<const UniqueFd> parent_;
  FileIdentity parentIdentity_;
  VerifiedEntry entry_;
  StoreKind store_;
  FoundState found_;
  // What the last attribute write left stored, where the volume keeps it as
  // written; reset by every other change.
  std::optional<LeftState> left_;
};

}  // namespace

PosixFileSystem::PosixFileSystem() : folders_(std::make_shared<ActionFolders>()) {}

PosixFileSystem::~PosixFileSystem() = default;

std::unique_ptr<ActionEntry> PosixFileSystem::OpenForAction(const std::string& path,
                                                            const FileIdentity& expected) {
  auto split = SplitParentPath(path);
  if (!split) return nullptr;
  std::shared_ptr<const UniqueFd> parent;
  FileIdentity parentIdentity;
  std::optional<StoreKind> store;
  std::unique_ptr<ActionFolders::Lease> lease;
  // An entry of known identity is reached through the folders held for the
  // actions before it; one that names nothing it can prove goes the whole way.
  if (expected.known && HeldFolderChain::Takes(split->first)) {
    auto opened = folders_->Open(split->first);
    // The chain opens every folder for reading; one that may only be passed
    // through (search permission alone) is passed through as before.
    if (!opened && errno != EACCES) return nullptr;
    if (opened) {
      parent = std::move(opened->folder.fd);
      parentIdentity = opened->folder.identity;
      store = opened->folder.store;
      lease = std::move(opened->lease);
    }
  }
  if (!parent) {
    UniqueFd fd = OpenDirectoryWithoutLinks(split->first);
    if (!fd.Valid()) return nullptr;
    parent = std::make_shared<const UniqueFd>(std::move(fd));
  }
  auto entry = VerifiedEntry::Open(parent->Get(), std::move(split->second));
  if (!entry || (expected.known && entry->Identity() != expected)) return nullptr;
  if (!store) store = DetectStore(parent->Get());
  // The mode as read with the identity a moment ago: one call less per entry.
  auto found = ReadFoundState(*store, *entry, entry->PermissionsAsFound());
  if (!found) return nullptr;
  return std::make_unique<PosixActionEntry>(std::move(lease), std::move(parent), parentIdentity,
                                            std::move(*entry), *store, std::move(*found));
}

std::unique_ptr<ActionFolder> PosixFileSystem::OpenFolderForAction(const std::string& path,
                                                                   SystemError& why) {
  auto parent = OpenParentWithoutLinks(path);
  if (!parent) {
    why = {errno, SystemErrorText(errno)};
    return nullptr;
  }
  UniqueFd fd(::openat(parent->parent.Get(), parent->name.c_str(),
                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) {
    why = {errno, SystemErrorText(errno)};
    return nullptr;
  }
  return PosixActionFolder::Hold(std::move(fd), why);
}

std::unique_ptr<DirectoryListing> PosixFileSystem::ListFolder(const std::string& folder,
                                                              EnumMask mask, SystemError& why) {
  why = {};
  UniqueFd fd = OpenDirectory(folder);
  if (!fd.Valid()) {
    why = {errno, SystemErrorText(errno)};
    return nullptr;
  }
  const StoreKind store = DetectStore(fd.Get());
  const auto mountId = MountIdOf(fd.Get());
  return std::make_unique<PosixListing>(std::move(fd), store, mountId, mask);
}

Attributes PosixFileSystem::ReadAttributes(const std::string& path) {
  const auto entry = OpenParent(path);
  if (!entry) return kInvalidAttributes;
  struct stat st {};
  const int dirfd = entry->parent.Get();
  const char* name = entry->name.c_str();
  if (::fstatat(dirfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return kInvalidAttributes;
  const StoreKind store = DetectStore(dirfd);
  const StoredWord stored = ReadStoredWord(store, dirfd, name);
  // Only "absent" means no attributes: a read that failed is not a plain entry.
  if (stored.status == StoredStatus::kGone || stored.status == StoredStatus::kFailed) {
    return kInvalidAttributes;
  }
  return ComposeAttributes(store, stored, S_ISDIR(st.st_mode), st.st_mode);
}

std::optional<EntryDetails> PosixFileSystem::FindEntry(const std::string& path) {
  const auto entry = OpenParent(path);
  if (!entry) return std::nullopt;
  const int dirfd = entry->parent.Get();
  return DetailsAt(DetectStore(dirfd), dirfd, entry->name.c_str());
}

std::int64_t PosixFileSystem::FileSizeByName(const std::string& path) {
  const auto entry = OpenParent(path);
  if (!entry) return -1;
  const UniqueFd fd(::openat(entry->parent.Get(), entry->name.c_str(),
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid()) return -1;
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool PosixFileSystem::ForceDirectories(const std::string& path) { return MakeFolders(path, 0777); }

std::string PosixFileSystem::AbsolutePath(const std::string& path) {
  if (path.starts_with('/')) return path;
  char* folder = ::getcwd(nullptr, 0);
  // A working folder that is gone leaves the path as given: the identity still guards it.
  if (!folder) return path;
  std::string absolute = folder;
  std::free(folder);
  std::string_view rest = path;
  while (rest == "." || rest.starts_with("./")) {
    rest.remove_prefix(rest.size() == 1 ? 1 : 2);
    while (rest.starts_with('/')) rest.remove_prefix(1);
  }
  if (rest.empty()) return absolute;
  if (absolute != "/") absolute += '/';
  return absolute.append(rest);
}

std::string PosixFileSystem::ResolvedFolder(const std::string& folder) {
  char* resolved = ::realpath(folder.empty() ? "/" : folder.c_str(), nullptr);
  if (!resolved) return folder;
  std::string text = resolved;
  std::free(resolved);
  return text;
}

void RaiseOpenFileLimit() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace tarnwick::posix
