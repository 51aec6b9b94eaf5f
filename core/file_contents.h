// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the start of a file, for the rules that look inside shortcuts,
// programs and autorun.inf. The platform implements it.

#include <cstddef>
#include <optional>
#include <string>

namespace tarnwick {

class FileContents {
 public:
  virtual ~FileContents() = default;
  // At most `limit` bytes from the start of the regular file at `path`;
  // nullopt when it is not a regular file (a link is not followed) or cannot
  // be read.
  virtual std::optional<std::string> ReadStart(const std::string& path, std::size_t limit) = 0;
};

}  // namespace tarnwick
