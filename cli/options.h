// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command-line options of tarnwick-scan, parsed the GNU way (getopt_long).

#include <optional>
#include <string>
#include <vector>

#include "core/scan.h"

namespace tarnwick::cli {

// How each record is written on standard output.
enum class OutputFormat { kLine, kPath, kCsv, kJson };

struct Options {
  enum class Mode { kScan, kDrives, kUndo, kRestore, kHelp, kVersion } mode = Mode::kScan;
  ScanFilters filters;
  bool unhide = false;
  bool includeDotNames = false;  // --all: names that begin with a full stop are walked too
  bool findings =
      false;  // --findings: records of what a shortcut virus left, not of hidden entries
  OutputFormat format = OutputFormat::kLine;
  bool nullTerminated = false;      // -0: records end with NUL instead of a line end
  bool restoreEveryHidden = false;  // --restore-all: every other hidden entry unhidden too
  bool yes = false;                 // --yes: the plan carried out without a question
  std::vector<std::string> paths;
};

// The options of the arguments after the program name, or the one-line
// message (without the program's name) that says what is wrong with them.
struct ParseResult {
  std::optional<Options> options;
  std::string error;
};
ParseResult ParseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace tarnwick::cli
