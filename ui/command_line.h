// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's command line: --help and --version answered as every
// desktop program answers them, without a display; nothing else is taken.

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

// What is left after `application` took Qt's own options: an option the
// program does not know, or any other argument, ends the process with a
// message on standard error and status 1.
void RefuseUnknownArguments(const QApplication& application);

}  // namespace tarnwick::ui
