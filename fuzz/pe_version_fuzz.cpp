// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the version reader, both as a whole file and as a
// bare version block, and checks what comes back for consistency.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/pe_version.h"

namespace {

// Stops the run with the input saved, also in builds without assertions.
void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void Check(const std::optional<tarnwick::VersionStrings>& strings, std::size_t inputSize) {
  if (!strings) return;
  std::size_t total = 0;
  for (const auto& [key, value] : strings->values) {
    total += key.size() + value.size();
    // The map's ordering must find every key it holds.
    Require(tarnwick::VersionString(strings, key) == value);
  }
  // UTF-16 to UTF-8 grows text by half at most, and no two strings share bytes.
  Require(total * 2 <= inputSize * 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  Check(tarnwick::ReadVersionStrings(bytes), size);
  Check(tarnwick::ParseVersionInfo(bytes), size);
  return 0;
}
