// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of a regular file, read through RegularFileReader (no link
// followed, no wait on a FIFO or device), for the findings' rules.

#include "core/file_contents.h"

namespace tarnwick::platform {

class FileContentsReader final : public FileContents {
 public:
  std::optional<std::string> ReadStart(const std::string& path, std::size_t limit) override;
};

}  // namespace tarnwick::platform
