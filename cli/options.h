// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command-line options of tarnwick-scan.

#include <optional>
#include <string>
#include <vector>

#include "core/scan.h"

namespace tarnwick::cli {

struct Options {
  enum class Mode { kScan, kDrives, kHelp, kVersion } mode = Mode::kScan;
  ScanFilters filters;
  bool unhide = false;
  std::vector<std::string> paths;
};

// The options of argv, or the one-line message that says what is wrong.
struct ParseResult {
  std::optional<Options> options;
  std::string error;
};
ParseResult ParseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace tarnwick::cli
