// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/version_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/files.h"

namespace tarnwick::platform {

namespace {

// Appends up to `limit` further bytes of `file` to `bytes`; stops early at
// the end of the file or at a failed read.
void ReadInto(RegularFileReader& file, std::size_t limit, std::vector<std::uint8_t>& bytes) {
  std::size_t have = bytes.size();
  bytes.resize(have + limit);
  const std::size_t end = bytes.size();
  while (have < end) {
    const std::optional<std::size_t> got =
        file.Read(reinterpret_cast<char*>(bytes.data() + have), end - have);
    if (!got || *got == 0) break;
    have += *got;
  }
  bytes.resize(have);
}

}  // namespace

std::optional<VersionStrings> ReadFileVersionStrings(const std::string& path) {
  RegularFileReader file(path);
  if (!file.IsOpen()) return std::nullopt;
  // Only an image that starts like one is read further.
  std::vector<std::uint8_t> bytes;
  ReadInto(file, 2, bytes);
  if (bytes.size() != 2 || bytes[0] != 'M' || bytes[1] != 'Z') return std::nullopt;
  const std::uint64_t limit = std::min<std::uint64_t>(file.Size(), kMaxVersionScanBytes);
  if (limit > 2) ReadInto(file, static_cast<std::size_t>(limit - 2), bytes);
  return ReadVersionStrings(bytes);
}

}  // namespace tarnwick::platform
