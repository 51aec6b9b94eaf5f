// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_access.h"

#include <fcntl.h>
#include <limits.h>

#include <cerrno>
#include <string_view>

namespace tarnwick::posix {

namespace {

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// One component at a time, so that no single call sees a path longer than PATH_MAX.
UniqueFd OpenByComponents(const std::string& path, bool followLastLink) {
  std::string_view rest = path;
  UniqueFd current(::open(rest.starts_with('/') ? "/" : ".", kDirectoryFlags));
  while (current.Valid() && !rest.empty()) {
    while (rest.starts_with('/')) rest.remove_prefix(1);
    if (rest.empty()) break;
    const std::size_t end = rest.find('/');
    const std::string component(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    const bool last = rest.find_first_not_of('/') == std::string_view::npos;
    const int flags = kDirectoryFlags | (last && !followLastLink ? O_NOFOLLOW : 0);
    current = UniqueFd(::openat(current.Get(), component.c_str(), flags));
  }
  return current;
}

}  // namespace

UniqueFd OpenDirectory(const std::string& path, bool followLastLink) {
  const std::string& target = path.empty() ? std::string("/") : path;
  if (target.size() < PATH_MAX) {
    UniqueFd fd(::open(target.c_str(), kDirectoryFlags | (followLastLink ? 0 : O_NOFOLLOW)));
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
  UniqueFd parent = OpenDirectory(parentPath);
  if (!parent.Valid()) return std::nullopt;
  return ParentAndName{std::move(parent), std::move(name)};
}

}  // namespace tarnwick::posix
