// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "attribute_store.h"
#include "attribute_write.h"
#include "error_text.h"
#include "path_access.h"
#include "unique_fd.h"
#include "verified_entry.h"

namespace tarnwick::posix {

namespace {

// The kernel clears the whole buffer on every call: a small one is faster.
constexpr std::size_t kDirentBufferSize = 16 * 1024;

struct LinuxDirent64 {
  std::uint64_t d_ino;
  std::int64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[1];
};

FileTime ToFileTime(const struct statx_timestamp& t) {
  return FileTimeFromUnix(t.tv_sec, t.tv_nsec);
}

std::optional<EntryDetails> DetailsAt(int dirfd, const char* name) {
  struct statx sx {};
  constexpr unsigned kWanted =
      STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_BTIME | STATX_INO;
  if (::statx(dirfd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kWanted, &sx) != 0) {
    return std::nullopt;
  }
  EntryDetails details;
  details.size = S_ISDIR(sx.stx_mode) ? 0 : sx.stx_size;
  details.lastWriteTime = ToFileTime(sx.stx_mtime);
  details.creationTime = ToFileTime((sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_ctime);
  details.identity = {makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino, true};
  return details;
}

std::optional<std::uint64_t> MountIdOf(int fd) {
  struct statx sx {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &sx) != 0 || !(sx.stx_mask & STATX_MNT_ID)) {
    return std::nullopt;
  }
  return sx.stx_mnt_id;
}

std::atomic<bool> haveOpenat2{true};

// Opens the subdirectory dirfd/name, never through a link. An invalid handle
// when it cannot be opened or is the root of another mount than `mountId`, the
// mount of dirfd.
UniqueFd OpenSubdirectoryOnMount(int dirfd, const char* name,
                                 const std::optional<std::uint64_t>& mountId) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  if (haveOpenat2.load(std::memory_order_relaxed)) {
    // RESOLVE_NO_XDEV refuses a mount point in the same call that opens the
    // directory (EXDEV), which spares a statx per directory walked.
    struct open_how how {};
    how.flags = kFlags;
    how.resolve = RESOLVE_NO_XDEV;
    const long fd = ::syscall(SYS_openat2, dirfd, name, &how, sizeof how);
    if (fd >= 0) return UniqueFd(static_cast<int>(fd));
    // ENOSYS before Linux 5.6; EPERM where a sandbox filters calls it does not know.
    if (errno != ENOSYS && errno != EPERM) return UniqueFd();
    haveOpenat2.store(false, std::memory_order_relaxed);
  }
  UniqueFd child(::openat(dirfd, name, kFlags));
  if (!child.Valid()) return child;
  if (MountIdOf(child.Get()) != mountId) return UniqueFd();
  return child;
}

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

class PosixListing final : public DirectoryListing {
 public:
  PosixListing(UniqueFd fd, StoreKind store, std::optional<std::uint64_t> mountId, EnumMask mask)
      : fd_(std::move(fd)), store_(store), mountId_(mountId), mask_(mask),
        buffer_(new char[kDirentBufferSize]) {}

  bool Next(ListedEntry& entry) override {
    for (;;) {
      if (position_ >= filled_ && !Refill()) return false;
      const auto* dirent = reinterpret_cast<const LinuxDirent64*>(buffer_.get() + position_);
      position_ += dirent->d_reclen;
      name_ = dirent->d_name;
      isDirectory_ = dirent->d_type == DT_DIR;
      if (dirent->d_type == DT_UNKNOWN) {
        struct stat st {};
        isDirectory_ = ::fstatat(fd_.Get(), name_, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISDIR(st.st_mode);
      }
      haveAttributes_ = false;
      if (mask_ != kMaskAll && !MaskAdmits(mask_, EntryAttributes())) continue;
      entry.name = name_;
      entry.isDirectory = isDirectory_;
      Succeeded();
      return true;
    }
  }

  Attributes EntryAttributes() override {
    if (!haveAttributes_) {
      const StoredWord stored = ReadStoredWord(store_, fd_.Get(), name_);
      attributes_ = ComposeAttributes(store_, stored, isDirectory_, std::nullopt);
      attributesOutcome_ = OutcomeOf(stored.status);
      attributesError_ = stored.error;
      haveAttributes_ = true;
    }
    outcome_ = attributesOutcome_;
    error_ = attributesError_;
    return attributes_;
  }

  std::optional<EntryDetails> EntryDetailsNow() override { return DetailsAt(fd_.Get(), name_); }

  int Fd() const { return fd_.Get(); }
  const char* Name() const { return name_; }
  StoreKind Store() const { return store_; }
  const std::optional<std::uint64_t>& MountId() const { return mountId_; }

  std::unique_ptr<DirectoryListing> OpenEntry(EnumMask mask) override {
    if (!isDirectory_) return Refused(ReadOutcome::kAbsent, 0);
    // Another mount is a volume of its own: the walk never crosses into it.
    UniqueFd child = OpenSubdirectoryOnMount(fd_.Get(), name_, mountId_);
    if (!child.Valid()) return Refused(OutcomeOfOpenError(errno), errno);
    Succeeded();
    return std::make_unique<PosixListing>(std::move(child), store_, mountId_, mask);
  }

  ReadOutcome LastOutcome() const override { return outcome_; }
  SystemError LastError() const override { return {error_, SystemErrorText(error_)}; }

 private:
  static ReadOutcome OutcomeOf(StoredStatus status) {
    switch (status) {
      case StoredStatus::kFound:
        return ReadOutcome::kFound;
      case StoredStatus::kAbsent:
        return ReadOutcome::kAbsent;
      case StoredStatus::kGone:
        return ReadOutcome::kGone;
      case StoredStatus::kFailed:
        break;
    }
    return ReadOutcome::kFailed;
  }

  // Why a subdirectory did not open: a link or another mount is refused by
  // rule, a vanished one is gone, anything else is a failure to say.
  static ReadOutcome OutcomeOfOpenError(int error) {
    switch (error) {
      case EXDEV:    // another mount (openat2 with RESOLVE_NO_XDEV)
      case ELOOP:    // swapped for a link since it was listed
      case 0:        // another mount found by its mount id
        return ReadOutcome::kAbsent;
      case ENOENT:
      case ENOTDIR:
        return ReadOutcome::kGone;
      default:
        return ReadOutcome::kFailed;
    }
  }

  void Succeeded() {
    outcome_ = ReadOutcome::kFound;
    error_ = 0;
  }

  std::unique_ptr<DirectoryListing> Refused(ReadOutcome outcome, int error) {
    outcome_ = outcome;
    error_ = outcome == ReadOutcome::kFailed ? error : 0;
    return nullptr;
  }

  bool Refill() {
    const long n = ::syscall(SYS_getdents64, fd_.Get(), buffer_.get(), kDirentBufferSize);
    if (n <= 0) {
      // 0 is the end of the folder; an error ends it early and is said.
      outcome_ = n == 0 ? ReadOutcome::kAbsent : ReadOutcome::kFailed;
      error_ = n == 0 ? 0 : errno;
      return false;
    }
    filled_ = static_cast<std::size_t>(n);
    position_ = 0;
    return true;
  }

  UniqueFd fd_;
  StoreKind store_;
  std::optional<std::uint64_t> mountId_;
  EnumMask mask_;
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  const char* name_ = "";
  bool isDirectory_ = false;
  bool haveAttributes_ = false;
  Attributes attributes_ = 0;
  ReadOutcome attributesOutcome_ = ReadOutcome::kFound;
  int attributesError_ = 0;
  ReadOutcome outcome_ = ReadOutcome::kFound;
  int error_ = 0;
};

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
  PosixActionEntry(UniqueFd parent, VerifiedEntry entry, StoreKind store, FoundState found)
      : parent_(std::move(parent)), entry_(std::move(entry)), store_(store),
        found_(std::move(found)) {}

  Attributes FoundAttributes() const override { return found_.attributes; }
  bool WriteAttributes(Attributes attrs) override {
    return WriteChangedAttributes(entry_, found_, attrs);
  }
  bool DeleteFile() override { return DeleteVerifiedFile(store_, entry_); }
  bool RemoveDirectory() override { return entry_.IsDirectory() && entry_.Unlink(AT_REMOVEDIR); }

  void ClearDirectory(bool recurse) override {
    if (!entry_.IsDirectory()) return;
    // The root of another mount is a volume of its own: emptying it is never
    // part of deleting a folder of this one.
    if (entry_.MountId() != MountIdOf(parent_.Get())) return;
    UniqueFd fd = entry_.OpenReadable();
    if (!fd.Valid()) return;
    const StoreKind store = DetectStore(fd.Get());
    PosixListing files(std::move(fd), store, entry_.MountId(), kMaskAllButDirectories);
    ClearListedDirectory(files, recurse);
  }

 private:
  UniqueFd parent_;
  VerifiedEntry entry_;
  StoreKind store_;
  FoundState found_;
};

}  // namespace

void PosixFileSystem::ClearDirectory(const std::string& path, bool recurse) {
  if (const auto entry = OpenForAction(path, {})) entry->ClearDirectory(recurse);
}

std::unique_ptr<ActionEntry> PosixFileSystem::OpenForAction(const std::string& path,
                                                            const FileIdentity& expected) {
  auto parent = OpenParentWithoutLinks(path);
  if (!parent) return nullptr;
  auto entry = VerifiedEntry::Open(parent->parent.Get(), std::move(parent->name));
  if (!entry || (expected.known && entry->Identity() != expected)) return nullptr;
  const StoreKind store = DetectStore(parent->parent.Get());
  auto found = ReadFoundState(store, *entry);
  if (!found) return nullptr;
  return std::make_unique<PosixActionEntry>(std::move(parent->parent), std::move(*entry), store,
                                            std::move(*found));
}

std::unique_ptr<DirectoryListing> PosixFileSystem::ListFolder(const std::string& folder,
                                                              EnumMask mask) {
  SystemError ignored;
  return ListFolderOrSayWhy(folder, mask, ignored);
}

std::unique_ptr<DirectoryListing> PosixFileSystem::ListFolderOrSayWhy(const std::string& folder,
                                                                      EnumMask mask,
                                                                      SystemError& why) {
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

bool PosixFileSystem::WriteAttributes(const std::string& path, Attributes attrs) {
  const auto entry = OpenForAction(path, {});
  return entry && entry->WriteAttributes(attrs);
}

std::optional<EntryDetails> PosixFileSystem::FindEntry(const std::string& path) {
  const auto entry = OpenParent(path);
  if (!entry) return std::nullopt;
  return DetailsAt(entry->parent.Get(), entry->name.c_str());
}

bool PosixFileSystem::DeleteFile(const std::string& path) {
  const auto entry = OpenForAction(path, {});
  return entry && entry->DeleteFile();
}

bool PosixFileSystem::RemoveDirectory(const std::string& path) {
  const auto entry = OpenForAction(path, {});
  return entry && entry->RemoveDirectory();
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

bool PosixFileSystem::ForceDirectories(const std::string& path) {
  std::string partial;
  std::size_t at = 0;
  bool made = true;
  while (at < path.size()) {
    const std::size_t slash = path.find('/', at + 1);
    partial = path.substr(0, slash);
    at = slash == std::string::npos ? path.size() : slash;
    if (partial.empty() || partial == "/") continue;
    if (::mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST) made = false;
  }
  struct stat st {};
  return made && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void RaiseOpenFileLimit() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace tarnwick::posix
