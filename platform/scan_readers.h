// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many threads read the tree during a scan: one per core, unless the
// environment variable TARNWICK_READERS names a number from 1 to 64 (1 reads
// on the scanning thread alone; benchmarks compare the two).

#include <cstdlib>
#include <thread>

namespace tarnwick::platform {

inline unsigned ScanReaders() {
  if (const char* text = std::getenv("TARNWICK_READERS")) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && value >= 1 && value <= 64)
      return static_cast<unsigned>(value);
  }
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : cores;
}

}  // namespace tarnwick::platform
