// SPDX-License-Identifier: GPL-3.0-or-later
#include "autorun_search.h"

#include <memory>
#include <utility>

namespace tarnwick {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsAutorunName(std::string_view name) {
  if (name.size() != kAutorunName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (LowerAscii(name[i]) != kAutorunName[i]) return false;
  }
  return true;
}

std::vector<std::string> FindAutorunFiles(FileSystem& fs, std::span<const Drive> drives) {
  std::vector<std::string> found;
  for (const Drive& drive : drives) {
    const std::string folder = WithoutTrailingDelimiter(drive.root);
    // The name as the root holds it. A root that cannot be listed may still
    // let its entries be reached by name: then the lower-case name is tried.
    std::string name(kAutorunName);
    if (const std::unique_ptr<DirectoryListing> listing = fs.ListFolder(folder, kMaskAll)) {
      ListedEntry entry;
      while (listing->Next(entry)) {
        if (IsAutorunName(entry.name)) {
          name = entry.name;
          break;
        }
      }
    }
    std::string path = folder + fs.PathDelimiter() + name;
    if (fs.FileExists(path)) found.push_back(std::move(path));
  }
  return found;
}

}  // namespace tarnwick
