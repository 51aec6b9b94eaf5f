// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan on a terminal: names written by whoever wrote the volume come
// out as text that cannot act on the screen, while a pipe or a file still gets
// their exact bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/attributes.h"
#include "support/run_program.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::ProgramRun;
using testing::TempTree;

struct NameCase {
  const char* what;
  std::string name;   // as stored on the volume
  std::string shown;  // as a terminal is to show it
};

const NameCase kNames[] = {
    {"escape sequence", "esc\x1b[31mred", "esc\\x1b[31mred"},
    {"line feed", "a\nb", "a\\x0ab"},
    {"carriage return and bell", "cr\r\x07", "cr\\x0d\\x07"},
    {"delete", "del\x7f", "del\\x7f"},
    {"bytes that are not UTF-8", "bad\xff\xfe", "bad\\xff\\xfe"},
    {"C1 control sequence introducer",
     "c1\xc2\x9b"
     "2J",
     "c1\\u009b2J"},
    {"right-to-left override",
     "photo\xe2\x80\xae"
     "gpj.exe",
     "photo\\u202egpj.exe"},
    {"first strong isolate", "x\xe2\x81\xa8y", "x\\u2068y"},
    {"letters of any script stay", "caf\xc3\xa9 \xe5\x86\x99\xe7\x9c\x9f",
     "caf\xc3\xa9 \xe5\x86\x99\xe7\x9c\x9f"},
    {"a backslash stays", "back\\slash", "back\\slash"},
};

// What would act on a terminal if it reached one as it is. (A carriage return
// ends every CSV record, so the cases above see to it.)
const char* const kActing[] = {"\x1b", "\x07", "\x7f", "\xc2\x9b", "\xe2\x80\xae", "\xe2\x81\xa8"};

class TerminalOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    for (const NameCase& c : kNames) {
      tree.File(c.name);
      tree.SetDos(c.name, kAttrHidden);
    }
  }

  // tarnwick-scan with `args`, its two outputs each a terminal or a pipe.
  static ProgramRun Scan(std::vector<std::string> args, bool terminal) {
    args.insert(args.begin(), TARNWICK_SCAN_EXE);
    testing::RunSettings settings;
    settings.environment = {"LC_ALL=C"};
    settings.terminal = terminal;
    return testing::RunProgram(args, settings);
  }

  TempTree tree;
};

TEST_F(TerminalOutput, NamesAreShownAsTextOnATerminal) {
  const struct {
    std::string format;
    std::string before;  // what comes before a name in its record
    std::string after;   // and after it
  } kFormats[] = {
      {"line", "HIDDEN NORMAL FILE,", ",0,"},
      {"path", "", "\n"},
  };
  for (const auto& f : kFormats) {
    SCOPED_TRACE(f.format);
    const ProgramRun run = Scan({"--format=" + f.format, tree.Root()}, true);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const NameCase& c : kNames) {
      SCOPED_TRACE(c.what);
      EXPECT_NE(run.out.find(f.before + tree.Path(c.shown) + f.after), std::string::npos)
          << run.out;
    }
  }
}

TEST_F(TerminalOutput, NoFormatLetsACharacterThatActsReachATerminal) {
  for (const std::string format : {"line", "path", "csv", "json"}) {
    SCOPED_TRACE(format);
    const ProgramRun run = Scan({"--format=" + format, tree.Root()}, true);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_NE(run.out.find("back\\"), std::string::npos) << "no records: " << run.out;
    for (const char* acting : kActing) {
      EXPECT_EQ(run.out.find(acting), std::string::npos) << ::testing::PrintToString(acting);
    }
  }
}

TEST_F(TerminalOutput, APipeStillGetsTheExactBytes) {
  const ProgramRun run = Scan({tree.Root()}, false);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(run.out.find("HIDDEN NORMAL FILE," + tree.Path(c.name) + ",0,"), std::string::npos);
  }
}

TEST_F(TerminalOutput, APathThatCannotBeListedIsNamedAsTextOnATerminal) {
  const ProgramRun run = Scan({tree.Path("gone\x1b]0;owned\x07")}, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("tarnwick-scan: cannot list " + tree.Path("gone\\x1b]0;owned\\x07") +
                         ": No such file or directory"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("\x1b]0;"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
