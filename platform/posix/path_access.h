// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reaching an entry by path: its parent directory opened, and its own name.

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>

#include "unique_fd.h"

namespace tarnwick::posix {

// Opens a directory by path for listing; works for paths longer than PATH_MAX.
// `followLastLink` false refuses a link as the last component. Invalid on failure.
UniqueFd OpenDirectory(const std::string& path, bool followLastLink = true);

// An entry as its parent directory and the name inside it.
struct ParentAndName {
  UniqueFd parent;
  std::string name;
};

// The parent of `path` opened and the last component; nullopt when the parent cannot be opened.
// "/" is named "." inside itself.
std::optional<ParentAndName> OpenParent(const std::string& path);

// `path` without trailing delimiters as its parent's path and its last name;
// "/" is "." inside itself. nullopt for an empty path.
std::optional<std::pair<std::string, std::string>> SplitParentPath(const std::string& path);

// The folder that holds `path` ("." for a bare name, "/" for one at the root)
// and its last name, as SplitParentPath gives them; "." and "" for an empty path.
std::string ParentFolderOf(const std::string& path);
std::string LastNameOf(const std::string& path);

// Makes the folder `folder` and every missing folder above it, the new ones
// with `mode`; false, errno set, when one could not be made or is no folder.
bool MakeFolders(const std::string& folder, mode_t mode);

// The directory `path` with no component a link (openat2 RESOLVE_NO_SYMLINKS);
// invalid, errno set, on failure.
UniqueFd OpenDirectoryWithoutLinks(const std::string& path);

// As OpenParent, for an action: no component of the parent's path may be a
// symbolic link (openat2 RESOLVE_NO_SYMLINKS), so that a link swapped in for
// any folder above the entry is refused instead of followed.
std::optional<ParentAndName> OpenParentWithoutLinks(const std::string& path);

}  // namespace tarnwick::posix
