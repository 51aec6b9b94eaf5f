// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace tarnwick::ui {

void DescribeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Finds, inspects and restores files that carry the DOS/Windows hidden attribute.\n"
      "Started without arguments, it opens its window.");
  // -style and -platform are Qt's words: read as long options, never as
  // compacted single letters (-reverse would otherwise ask for -v).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
}

void AnswerHelpOrVersion(int argc, char** argv) {
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Qt's own options are unknown here (the application takes them later), so
  // the outcome is not an error; only the three questions count.
  (void)parser.parse(arguments);
  if (!parser.isSet("help") && !parser.isSet("help-all") && !parser.isSet("version")) return;

  // An answer on a headless machine: the application that parses Qt's
  // options and names them in --help-all draws nowhere, and its notes about
  // the session (such as a missing XDG_RUNTIME_DIR) are not part of it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication application(argc, argv);
  parser.process(application);  // prints the answer and ends the process
  std::exit(0);
}

void RefuseUnknownArguments(const QApplication& application) {
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  parser.process(application);  // an unknown option ends the process with status 1
  const QStringList extra = parser.positionalArguments();
  if (extra.isEmpty()) return;
  std::fprintf(stderr, "%s: unexpected argument '%s'; see --help\n",
               qPrintable(QCoreApplication::applicationName()), qPrintable(extra.first()));
  std::exit(1);
}

}  // namespace tarnwick::ui
