// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan --findings over the sticks of the shortcut-virus families:
// every format read back by Python, the exit status, and hostile names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pe_builder.h"
#include "support/run_program.h"
#include "support/stick_families.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::ProgramRun;
using testing::StickFamily;
using testing::TempTree;

ProgramRun Scan(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {TARNWICK_SCAN_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  testing::RunSettings settings;
  settings.environment = {"LC_ALL=C"};
  return testing::RunProgram(argv, settings);
}

// Python's reading of `output`: a canonical line per record.
std::vector<std::string> ReadBack(const std::string& format, bool nul, const std::string& output) {
  testing::RunSettings settings;
  settings.input = output;
  const ProgramRun run = testing::RunProgram(
      {PYTHON3_EXE, FINDINGS_OUTPUT_PEER, format, nul ? "nul" : "nl"}, settings);
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < run.out.size()) {
    const std::size_t end = run.out.find('\n', at);
    lines.push_back(run.out.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string Hex(const std::string& bytes) {
  if (bytes.empty()) return "-";
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    out += kDigits[static_cast<unsigned char>(c) >> 4];
    out += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return out;
}

// "verdict, path, reason" of a canonical line.
std::string Essentials(const std::string& line) {
  std::size_t third = line.find('\t');
  third = line.find('\t', third + 1);
  third = line.find('\t', third + 1);
  return line.substr(0, third);
}

class ScanFindings : public ::testing::TestWithParam<StickFamily> {};

TEST_P(ScanFindings, EveryFormatCarriesEveryFindingAndTheStatusTellsInfection) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  const StickFamily& family = GetParam();
  family.build(tree);
  std::vector<std::string> expected;
  bool infected = false;
  for (const auto& finding : family.expected) {
    expected.push_back(finding.verdict + "\t" + Hex(tree.Path(finding.path)) + "\t" +
                       Hex(finding.reason));
    infected = infected || finding.verdict == "decoy" || finding.verdict == "payload";
  }
  for (const std::string format : {"json", "csv"}) {
    for (const bool nul : {false, true}) {
      SCOPED_TRACE(format + (nul ? " -0" : ""));
      std::vector<std::string> args = {"--findings", "--format=" + format, tree.Root()};
      if (nul) args.insert(args.begin(), "-0");
      const ProgramRun run = Scan(args);
      EXPECT_EQ(run.status, infected ? 3 : 0) << run.err;
      std::vector<std::string> read;
      for (const std::string& line : ReadBack(format, nul, run.out)) {
        read.push_back(Essentials(line));
      }
      EXPECT_THAT(read, ::testing::UnorderedElementsAreArray(expected));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, ScanFindings, ::testing::ValuesIn(testing::StickFamilies()),
                         [](const ::testing::TestParamInfo<StickFamily>& param) {
                           return param.param.name;
                         });

// A decoy whose name holds a line feed, a byte that is no UTF-8 and a
// direction mark: its records keep the exact bytes and break no format.
TEST(ScanFindingsNames, OddNamesStaySafeInEveryFormat) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  const std::string folder = "Fo\nto\xFF\xE2\x80\xAE";
  tree.File(folder + "/mine.txt", "x");
  tree.SetDos(folder, 0x02);
  const pebuild::PeImage image = pebuild::BuildPe(pebuild::PeLayout{});
  tree.File(folder + ".exe", std::string(image.bytes.begin(), image.bytes.end()));

  const std::string decoy = "decoy\t" + Hex(tree.Path(folder + ".exe")) + "\t" +
                            Hex("a program named like the hidden folder " + folder + " beside it");
  for (const std::string format : {"json", "csv"}) {
    SCOPED_TRACE(format);
    const ProgramRun run = Scan({"-F", "-f", format, tree.Root()});
    EXPECT_EQ(run.status, 3) << run.err;
    const std::vector<std::string> read = ReadBack(format, false, run.out);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(Essentials(read[0]), decoy);
    EXPECT_THAT(read[1], ::testing::StartsWith("hidden by the virus\t" + Hex(tree.Path(folder))));
  }
  // The line format writes the bytes as they are where no terminal shows them.
  const ProgramRun line = Scan({"--findings", tree.Root()});
  EXPECT_THAT(line.out, ::testing::HasSubstr(tree.Path(folder + ".exe") + ": decoy: a program"));
}

// The walk passes over names that begin with a full stop; the findings do
// not: a program with a misleading name deep in a trash folder is found.
TEST(ScanFindingsNames, NamesThatBeginWithAFullStopAreLookedInside) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  tree.File(".Trash-1000/files/photo.jpg.exe", "x");
  tree.SetDos(".Trash-1000/files/photo.jpg.exe", 0x02);
  const ProgramRun run = Scan({"--findings", tree.Root()});
  EXPECT_THAT(run.out, ::testing::HasSubstr(tree.Path(".Trash-1000/files/photo.jpg.exe") +
                                            ": misleading name: a double extension: .jpg.exe\n"));
  EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("passed over")));
}

}  // namespace
}  // namespace tarnwick
