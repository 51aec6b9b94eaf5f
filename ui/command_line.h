// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's command line: --help and --version answered as every
// desktop program answers them, without a display; paths to pick and scan, and
// --watch.

#include <optional>
#include <string>
#include <vector>

class QApplication;
class QCommandLineParser;

namespace tarnwick::ui {

// Gives `parser` the program's description and its options.
void DescribeCommandLine(QCommandLineParser& parser);

// When the arguments ask for help or the version: prints the answer on
// standard output and ends the process with status 0, before any window
// system is asked. Otherwise returns. The application's name and version must
// be set.
void AnswerHelpOrVersion(int argc, char** argv);

struct StartArguments {
  std::vector<std::string> paths;  // local paths as bytes, file URLs decoded
  bool watch = false;              // --watch: no window, a watcher in the session
  bool atLogin = false;  // --at-login: the autostart entry's run, which the setting allows
  // --watch-at-login=on|off: turns watching from the start of each session on or off.
  std::optional<bool> watchAtLogin;
};

// What is left after `application` took Qt's own options (`argc` and `argv`
// as the application left them). An option the program does not know, a URL
// that names no local file, or a path beside --watch, or --at-login without it, ends the process
// with a message on standard error and status 1.
StartArguments ReadStartArguments(const QApplication& application, int argc, char** argv);

}  // namespace tarnwick::ui
