// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive_list_follow.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

namespace {

const Drive* FindRoot(std::span<const Drive> drives, const std::string& root) {
  const auto found =
      std::find_if(drives.begin(), drives.end(), [&](const Drive& d) { return d.root == root; });
  return found == drives.end() ? nullptr : &*found;
}

}  // namespace

std::vector<ListedDrive> FollowDrives(std::span<const ListedDrive> listed,
                                      std::span<const Drive> now) {
  std::vector<ListedDrive> after(listed.begin(), listed.end());
  for (ListedDrive& entry : after) {
    if (entry.folder && entry.holder.empty()) continue;
    const Drive* mounted = FindRoot(now, entry.folder ? entry.holder : entry.drive.root);
    entry.gone = mounted == nullptr;
    if (!mounted) continue;
    if (entry.folder) {
      entry.drive.label = mounted->label;
      entry.drive.fileSystem = mounted->fileSystem;
    } else {
      entry.drive = *mounted;
    }
  }
  for (const Drive& drive : now) {
    if (after.size() >= kMaxDrives) break;
    const bool known = std::any_of(after.begin(), after.end(), [&](const ListedDrive& entry) {
      return !entry.folder && entry.drive.root == drive.root;
    });
    if (known) continue;
    ListedDrive line;
    line.drive = drive;
    after.push_back(std::move(line));
  }
  return after;
}

std::vector<std::size_t> ArrivedDrives(std::span<const ListedDrive> before,
                                       std::span<const ListedDrive> after) {
  std::vector<std::size_t> arrived;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i].gone || after[i].folder) continue;
    if (i >= before.size() || before[i].gone) arrived.push_back(i);
  }
  return arrived;
}

}  // namespace tarnwick
