// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cheapest single-threaded reading of user.DOSATTRIB for every entry of a
// tree, shared by tarnwick-cheapest-loop and walk_bench so that both measure
// the same yardstick.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tarnwick::bench {

struct CheapestLoopTotals {
  std::uint64_t entries = 0;    // every entry below the root but "." and ".."
  std::uint64_t withValue = 0;  // entries that carry a value
  std::uint64_t hidden = 0;     // entries whose value has the hidden bit
};

inline constexpr std::size_t kCheapestLoopBuffer = 16 * 1024;

// Walks `root`; nullopt (errno set) when it cannot be opened.
std::optional<CheapestLoopTotals> CheapestLoop(const char* root,
                                               std::size_t bufferSize = kCheapestLoopBuffer);

}  // namespace tarnwick::bench
