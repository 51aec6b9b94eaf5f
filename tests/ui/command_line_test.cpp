// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line, run as a user runs it: --help and
// --version answer without a display; paths that cannot be opened are refused.
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

using ::testing::HasSubstr;

struct Outcome {
  int status = -1;  // exit status; -1 when the program did not end by itself
  std::string out;
  std::string err;
};

// Runs the real program. Without a display (neither DISPLAY, WAYLAND_DISPLAY
// nor a Qt platform given) only an answer that needs none can come back.
Outcome RunProgram(const QStringList& args, bool withDisplay) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  if (withDisplay) environment.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(TARNWICK_EXE, args);
  Outcome outcome;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return outcome;
  }
  if (process.exitStatus() == QProcess::NormalExit) outcome.status = process.exitCode();
  outcome.out = process.readAllStandardOutput().toStdString();
  outcome.err = process.readAllStandardError().toStdString();
  return outcome;
}

struct Answer {
  const char* name;
  QStringList args;
  std::string expectedOutput;  // the whole of standard output, or a part of it
  bool whole;
};

class AnswersWithoutDisplay : public ::testing::TestWithParam<Answer> {};

TEST_P(AnswersWithoutDisplay, PrintsAndEndsWithStatusZero) {
  const Answer& answer = GetParam();
  const Outcome outcome = RunProgram(answer.args, false);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  if (answer.whole) {
    EXPECT_EQ(outcome.out, answer.expectedOutput);
  } else {
    EXPECT_THAT(outcome.out, HasSubstr(answer.expectedOutput));
  }
  EXPECT_EQ(outcome.err, "");
}

const std::string kVersionLine = std::string("Tarnwick ") + TARNWICK_VERSION + "\n";

INSTANTIATE_TEST_SUITE_P(
    CommandLine, AnswersWithoutDisplay,
    ::testing::Values(
        Answer{"Version", {"--version"}, kVersionLine, true},
        Answer{"ShortVersion", {"-v"}, kVersionLine, true},
        // Qt's own options beside the question are taken, not refused.
        Answer{"QtOptionAndVersion", {"-reverse", "--version"}, kVersionLine, true},
        Answer{"Help", {"--help"}, "Started without arguments, it opens its window.", false},
        Answer{"ShortHelp", {"-h"}, "-v, --version", false},
        Answer{"HelpNamesPaths", {"--help"}, "[PATH...]", false},
        // --help-all names the window system's options as well.
        Answer{"HelpAll", {"--help-all"}, "-platform", false}),
    [](const auto& test) { return std::string(test.param.name); });

struct Refusal {
  const char* name;
  QStringList args;
  std::string message;
};

class RefusesWithStatusOne : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusesWithStatusOne, SaysWhatItDidNotTake) {
  const Refusal& refusal = GetParam();
  const Outcome outcome = RunProgram(refusal.args, true);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.err, HasSubstr(refusal.message));
  EXPECT_EQ(outcome.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusesWithStatusOne,
    ::testing::Values(Refusal{"UnknownOption", {"--scan"}, "Unknown option 'scan'"},
                      Refusal{"UnknownShortOption", {"-x"}, "Unknown option 'x'"},
                      Refusal{"MissingPath",
                              {"/nonexistent/stick"},
                              "cannot open '/nonexistent/stick': no such file or folder"},
                      Refusal{"OtherScheme",
                              {"https://example.org/x"},
                              "cannot open 'https://example.org/x': not a local file"},
                      Refusal{"OtherHost", {"file://far/x"}, "not a local file"},
                      Refusal{"WatchWithPath", {"--watch", "/"}, "--watch takes no PATH"},
                      Refusal{"AtLoginAlone", {"--at-login"}, "--at-login goes with --watch"}),
    [](const auto& test) { return std::string(test.param.name); });

// Started by the autostart entry while the setting is off (as it is unless
// the user turns it on), the watcher ends at once and quietly.
TEST(CommandLine, TheAutostartRunEndsAtOnceUnlessTheSettingIsOn) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  const Outcome off = RunProgram({"--watch", "--at-login"}, true);
  QDir(config.path()).mkpath("Tarnwick");
  QFile settings(config.path() + "/Tarnwick/settings.ini");
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[Watch]\r\nAtLogin=0\r\n");
  settings.close();
  const Outcome stillOff = RunProgram({"--watch", "--at-login"}, true);
  if (previous.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", previous);
  }
  for (const Outcome& outcome : {off, stillOff}) {
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
}

}  // namespace
}  // namespace tarnwick
