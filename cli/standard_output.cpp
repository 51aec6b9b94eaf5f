// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/record_text.h"
#include "platform/console.h"

namespace tarnwick::cli {

StandardOutput::StandardOutput()
    : onTerminal_(platform::GoesToTerminal(platform::StandardStream::kOutput)) {}

// Only the first failure sets the reason; later ones return early, so a follow-up error cannot
// replace the cause.
void StandardOutput::Fail() {
  if (failed_) return;
  failed_ = true;
  reason_ = errno != 0 ? std::strerror(errno) : "Input/output error";
}

bool StandardOutput::Write(std::string_view bytes) {
  if (failed_) return false;
  // Cleared so that Fail does not blame an older error. Empty bytes, such as the header of a
  // format without one, pass as success: zero written equals zero asked.
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    Fail();
  }
  return !failed_;
}

bool StandardOutput::WriteRecord(std::string_view record, std::string_view end) {
  // The end is added after the escaping; otherwise a terminal would show its line feed as \x0A and
  // never break the line.
  std::string bytes = onTerminal_ ? TerminalText(record) : std::string(record);
  bytes += end;
  return Write(bytes);
}

bool StandardOutput::Finish() {
  if (failed_) return false;
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) Fail();
  return !failed_;
}

std::string ForStandardError(std::string_view text) {
  // Asked once, at the first call, and kept for the whole run.
  static const bool onTerminal = platform::GoesToTerminal(platform::StandardStream::kError);
  return onTerminal ? TerminalText(text) : std::string(text);
}

void Say(std::string_view line) {
  std::string text = "tarnwick-scan: ";
  text.append(line).push_back('\n');
  // Written by length, so a percent sign or NUL in a name passes unchanged.
  std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string CouldNotReadText(const ScanProblem& problem) {
  std::string text = problem.kind == ScanProblem::Kind::kFolderNotListed
                         ? "cannot list "
                         : "cannot read the attributes of ";
  text += ForStandardError(problem.path);
  if (!problem.error.text.empty()) text += ": " + problem.error.text;
  return text;
}

}  // namespace tarnwick::cli
