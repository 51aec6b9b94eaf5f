// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/openat2.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <vector>

#include "entry_details.h"
#include "error_text.h"

namespace tarnwick::posix {

// A folder of a walk, kept for as long as a listing of it or of a folder
// below it lives: what reopening it takes.
struct PosixListing::Folder {
  std::shared_ptr<Folder> parent;   // null at the walk's root
  std::string name;                 // its name inside the parent
  UniqueFd fd;                      // invalid while the handle is let go
  PosixListing* listing = nullptr;  // the listing that owns `fd`, while it lives
  dev_t device = 0;                 // identity, kept when the handle is let go
  ino_t inode = 0;

  // Closes the handle, keeping the folder's identity for the one who reopens it.
  void Release() {
    struct stat st {};
    if (fd.Valid() && ::fstat(fd.Get(), &st) == 0) {
      device = st.st_dev;
      inode = st.st_ino;
    }
    fd.Reset();
  }
};

namespace {

bool IsOutOfDescriptors(int error) { return error == EMFILE || error == ENFILE; }

// A listing handed to another reader starts a walk of its own, which may
// hold its budget's handles and a few more besides while the reader that
// handed it off goes on: their number is held so that every walk has that
// room within the process's descriptors, the first one and the program's
// own files included. Beyond it (and under a low limit, always), the folder
// is walked by the reader that found it: slower, never a folder missed.
std::atomic<long> listingsOnTheirOwn{0};
constexpr long kHandlesPerWalk = HandleBudget::kDefaultLimit + 16;

// A walk's budget: at most a quarter of the process's descriptors, so that
// under a low limit the rest of the program (a shortcut read, the journal, a
// sanitizer's runtime) still has some of its own.
std::size_t WalkHandleLimit() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur / 4 >= HandleBudget::kDefaultLimit) {
    return HandleBudget::kDefaultLimit;
  }
  return std::max<std::size_t>(2, static_cast<std::size_t>(limit.rlim_cur / 4));
}

bool MayHandOffAnother() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  const long allowed = (static_cast<long>(limit.rlim_cur) - kHandlesPerWalk) / kHandlesPerWalk;
  return listingsOnTheirOwn.load(std::memory_order_relaxed) < allowed;
}

// The kernel clears the whole buffer on every call: a small one is faster.
constexpr std::size_t kDirentBufferSize = 16 * 1024;

// How many folders of a reopened chain get their handles back: the folders a
// walk returns to next are then one step away.
constexpr std::size_t kReopenedRun = 16;

struct LinuxDirent64 {
  std::uint64_t d_ino;
  std::int64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[1];
};

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::atomic<bool> haveOpenat2{true};

long Openat2(int dirfd, const char* path, std::uint64_t resolve) {
  struct open_how how {};
  how.flags = kDirectoryFlags;
  how.resolve = resolve;
  return ::syscall(SYS_openat2, dirfd, path, &how, sizeof how);
}

// ENOSYS before Linux 5.6; EPERM where a sandbox filters calls it does not know.
bool Openat2Missing(int error) { return error == ENOSYS || error == EPERM; }

// Opens the subdirectory dirfd/name, never through a link. An invalid handle
// (errno set) when it cannot be opened or is the root of another mount than
// `mountId`, the mount of dirfd; errno is 0 or EXDEV for another mount.
UniqueFd OpenSubdirectoryOnMount(int dirfd, const char* name,
                                 const std::optional<std::uint64_t>& mountId) {
  if (haveOpenat2.load(std::memory_order_relaxed)) {
    // RESOLVE_NO_XDEV refuses a mount point in the same call that opens the
    // directory (EXDEV), which spares a statx per directory walked.
    const long fd = Openat2(dirfd, name, RESOLVE_NO_XDEV);
    if (fd >= 0) return UniqueFd(static_cast<int>(fd));
    if (!Openat2Missing(errno)) return UniqueFd();
    haveOpenat2.store(false, std::memory_order_relaxed);
  }
  UniqueFd child(::openat(dirfd, name, kDirectoryFlags));
  if (!child.Valid()) return child;
  if (MountIdOf(child.Get()) != mountId) {
    errno = EXDEV;
    return UniqueFd();
  }
  return child;
}

// Opens the folder `path` (components joined by '/', shorter than PATH_MAX)
// below dirfd, through no link and onto no other mount.
UniqueFd OpenBeneath(int dirfd, const std::string& path,
                     const std::optional<std::uint64_t>& mountId) {
  if (haveOpenat2.load(std::memory_order_relaxed)) {
    const long fd =
        Openat2(dirfd, path.c_str(), RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH);
    if (fd >= 0) return UniqueFd(static_cast<int>(fd));
    if (!Openat2Missing(errno)) return UniqueFd();
    haveOpenat2.store(false, std::memory_order_relaxed);
  }
  // One component at a time, each refused when it is a link or another mount.
  UniqueFd current;
  int at = dirfd;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string component = path.substr(start, end - start);
    start = end + 1;
    UniqueFd next = OpenSubdirectoryOnMount(at, component.c_str(), mountId);
    if (!next.Valid()) {
      if (errno == 0) errno = EXDEV;
      return next;
    }
    current = std::move(next);
    at = current.Get();
  }
  return current;
}

}  // namespace

std::optional<std::uint64_t> MountIdOf(int fd) {
  struct statx sx {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &sx) != 0 || !(sx.stx_mask & STATX_MNT_ID)) {
    return std::nullopt;
  }
  return sx.stx_mnt_id;
}

PosixListing::PosixListing(UniqueFd fd, StoreKind store, std::optional<std::uint64_t> mountId,
                           EnumMask mask)
    : PosixListing(std::make_shared<Folder>(), std::make_shared<HandleBudget>(WalkHandleLimit()),
                   store, mountId, mask) {
  // The root's handle is never let go: every reopening starts at the latest from here.
  folder_->fd = std::move(fd);
}

PosixListing::PosixListing(std::shared_ptr<Folder> folder, std::shared_ptr<HandleBudget> budget,
                           StoreKind store, std::optional<std::uint64_t> mountId, EnumMask mask)
    : folder_(std::move(folder)),
      budget_(std::move(budget)),
      store_(store),
      mountId_(mountId),
      mask_(mask),
      buffer_(new char[kDirentBufferSize]) {
  folder_->listing = this;
}

PosixListing::~PosixListing() {
  if (onItsOwn_) listingsOnTheirOwn.fetch_sub(1, std::memory_order_relaxed);
  folder_->listing = nullptr;
  if (folder_->parent && folder_->fd.Valid()) budget_->Closed(*this);
  if (folder_.use_count() > 1) {
    // A listing below outlives this one and may reopen itself through it.
    folder_->Release();
  } else {
    folder_->fd.Reset();
  }
}

SystemError PosixListing::LastError() const { return {error_, SystemErrorText(error_)}; }

void PosixListing::Succeeded() {
  outcome_ = ReadOutcome::kFound;
  error_ = 0;
}

void PosixListing::Failed(int error) {
  outcome_ = ReadOutcome::kFailed;
  error_ = error;
}

std::unique_ptr<DirectoryListing> PosixListing::Refused(ReadOutcome outcome, int error) {
  outcome_ = outcome;
  error_ = outcome == ReadOutcome::kFailed ? error : 0;
  return nullptr;
}

int PosixListing::Fd() {
  if (!folder_->fd.Valid() && !Reopen()) return -1;
  if (folder_->parent) budget_->Used(*this);
  return folder_->fd.Get();
}

bool PosixListing::Refill() {
  if (spilled_) {
    // Everything left was read when the handle was let go.
    outcome_ = spillError_ == 0 ? ReadOutcome::kAbsent : ReadOutcome::kFailed;
    error_ = spillError_;
    return false;
  }
  const int fd = Fd();
  if (fd < 0) return false;
  const long n = ::syscall(SYS_getdents64, fd, buffer_.get(), kDirentBufferSize);
  if (n <= 0) {
    // 0 is the end of the folder; an error ends it early and is said.
    outcome_ = n == 0 ? ReadOutcome::kAbsent : ReadOutcome::kFailed;
    error_ = n == 0 ? 0 : errno;
    return false;
  }
  filled_ = static_cast<std::size_t>(n);
  position_ = 0;
  haveCurrent_ = false;
  return true;
}

bool PosixListing::Next(ListedEntry& entry) {
  for (;;) {
    if (position_ >= filled_ && !Refill()) return false;
    const auto* dirent = reinterpret_cast<const LinuxDirent64*>(buffer_.get() + position_);
    current_ = position_;
    haveCurrent_ = true;
    position_ += dirent->d_reclen;
    name_ = dirent->d_name;
    isDirectory_ = dirent->d_type == DT_DIR;
    if (dirent->d_type == DT_UNKNOWN) {
      struct stat st {};
      const int fd = Fd();
      isDirectory_ =
          fd >= 0 && ::fstatat(fd, name_, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    }
    haveAttributes_ = false;
    if (mask_ != kMaskAll && !MaskAdmits(mask_, EntryAttributes())) continue;
    entry.name = name_;
    entry.isDirectory = isDirectory_;
    Succeeded();
    return true;
  }
}

Attributes PosixListing::EntryAttributes() {
  if (!haveAttributes_) {
    const int fd = Fd();
    stored_ =
        fd >= 0 ? ReadStoredWord(store_, fd, name_) : StoredWord{StoredStatus::kFailed, 0, error_};
    // Some stores open the entry to read it: out of descriptors, another
    // folder of the walk lets its handle go.
    while (fd >= 0 && stored_.status == StoredStatus::kFailed &&
           IsOutOfDescriptors(stored_.error) && budget_->LetOneGo(this)) {
      stored_ = ReadStoredWord(store_, fd, name_);
    }
    attributes_ = ComposeAttributes(store_, stored_, isDirectory_, std::nullopt);
    switch (stored_.status) {
      case StoredStatus::kFound:
        attributesOutcome_ = ReadOutcome::kFound;
        break;
      case StoredStatus::kAbsent:
        attributesOutcome_ = ReadOutcome::kAbsent;
        break;
      case StoredStatus::kGone:
        attributesOutcome_ = ReadOutcome::kGone;
        break;
      case StoredStatus::kFailed:
        attributesOutcome_ = ReadOutcome::kFailed;
        break;
    }
    attributesError_ = stored_.error;
    haveAttributes_ = true;
  }
  outcome_ = attributesOutcome_;
  error_ = attributesError_;
  return attributes_;
}

// The statx of the details brings the permissions along, so the word given
// with them (once the stored word is read) is exact, read-only included, at no extra call.
std::optional<EntryDetails> PosixListing::EntryDetailsNow() {
  const int fd = Fd();
  if (fd < 0) return std::nullopt;
  mode_t mode = 0;
  auto details = DetailsAt(store_, fd, name_, &mode);
  if (details && haveAttributes_) {
    details->attributes = ComposeAttributes(store_, stored_, isDirectory_, mode);
  }
  return details;
}

bool PosixListing::EntryOnItsVolume() {
  const int fd = Fd();
  if (fd < 0) return false;
  struct statx sx {};
  if (::statx(fd, name_, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_MNT_ID, &sx) != 0) {
    return false;
  }
  const std::optional<std::uint64_t> mount =
      (sx.stx_mask & STATX_MNT_ID) ? std::optional<std::uint64_t>(sx.stx_mnt_id) : std::nullopt;
  return mount == mountId_;
}

UniqueFd PosixListing::OpenEntryHandle() {
  if (!isDirectory_) {
    Refused(ReadOutcome::kAbsent, 0);
    return UniqueFd();
  }
  const int fd = Fd();
  if (fd < 0) return UniqueFd();
  // Another mount is a volume of its own: the walk never crosses into it.
  errno = 0;
  UniqueFd child = OpenSubdirectoryOnMount(fd, name_, mountId_);
  // Out of descriptors: the walk's other folders let theirs go, one at a time.
  while (!child.Valid() && IsOutOfDescriptors(errno) && budget_->LetOneGo(this)) {
    errno = 0;
    child = OpenSubdirectoryOnMount(fd, name_, mountId_);
  }
  if (!child.Valid()) {
    switch (errno) {
      case 0:
      case EXDEV:  // another mount
      case ELOOP:  // swapped for a link since it was listed
        Refused(ReadOutcome::kAbsent, 0);
        break;
      case ENOENT:
      case ENOTDIR:
        Refused(ReadOutcome::kGone, errno);
        break;
      default:
        Refused(ReadOutcome::kFailed, errno);
        break;
    }
  }
  return child;
}

std::unique_ptr<DirectoryListing> PosixListing::OpenEntryOnItsOwn(EnumMask mask) {
  if (!MayHandOffAnother()) return nullptr;
  UniqueFd child = OpenEntryHandle();
  if (!child.Valid()) return nullptr;
  Succeeded();
  auto listing = std::make_unique<PosixListing>(std::move(child), store_, mountId_, mask);
  listing->onItsOwn_ = true;
  listingsOnTheirOwn.fetch_add(1, std::memory_order_relaxed);
  return listing;
}

std::unique_ptr<DirectoryListing> PosixListing::OpenEntry(EnumMask mask) {
  UniqueFd child = OpenEntryHandle();
  if (!child.Valid()) return nullptr;
  auto folder = std::make_shared<Folder>();
  folder->parent = folder_;
  folder->name = name_;
  folder->fd = std::move(child);
  std::unique_ptr<PosixListing> listing(
      new PosixListing(std::move(folder), budget_, store_, mountId_, mask));
  Succeeded();
  budget_->Opened(*listing);
  return listing;
}

void PosixListing::LetHandleGo() {
  const int fd = folder_->fd.Get();
  if (fd < 0) return;
  // Keep the current entry's record (its name stays in use) and all that
  // follows it, then read the rest of the folder while the handle is open.
  const std::size_t keepFrom = haveCurrent_ ? current_ : position_;
  std::vector<char> rest(buffer_.get() + keepFrom, buffer_.get() + filled_);
  if (!spilled_) {
    std::unique_ptr<char[]> chunk(new char[kDirentBufferSize]);
    for (;;) {
      const long n = ::syscall(SYS_getdents64, fd, chunk.get(), kDirentBufferSize);
      if (n < 0) spillError_ = errno;
      if (n <= 0) break;
      rest.insert(rest.end(), chunk.get(), chunk.get() + n);
    }
    spilled_ = true;
  }
  std::unique_ptr<char[]> kept(new char[std::max<std::size_t>(rest.size(), 1)]);
  std::copy(rest.begin(), rest.end(), kept.get());
  buffer_ = std::move(kept);
  filled_ = rest.size();
  position_ -= keepFrom;
  current_ -= keepFrom;
  if (haveCurrent_)
    name_ = reinterpret_cast<const LinuxDirent64*>(buffer_.get() + current_)->d_name;
  folder_->Release();
}

bool PosixListing::Reopen() {
  for (;;) {
    const int error = ReopenChain();
    if (error == 0) return true;
    // Out of descriptors: another folder lets its handle go, and the chain is
    // opened again from the nearest folder still open.
    if (!IsOutOfDescriptors(error) || !budget_->LetOneGo(this)) {
      Failed(error);
      return false;
    }
  }
}

int PosixListing::ReopenChain() {
  // The folders from the nearest ancestor with an open handle down to this one.
  std::vector<Folder*> chain{folder_.get()};
  Folder* base = folder_->parent.get();
  while (base != nullptr && !base->fd.Valid()) {
    chain.push_back(base);
    base = base->parent.get();
  }
  if (base == nullptr) return EBADF;  // the walk's root is gone: nothing to reopen from
  std::reverse(chain.begin(), chain.end());
  if (base->listing != nullptr) budget_->Used(*base->listing);

  // Pass through the upper part of the chain in as few calls as PATH_MAX
  // allows; give the lower part, which the walk returns to next, its handles.
  const std::size_t keep = std::min(chain.size(), kReopenedRun);
  const std::size_t passThrough = chain.size() - keep;
  UniqueFd transient;
  int at = base->fd.Get();
  for (std::size_t i = 0; i < passThrough;) {
    std::string path = chain[i]->name;
    for (++i; i < passThrough && path.size() + 1 + chain[i]->name.size() < PATH_MAX; ++i) {
      path += '/';
      path += chain[i]->name;
    }
    transient = OpenBeneath(at, path, mountId_);
    if (!transient.Valid()) return errno;
    at = transient.Get();
  }
  for (std::size_t i = passThrough; i < chain.size(); ++i) {
    Folder& folder = *chain[i];
    UniqueFd fd = OpenBeneath(at, folder.name, mountId_);
    struct stat st {};
    if (fd.Valid() &&
        (::fstat(fd.Get(), &st) != 0 || st.st_dev != folder.device || st.st_ino != folder.inode)) {
      // Another folder took its place while the handle was let go.
      fd.Reset();
      errno = ESTALE;
    }
    if (!fd.Valid()) return errno;
    if (folder.listing == nullptr) {
      transient = std::move(fd);
      at = transient.Get();
      continue;
    }
    folder.fd = std::move(fd);
    at = folder.fd.Get();
    budget_->Opened(*folder.listing);
  }
  return folder_->fd.Valid() ? 0 : EBADF;
}

}  // namespace tarnwick::posix
