// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_contents_reader.h"

#include <algorithm>
#include <cstdint>

#include "platform/files.h"

namespace tarnwick::platform {

std::optional<std::string> FileContentsReader::ReadStart(const std::string& path,
                                                         std::size_t limit) {
  RegularFileReader file(path);
  if (!file.IsOpen()) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), limit)), '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const std::optional<std::size_t> got = file.Read(bytes.data() + have, bytes.size() - have);
    if (!got) return std::nullopt;
    if (*got == 0) break;
    have += *got;
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace tarnwick::platform
