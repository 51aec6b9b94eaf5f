// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_access.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace tarnwick::posix {

namespace {

// Splits paths into parent and last name, and opens directories so that entries can be reached
// relative to a handle. Both ways of opening try the whole path in one call and fall back to a
// walk by components when it is too long. They differ in links: OpenDirectory and OpenParent
// follow those above the last name, while the WithoutLinks pair refuses them. Handles are owned by
// the returned UniqueFd.
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// One component at a time, so that no single call sees a path longer than PATH_MAX.
UniqueFd OpenByComponents(const std::string& path, bool followLastLink, bool followAnyLink = true) {
  std::string_view rest = path;
  UniqueFd current(::open(rest.starts_with('/') ? "/" : ".", kDirectoryFlags));
  while (current.Valid() && !rest.empty()) {
    while (rest.starts_with('/')) rest.remove_prefix(1);
    if (rest.empty()) break;
    const std::size_t end = rest.find('/');
    const std::string component(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    // Trailing delimiters do not count as a further component: in "a/b//" the rest after "b" is
    // "//", so "b" is the last.
    const bool last = rest.find_first_not_of('/') == std::string_view::npos;
    const bool follow = followAnyLink && (followLastLink || !last);
    // O_NOFOLLOW guards just the final name of a call, which here is the one component being
    // opened.
    const int flags = kDirectoryFlags | (follow ? 0 : O_NOFOLLOW);
    // openat runs before the assignment closes the previous handle, so the walk holds at most two
    // at a time.
    current = UniqueFd(::openat(current.Get(), component.c_str(), flags));
  }
  return current;
}

}  // namespace

// The directory `path` with no link in any component; long paths and kernels
// without openat2 go one component at a time, each opened O_NOFOLLOW.
UniqueFd OpenDirectoryWithoutLinks(const std::string& path) {
  // PATH_MAX counts the terminating null, hence the strict comparison.
  if (path.size() < PATH_MAX) {
    struct open_how how {};
    how.flags = kDirectoryFlags;
    how.resolve = RESOLVE_NO_SYMLINKS;
    const long fd = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
    if (fd >= 0) return UniqueFd(static_cast<int>(fd));
    // ENOSYS before Linux 5.6; EPERM where a sandbox filters calls it does not know.
    if (errno != ENAMETOOLONG && errno != ENOSYS && errno != EPERM) return UniqueFd();
  }
  return OpenByComponents(path, false, false);
}

// `path` without trailing delimiters, split into the parent's path and the last name.
std::optional<std::pair<std::string, std::string>> SplitParentPath(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  if (trimmed.empty()) return std::nullopt;
  if (trimmed == "/") return std::pair<std::string, std::string>("/", ".");
  const std::size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) return std::pair<std::string, std::string>(".", trimmed);
  // "/a/b/" gives "/a" and "b"; "/a" has its slash at 0 and gives "/" and "a".
  return std::pair<std::string, std::string>(
      slash == 0 ? std::string("/") : trimmed.substr(0, slash), trimmed.substr(slash + 1));
}

std::string ParentFolderOf(const std::string& path) {
  const auto split = SplitParentPath(path);
  return split ? split->first : std::string(".");
}

std::string LastNameOf(const std::string& path) {
  const auto split = SplitParentPath(path);
  return split ? split->second : std::string();
}

bool MakeFolders(const std::string& folder, mode_t mode) {
  struct stat st {};
  // The comma expression sets errno before yielding false, since stat itself succeeded.
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) || (errno = ENOTDIR, false);
  const std::string parent = ParentFolderOf(folder);
  // "/" and "." are their own parents, so the comparison ends the recursion there.
  if (parent != folder && !MakeFolders(parent, mode)) return false;
  // EEXIST is accepted because another process may make the folder between the stat and this call.
  return ::mkdir(folder.c_str(), mode) == 0 || errno == EEXIST;
}

std::optional<ParentAndName> OpenParentWithoutLinks(const std::string& path) {
  auto split = SplitParentPath(path);
  if (!split) return std::nullopt;
  // Just the parent is opened; the last name is not looked up, so it may be missing or be a link
  // itself.
  UniqueFd parent = OpenDirectoryWithoutLinks(split->first);
  if (!parent.Valid()) return std::nullopt;
  return ParentAndName{std::move(parent), std::move(split->second)};
}

UniqueFd OpenDirectory(const std::string& path, bool followLastLink) {
  // An empty path means the root here, whereas OpenParent returns nullopt for one.
  const std::string& target = path.empty() ? std::string("/") : path;
  if (target.size() < PATH_MAX) {
    UniqueFd fd(::open(target.c_str(), kDirectoryFlags | (followLastLink ? 0 : O_NOFOLLOW)));
    // A single name that is too long also gives ENAMETOOLONG; the walk then fails on it again.
    if (fd.Valid() || errno != ENAMETOOLONG) return fd;
  }
  return OpenByComponents(target, followLastLink);
}

std::optional<ParentAndName> OpenParent(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  if (trimmed.empty()) return std::nullopt;
  if (trimmed == "/") {
    UniqueFd root(::open("/", kDirectoryFlags));
    if (!root.Valid()) return std::nullopt;
    return ParentAndName{std::move(root), "."};
  }
  const std::size_t slash = trimmed.rfind('/');
  std::string parentPath;
  std::string name;
  if (slash == std::string::npos) {
    parentPath = ".";
    name = trimmed;
  } else {
    parentPath = slash == 0 ? std::string("/") : trimmed.substr(0, slash);
    name = trimmed.substr(slash + 1);
  }
  // Links are followed here even in the parent's last component, by the default argument.
  UniqueFd parent = OpenDirectory(parentPath);
  if (!parent.Valid()) return std::nullopt;
  return ParentAndName{std::move(parent), std::move(name)};
}

}  // namespace tarnwick::posix
