// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_folder_chain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace tarnwick::posix {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::optional<FileIdentity> IdentityOf(int dirfd, const char* name, int flags) {
  struct stat st {};
  if (::fstatat(dirfd, name, &st, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
    return std::nullopt;
  }
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      true};
}

std::shared_ptr<const UniqueFd> Shared(UniqueFd fd) {
  return std::make_shared<const UniqueFd>(std::move(fd));
}

}  // namespace

bool HeldFolderChain::Takes(const std::string& folder) {
  if (!folder.starts_with('/')) return false;
  if (folder.size() == 1) return true;
  // Searched for whole with memmem, not component by component nor with
  // std::string::find (a memchr per "/"): a path may be 30,000 levels long.
  const auto holds = [&folder](std::string_view part) {
    return ::memmem(folder.data(), folder.size(), part.data(), part.size()) != nullptr;
  };
  return !folder.ends_with('/') && !folder.ends_with("/.") && !folder.ends_with("/..") &&
         !holds("//") && !holds("/./") && !holds("/../");
}

void HeldFolderChain::Clear() {
  levels_.clear();
  path_.clear();
  firstHeld_ = 0;
}

void HeldFolderChain::Truncate(std::size_t levels) {
  if (levels_.size() > levels) levels_.resize(levels);
  firstHeld_ = std::min(firstHeld_, levels_.size());
  path_.resize(levels_.empty() ? 0 : levels_.back().end);
}

// The deepest level of the chain that is a folder of `folder` (or it); kNone
// when the chain is empty.
std::size_t HeldFolderChain::CommonLevel(const std::string& folder) const {
  if (levels_.empty()) return kNone;
  const std::size_t shorter = std::min(folder.size(), path_.size());
  const auto differs =
      std::mismatch(folder.begin(), folder.begin() + static_cast<long>(shorter), path_.begin());
  const auto same = static_cast<std::size_t>(differs.first - folder.begin());
  // The last level that ends inside the bytes both share.
  const auto after = std::upper_bound(levels_.begin(), levels_.end(), same,
                                      [](std::size_t at, const Level& l) { return at < l.end; });
  std::size_t level = static_cast<std::size_t>(after - levels_.begin()) - 1;
  const std::size_t end = levels_[level].end;
  // "/a/bc" shares "/a/b" with "/a/b/x" but no level "/a/b": the one above it.
  if (level > 0 && end != folder.size() && folder[end] != '/') --level;
  return level;
}

// A handle of `level`: held, or each folder above the handles held reached
// through ".." and kept only when it is the folder that was opened by name there.
bool HeldFolderChain::EnsureHandle(std::size_t level) {
  if (firstHeld_ >= levels_.size()) return false;
  while (firstHeld_ > level) {
    const std::size_t above = firstHeld_ - 1;
    UniqueFd fd(::openat(levels_[firstHeld_].fd->Get(), "..", kFolderFlags));
    const auto identity = fd.Valid() ? IdentityOf(fd.Get(), "", AT_EMPTY_PATH) : std::nullopt;
    if (!identity || *identity != levels_[above].identity) return false;
    levels_[above].fd = Shared(std::move(fd));
    firstHeld_ = above;
  }
  return true;
}

// True while the name of `level` in the folder above it names that very folder.
bool HeldFolderChain::StillNamed(std::size_t level) {
  const std::size_t start = levels_[level - 1].end + 1;
  const std::string name = path_.substr(start, levels_[level].end - start);
  const auto identity = IdentityOf(levels_[level - 1].fd->Get(), name.c_str(), 0);
  return identity && *identity == levels_[level].identity;
}

// Opens the components of `folder` below the chain's deepest level by name,
// none of them a link.
bool HeldFolderChain::Descend(const std::string& folder) {
  if (levels_.empty()) {
    UniqueFd root(::open("/", kFolderFlags));
    const auto identity = root.Valid() ? IdentityOf(root.Get(), "", AT_EMPTY_PATH) : std::nullopt;
    if (!identity) return false;
    levels_.push_back({0, *identity, Shared(std::move(root)), std::nullopt});
    firstHeld_ = 0;
  }
  // Only what differs is copied.
  std::size_t at = levels_.back().end;
  path_.resize(at);
  path_.append(folder, at, std::string::npos);
  while (folder.size() > 1 && at < folder.size()) {
    const std::size_t start = at + 1;
    const std::size_t slash = folder.find('/', start);
    const std::size_t end = slash == std::string::npos ? folder.size() : slash;
    const std::string name = folder.substr(start, end - start);
    const int parent = levels_.back().fd->Get();
    UniqueFd fd(::openat(parent, name.c_str(), kFolderFlags));
    if (!fd.Valid() && errno == EMFILE && firstHeld_ + 1 < levels_.size()) {
      // Out of descriptors: the folders above give theirs back first.
      while (firstHeld_ + 1 < levels_.size()) levels_[firstHeld_++].fd.reset();
      fd = UniqueFd(::openat(parent, name.c_str(), kFolderFlags));
    }
    const auto identity = fd.Valid() ? IdentityOf(fd.Get(), "", AT_EMPTY_PATH) : std::nullopt;
    if (!identity) {
      const int error = errno;
      Truncate(levels_.size());
      errno = error;
      return false;
    }
    levels_.push_back({end, *identity, Shared(std::move(fd)), std::nullopt});
    at = end;
    KeepHandlesBounded();
  }
  return true;
}

void HeldFolderChain::KeepHandlesBounded() {
  while (levels_.size() - firstHeld_ > kHeldHandles) levels_[firstHeld_++].fd.reset();
}

std::optional<HeldFolder> HeldFolderChain::Open(const std::string& folder) {
  std::size_t common = CommonLevel(folder);
  if (common != kNone && !EnsureHandle(common == 0 ? 0 : common - 1)) common = kNone;
  // Every folder shared that holds a handle must still be what its name in
  // the folder above it names, checked from the deepest up: where one is
  // not, it and everything below it are opened again by name.
  if (common != kNone) {
    for (std::size_t level = common; level > firstHeld_; --level) {
      if (!StillNamed(level)) common = level - 1;
    }
  }
  if (common == kNone) {
    Clear();
  } else {
    Truncate(common + 1);
    if (!EnsureHandle(common)) Clear();
  }
  if (!Descend(folder)) return std::nullopt;
  // Folders reached again through ".." may have taken the chain past its bound.
  KeepHandlesBounded();
  Level& last = levels_.back();
  if (!last.store) last.store = DetectStore(last.fd->Get());
  return HeldFolder{last.fd, last.identity, *last.store};
}

}  // namespace tarnwick::posix
