// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan: the command-line front end of the scan engine.
//
// Walks each PATH as the desktop program walks a drive root, prints every
// result row the moment it is found as one export line, and the counters on
// standard error at the end. --drives prints the drive list instead.

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/progress_line.h"
#include "cli/scan_output.h"
#include "core/drive_table.h"
#include "platform/console.h"
#include "platform/native.h"

namespace {

using namespace tarnwick;

int Fail(const std::string& message) {
  std::fprintf(stderr, "tarnwick-scan: %s\n", message.c_str());
  return 2;
}

int PrintDrives() {
  const auto volumes = platform::NewVolumeSource();
  for (const Drive& drive : GetDrives(*volumes)) std::printf("%s\n", DriveListText(drive).c_str());
  return 0;
}

int Run(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  platform::ShowUtf8OnConsole();
  const cli::ParseResult parsed = cli::ParseOptions(platform::ProgramArguments(argc, argv));
  if (!parsed.options) return Fail(parsed.error);
  const cli::Options& options = *parsed.options;
  switch (options.mode) {
    case cli::Options::Mode::kHelp:
      std::fputs(cli::kUsage, stdout);
      return 0;
    case cli::Options::Mode::kVersion:
      std::printf("tarnwick-scan %s\n", TARNWICK_VERSION);
      return 0;
    case cli::Options::Mode::kDrives:
      return PrintDrives();
    case cli::Options::Mode::kScan:
      break;
  }
  for (const std::string& path : options.paths) {
    if (!platform::IsDirectory(path)) return Fail("not a directory: " + path);
  }
  platform::PrepareForDeepWalks();
  return cli::RunScan(options);
}

// What buffering held back is written now; a write error ends the program
// with status 1. A scan that met one has said so already.
int FlushOutput(int status) {
  const bool alreadySaid = std::ferror(stdout) && status != 0;
  errno = 0;
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && !alreadySaid) {
    std::fprintf(stderr, "tarnwick-scan: write error: %s\n",
                 std::strerror(errno != 0 ? errno : EIO));
    return 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) { return FlushOutput(Run(argc, argv)); }
