// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "ui/start_arguments.h"

namespace tarnwick::ui {

void DescribeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Finds, inspects and restores files that carry the DOS/Windows hidden attribute.\n"
      "Started without arguments, it opens its window. Given paths (or file URLs), it\n"
      "opens with the volumes that hold them picked and scans them; a folder is\n"
      "scanned as its own root.");
  // -style and -platform are Qt's words: read as long options, never as
  // compacted single letters (-reverse would otherwise ask for -v).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(QCommandLineOption(
      QStringLiteral("watch"),
      QStringLiteral("Open no window: watch for volumes that arrive, check each and tell of "
                     "what it holds in one notification, whose action opens the window over it.")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("at-login"),
      QStringLiteral("With --watch, as the autostart entry runs it: watch only when the setting "
                     "AtLogin in section [Watch] of settings.ini is 1; otherwise end at once.")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("watch-at-login"),
      QStringLiteral("Turn watching from the start of each session on or off (off at first): "
                     "the setting and the user's autostart entry."),
      QStringLiteral("on|off")));
  parser.addPositionalArgument(QStringLiteral("PATH"),
                               QStringLiteral("A volume, a folder or a file on a volume to scan."),
                               QStringLiteral("[PATH...]"));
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

namespace {

[[noreturn]] void Refuse(const QString& message) {
  std::fprintf(stderr, "%s: %s; see --help\n", qPrintable(QCoreApplication::applicationName()),
               qPrintable(message));
  std::exit(1);
}

// The positional arguments as the bytes the system gave: a name that is not
// valid UTF-8 must still be found. Windows hands them over as UTF-16.
std::vector<std::string> PositionalBytes(const QCommandLineParser& parser, int argc, char** argv) {
  std::vector<std::string> arguments;
#ifdef _WIN32
  (void)argc;
  (void)argv;
  for (const QString& argument : parser.positionalArguments())
    arguments.push_back(argument.toStdString());
#else
  (void)parser;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && argument.size() > 1 && argument[0] == '-') continue;
    arguments.emplace_back(argument);
  }
#endif
  return arguments;
}

}  // namespace

StartArguments ReadStartArguments(const QApplication& application, int argc, char** argv) {
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  parser.process(application);  // an unknown option ends the process with status 1
  StartArguments start;
  start.watch = parser.isSet(QStringLiteral("watch"));
  start.atLogin = parser.isSet(QStringLiteral("at-login"));
  if (start.atLogin && !start.watch) Refuse(QStringLiteral("--at-login goes with --watch"));
  if (parser.isSet(QStringLiteral("watch-at-login"))) {
    const QString value = parser.value(QStringLiteral("watch-at-login"));
    if (value != QLatin1String("on") && value != QLatin1String("off"))
      Refuse("--watch-at-login takes on or off, not '" + value + "'");
    start.watchAtLogin = value == QLatin1String("on");
  }
  for (const std::string& argument : PositionalBytes(parser, argc, argv)) {
    const std::optional<std::string> path = LocalPathOfArgument(argument);
    if (!path)
      Refuse("cannot open '" + QString::fromLocal8Bit(argument.c_str()) + "': not a local file");
    start.paths.push_back(*path);
  }
  if (start.watch && !start.paths.empty()) Refuse(QStringLiteral("--watch takes no PATH"));
  return start;
}

}  // namespace tarnwick::ui
