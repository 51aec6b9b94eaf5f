// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_folder.h"

#include <utility>

namespace tarnwick::platform {

std::string DataFolderFor(std::string applicationData, const std::string& home, char delimiter) {
  const auto withoutTrailingDelimiters = [delimiter](std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == delimiter))
      folder.pop_back();
    return folder;
  };
  const std::string own = std::string(1, delimiter) + "Tarnwick";
  applicationData = withoutTrailingDelimiters(std::move(applicationData));
  if (!applicationData.empty()) return applicationData + own;
  const std::string base = withoutTrailingDelimiters(home);
  return base.empty() ? std::string("Tarnwick") : base + own;
}

}  // namespace tarnwick::platform
