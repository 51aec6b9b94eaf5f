// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output for records that must reach their reader: every failed
// write is remembered, so that the program can say so and exit with 1.

#include <string>
#include <string_view>

#include "core/scan.h"

namespace tarnwick::cli {

class StandardOutput {
 public:
  StandardOutput();
  // Writes `bytes` and flushes them, so that a reader sees each record the
  // moment it is found; false once any write has failed (nothing more is written).
  bool Write(std::string_view bytes);
  // Writes a record that holds names, then `end`: on a terminal the record is
  // shown as TerminalText, elsewhere as its exact bytes.
  bool WriteRecord(std::string_view record, std::string_view end);
  // Flushes what is left; true when every byte was written.
  bool Finish();
  bool Failed() const { return failed_; }
  // The system's words for the first failure ("No space left on device").
  const std::string& Reason() const { return reason_; }

 private:
  void Fail();
  bool onTerminal_;
  bool failed_ = false;
  std::string reason_;
};

// `text` for standard error: as TerminalText when standard error is a terminal.
std::string ForStandardError(std::string_view text);

// Writes "tarnwick-scan: `line`" and a line end on standard error.
void Say(std::string_view line);

// What a walk could not read, as find says it: "cannot list PATH: reason".
std::string CouldNotReadText(const ScanProblem& problem);

}  // namespace tarnwick::cli
