// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program as a test's child process and collects what it writes.

#include <functional>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct ProgramRun {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

struct RunSettings {
  // NAME=VALUE entries that replace or join the test's environment. Unless
  // they name XDG_STATE_HOME, the program keeps its state (the unhide
  // journal) in a scratch folder of the test process, never the user's own.
  std::vector<std::string> environment;
  // Standard input; the program reads an empty stream when not given.
  std::string input;
  // The working directory; the test's own when empty.
  std::string directory;
  // Where standard output goes instead of being collected (such as /dev/full).
  std::string outputFile;
  // When given, sees the standard output gathered so far after every read;
  // the program's standard output is then a pipe of one page, so that the
  // program waits for the test once it has written a page ahead.
  std::function<void(const std::string&)> onOutput;
  // Standard output and standard error are each a pseudo-terminal (raw, so
  // that line ends arrive as written) instead of a pipe, as in a user's shell.
  bool terminal = false;
};

// Runs argv[0] (a path) with `argv` and waits for it to end.
ProgramRun RunProgram(const std::vector<std::string>& argv, const RunSettings& settings = {});

}  // namespace tarnwick::testing
