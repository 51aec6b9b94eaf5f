// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line, run as a user runs it: --help and
// --version answer without a display; no other argument is taken.
#include <QProcess>
#include <QProcessEnvironment>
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
                      Refusal{"Path", {"/media/stick"}, "unexpected argument '/media/stick'"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tarnwick
