// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

namespace tarnwick::cli {

const char* const kUsage =
    "Usage: tarnwick-scan [OPTION]... PATH...\n"
    "       tarnwick-scan --drives\n"
    "Lists every entry below each PATH that carries the hidden attribute, one\n"
    "comma-separated line per entry (kind, path, size, modified), and prints the\n"
    "counters on standard error.\n"
    "\n"
    "  --exclude-system       leave out hidden entries that are system entries\n"
    "  --exclude-directories  leave out hidden directories (they are still entered)\n"
    "  --exe-only             list only .exe, .dll, .sys and .drv entries\n"
    "  --unhide               then clear the hidden attribute of every listed entry\n"
    "  --drives               list the volumes that can be scanned\n"
    "  --help                 show this text\n"
    "  --version              show the version\n";

ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options options;
  bool onlyPaths = false;
  for (const std::string& arg : args) {
    if (onlyPaths || arg.empty() || arg[0] != '-' || arg == "-") {
      options.paths.push_back(arg);
    } else if (arg == "--") {
      onlyPaths = true;
    } else if (arg == "--exclude-system") {
      options.filters.excludeSystem = true;
    } else if (arg == "--exclude-directories") {
      options.filters.excludeDirectories = true;
    } else if (arg == "--exe-only") {
      options.filters.exeOnly = true;
    } else if (arg == "--unhide") {
      options.unhide = true;
    } else if (arg == "--drives") {
      options.mode = Options::Mode::kDrives;
    } else if (arg == "--help") {
      options.mode = Options::Mode::kHelp;
    } else if (arg == "--version") {
      options.mode = Options::Mode::kVersion;
    } else {
      return {std::nullopt, "unknown option '" + arg + "'"};
    }
  }
  if (options.mode == Options::Mode::kScan && options.paths.empty()) {
    return {std::nullopt, "no PATH given (see --help)"};
  }
  return {options, {}};
}

}  // namespace tarnwick::cli
