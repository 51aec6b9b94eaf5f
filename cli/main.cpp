// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan: the command-line front end of the scan engine.
//
// Walks each PATH as the desktop program walks a drive root, writes every
// result row the moment it is found as one record, and the counters on
// standard error at the end. --drives writes the drive list instead; --undo
// takes back the last unhide or restore; --restore writes the plan of a
// restore and carries it out.

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/scan_output.h"
#include "cli/standard_output.h"
#include "cli/restore_output.h"
#include "cli/undo_output.h"
#include "platform/console.h"
#include "platform/native.h"

namespace {

using namespace tarnwick;

// A usage error: what is wrong and where to read more, as GNU programs say it.
int UsageError(const std::string& message) {
  // It may quote an argument, and arguments may be names a glob found.
  std::fprintf(stderr,
               "tarnwick-scan: %s\n"
               "Try 'tarnwick-scan --help' for more information.\n",
               cli::ForStandardError(message).c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  platform::ShowUtf8OnConsole();
  const cli::ParseResult parsed = cli::ParseOptions(platform::ProgramArguments(argc, argv));
  if (!parsed.options) return UsageError(parsed.error);
  const cli::Options& options = *parsed.options;
  switch (options.mode) {
    case cli::Options::Mode::kHelp:
      return cli::PrintText(cli::kUsage);
    case cli::Options::Mode::kVersion:
      return cli::PrintText(std::string("tarnwick-scan ") + TARNWICK_VERSION + "\n");
    case cli::Options::Mode::kDrives:
      return cli::PrintDrives(options);
    case cli::Options::Mode::kUndo:
      return cli::RunUndo(options);
    case cli::Options::Mode::kRestore:
      return cli::RunRestore(options);
    case cli::Options::Mode::kScan:
      break;
  }
  platform::PrepareForDeepWalks();
  return cli::RunScan(options);
}
