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
#include "error_text.h"
#include "path_access.h"
#include "unique_fd.h"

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

// DeleteFile relative to a directory: a read-only file and any directory are refused.
bool DeleteFileAt(int dirfd, const char* name) {
  struct stat st {};
  if (::fstatat(dirfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) return false;
  if (!S_ISLNK(st.st_mode)) {
    const StoreKind store = DetectStore(dirfd);
    const Attributes attrs =
        ComposeAttributes(store, ReadStoredWord(store, dirfd, name), false, st.st_mode);
    if (attrs & kAttrReadOnly) return false;
  }
  return ::unlinkat(dirfd, name, 0) == 0;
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

  // False when the entry is a mount point: its name reaches another volume.
  bool EntryOnItsVolume() {
    struct statx sx {};
    if (::statx(fd_.Get(), name_, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_MNT_ID, &sx) != 0) {
      return false;
    }
    const std::optional<std::uint64_t> mount =
        (sx.stx_mask & STATX_MNT_ID) ? std::optional<std::uint64_t>(sx.stx_mnt_id) : std::nullopt;
    return mount == mountId_;
  }

  int Fd() const { return fd_.Get(); }
  const char* Name() const { return name_; }
  StoreKind Store() const { return store_; }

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

// Empties the directory that `listing` lists: every step works relative to an
// open directory handle, so a directory swapped for a link meanwhile cannot
// lead the deletion elsewhere.
void ClearListedDirectory(PosixListing& files, bool recurse) {
  ListedEntry entry;
  while (files.Next(entry)) {
    if (!DeleteFileAt(files.Fd(), files.Name()) && files.EntryOnItsVolume()) {
      WriteAttributesAt(files.Store(), files.Fd(), files.Name(), 0);
      DeleteFileAt(files.Fd(), files.Name());
    }
  }
  if (!recurse) return;
  // A second listing of the same directory, for the directories pass.
  UniqueFd again(::openat(files.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!again.Valid()) return;
  PosixListing directories(std::move(again), files.Store(), MountIdOf(files.Fd()), kMaskPlain);
  while (directories.Next(entry)) {
    if (entry.name == "." || entry.name == "..") continue;
    // OpenEntry refuses links and other volumes: what lies behind them is never
    // touched, not even by the attribute write (a mount point's name reaches
    // the root of the volume mounted there).
    auto child = directories.OpenEntry(kMaskAllButDirectories);
    if (child || (!entry.isDirectory && directories.EntryOnItsVolume())) {
      WriteAttributesAt(directories.Store(), directories.Fd(), directories.Name(), kAttrDirectory);
    }
    if (child) ClearListedDirectory(static_cast<PosixListing&>(*child), true);
    ::unlinkat(directories.Fd(), directories.Name(), AT_REMOVEDIR);
  }
}

}  // namespace

void PosixFileSystem::ClearDirectory(const std::string& path, bool recurse) {
  // A trailing '/' would make the system follow a link in the last component.
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  UniqueFd fd = OpenDirectory(trimmed, /*followLastLink=*/false);
  if (!fd.Valid()) return;
  const auto mountId = MountIdOf(fd.Get());
  // The root of another mount is a volume of its own: emptying it is never
  // part of deleting a folder of this one.
  const auto parent = OpenParent(trimmed);
  if (!parent || MountIdOf(parent->parent.Get()) != mountId) return;
  const StoreKind store = DetectStore(fd.Get());
  PosixListing files(std::move(fd), store, mountId, kMaskAllButDirectories);
  ClearListedDirectory(files, recurse);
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
  const auto entry = OpenParent(path);
  if (!entry) return false;
  const int dirfd = entry->parent.Get();
  return WriteAttributesAt(DetectStore(dirfd), dirfd, entry->name.c_str(), attrs);
}

std::optional<EntryDetails> PosixFileSystem::FindEntry(const std::string& path) {
  const auto entry = OpenParent(path);
  if (!entry) return std::nullopt;
  return DetailsAt(entry->parent.Get(), entry->name.c_str());
}

bool PosixFileSystem::DeleteFile(const std::string& path) {
  const auto entry = OpenParent(path);
  return entry && DeleteFileAt(entry->parent.Get(), entry->name.c_str());
}

bool PosixFileSystem::RemoveDirectory(const std::string& path) {
  const auto entry = OpenParent(path);
  if (!entry) return false;
  return ::unlinkat(entry->parent.Get(), entry->name.c_str(), AT_REMOVEDIR) == 0;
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
