// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan for scripts: every output format read back by Python's csv
// and json modules over a tree of hostile names, the GNU option conventions
// and the exit statuses.
#include <fcntl.h>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/drive_table.h"
#include "platform/native.h"
#include "platform/posix/mount_volumes.h"
#include "platform/posix/posix_file_system.h"
#include "support/loop_volume.h"
#include "support/ntfs_volume.h"
#include "support/run_program.h"
#include "support/temp_tree.h"
#include "support/weird_tree.h"

namespace tarnwick {
namespace {

using testing::ProgramRun;
using testing::TempTree;
using testing::WeirdEntry;

// A zone with daylight saving that needs no zone files: two offsets in one tree.
constexpr const char* kZone = "TZ=CET-1CEST,M3.5.0,M10.5.0/3";

testing::RunSettings ScanSettings() {
  testing::RunSettings settings;
  settings.environment = {"LC_ALL=C", kZone};
  return settings;
}

ProgramRun Scan(const std::vector<std::string>& args,
                testing::RunSettings settings = ScanSettings()) {
  std::vector<std::string> argv = {TARNWICK_SCAN_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  return testing::RunProgram(argv, settings);
}

// What the Python peer makes of `output` in `format`: its canonical lines, or
// its complaint (status 1).
ProgramRun ReadBack(const std::string& format, bool nullTerminated, const std::string& output) {
  testing::RunSettings settings = ScanSettings();
  settings.input = output;
  return testing::RunProgram({PYTHON3_EXE, SCAN_OUTPUT_PEER, format, nullTerminated ? "nul" : "nl"},
                             settings);
}

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    out += kDigits[static_cast<unsigned char>(c) >> 4];
    out += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return out;
}

// RFC 4648 Base64, written here apart from the program's.
std::string Base64(const std::string& bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (const char c : bytes) {
    bits = (bits << 8) | static_cast<unsigned char>(c);
    count += 8;
    while (count >= 6) {
      count -= 6;
      out += kAlphabet[(bits >> count) & 63];
    }
  }
  if (count > 0) out += kAlphabet[(bits << (6 - count)) & 63];
  while (out.size() % 4 != 0) out += '=';
  return out;
}

// `text` (ASCII) as a JSON string, quotes included.
std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

const char* KindWord(std::uint32_t attributes) {
  if (attributes & kAttrSystem) return "system";
  if (attributes & kAttrDirectory) return "directory";
  return "normal";
}

class ScanFormats : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    entries = testing::BuildWeirdTree(tree);
  }

  // The peer's lines for the hidden entries of the tree, as `format` carries them.
  std::string Expected(const std::string& format) const {
    std::vector<std::string> lines;
    for (const WeirdEntry& e : entries) {
      if (!(e.attributes & kAttrHidden) || e.relative.starts_with('.')) continue;
      const bool pathOnly = format == "path";
      const bool withWord = format == "csv" || format == "json";
      lines.push_back(std::string(pathOnly ? "-" : KindWord(e.attributes)) + "\t" +
                      Hex(tree.Path(e.relative)) + "\t" +
                      (pathOnly ? "-" : std::to_string(e.content.size())) + "\t" +
                      (pathOnly ? "-" : std::to_string(e.unixMtime)) + "\t" +
                      (withWord ? std::to_string(e.attributes) : "-"));
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }

  TempTree tree;
  std::vector<WeirdEntry> entries;
};

TEST_F(ScanFormats, EveryFormatGivesBackEveryNameSizeTimeAndWord) {
  const struct Case {
    std::vector<std::string> options;
    std::string format;
    bool nullTerminated;
  } cases[] = {
      // A line feed inside a name needs NUL-ended records in these two.
      {{"-0"}, "line", true},
      {{"--null", "--format=path"}, "path", true},
      {{"--format=csv"}, "csv", false},
      {{"-0", "--format=csv"}, "csv", true},
      {{"--format=json"}, "json", false},
      {{"-0", "-f", "json"}, "json", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    std::vector<std::string> args = c.options;
    args.push_back(tree.Root());
    const ProgramRun run = Scan(args);
    EXPECT_EQ(run.status, 0) << run.err;
    const ProgramRun peer = ReadBack(c.format, c.nullTerminated, run.out);
    EXPECT_EQ(peer.status, 0) << peer.err;
    EXPECT_EQ(peer.out, Expected(c.format));
  }
}

TEST_F(ScanFormats, NullOnlyChangesWhatEndsARecord) {
  for (const std::string format : {"line", "path", "json"}) {
    SCOPED_TRACE(format);
    const ProgramRun lines = Scan({"--format=" + format, tree.Root()});
    std::string nulls = Scan({"-0", "--format=" + format, tree.Root()}).out;
    ASSERT_FALSE(nulls.empty());
    std::replace(nulls.begin(), nulls.end(), '\0', '\n');
    EXPECT_EQ(nulls, lines.out);
  }
  // CSV ends its records with CR LF, as RFC 4180 has it.
  const std::string crlf = Scan({"--format=csv", tree.Root()}).out;
  std::string nul = Scan({"-0", "--format=csv", tree.Root()}).out;
  std::string expected;
  for (const char c : nul) expected += c == '\0' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(crlf, expected);
}

// The documented forms, byte for byte: the header, quoting, the local
// offset in winter and summer, and the Base64 twin of a name that is not UTF-8.
TEST(ScanFormatsExact, CsvAndJsonRecords) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  const std::string name = "a,\"b\"\n\xff.txt";
  tree.File(name, "xy");
  tree.SetDos(name, kAttrHidden | kAttrArchive);
  const timespec winter[2] = {{1204722429, 0}, {1204722429, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, tree.Path(name).c_str(), winter, 0), 0);
  const std::string root = tree.Root();

  EXPECT_EQ(Scan({"--format=csv", root}).out,
            "kind,path,size,modified,attributes\r\n"
            "normal,\"" +
                root + "/a,\"\"b\"\"\n\xff.txt\",2,2008-03-05T14:07:09+01:00,34\r\n");
  EXPECT_EQ(Scan({"--format=json", root}).out,
            "{\"kind\":\"normal\",\"path\":\"" + root + "/a,\\\"b\\\"\\n\xef\xbf\xbd.txt\"," +
                "\"path_base64\":\"" + Base64(root + "/" + name) + "\"," +
                "\"size\":2,\"modified\":\"2008-03-05T14:07:09+01:00\",\"attributes\":34}\n");

  const timespec summer[2] = {{1215263229, 0}, {1215263229, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, tree.Path(name).c_str(), summer, 0), 0);
  EXPECT_THAT(Scan({"--format=json", root}).out,
              ::testing::HasSubstr("\"modified\":\"2008-07-05T15:07:09+02:00\""));
  // The default line keeps the window's export text.
  EXPECT_EQ(Scan({root}).out,
            "HIDDEN NORMAL FILE," + root + "/" + name + ",2,07/05/2008 03:07 09 pm\n");
}

// Cells that a spreadsheet would run as formulas: an apostrophe in front
// makes them text (and one leading apostrophe more is all a reader drops);
// the line format with -0 and JSON keep the exact bytes.
TEST(ScanFormatsExact, CsvCellsThatSpreadsheetsRunAsFormulasAreText) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  const struct Case {
    std::string folder;   // scanned by a path relative to the tree, so the path cell begins with it
    std::string csvCell;  // the path cell of its hidden file "f"
  } cases[] = {
      {"=2+3", "'=2+3/f"},
      {"+2", "'+2/f"},
      {"-2", "'-2/f"},
      {"@SUM(A1)", "'@SUM(A1)/f"},
      {"\tx", "'\tx/f"},
      {"\rx", "\"'\rx/f\""},
      {"=HYPERLINK(\"h\",\"a,b\")", "\"'=HYPERLINK(\"\"h\"\",\"\"a,b\"\")/f\""},
      {"'=1", "''=1/f"},
      {"plain=1", "plain=1/f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.folder));
    tree.Dir(c.folder);
    tree.File(c.folder + "/f");
    tree.SetDos(c.folder + "/f", kAttrHidden);
    testing::RunSettings settings = ScanSettings();
    settings.directory = tree.Root();
    const ProgramRun csv = Scan({"--format=csv", "--", c.folder}, settings);
    EXPECT_EQ(csv.status, 0) << csv.err;
    const std::string header = "kind,path,size,modified,attributes\r\n";
    ASSERT_TRUE(csv.out.starts_with(header + "normal,")) << csv.out;
    EXPECT_EQ(csv.out.substr(header.size() + 7, c.csvCell.size() + 1), c.csvCell + ",");
    // A reader that drops the one apostrophe gets every byte back.
    const ProgramRun peer = ReadBack("csv", false, csv.out);
    EXPECT_EQ(peer.status, 0) << peer.err;
    EXPECT_THAT(peer.out, ::testing::HasSubstr("\t" + Hex(c.folder + "/f") + "\t"));

    const ProgramRun line = Scan({"-0", "--", c.folder}, settings);
    EXPECT_THAT(line.out, ::testing::StartsWith("HIDDEN NORMAL FILE," + c.folder + "/f,0,"));
    EXPECT_THAT(Scan({"--format=json", "--", c.folder}, settings).out,
                ::testing::HasSubstr("\"path\":" + JsonText(c.folder + "/f") + ","));
  }
}

// The drive list's lines from the peer; volumes that tests running beside
// this one mount in their temp folders come and go, so they are left out.
std::vector<std::string> LastingDrives(const std::string& peerOutput) {
  std::vector<std::string> kept;
  std::size_t at = 0;
  while (at < peerOutput.size()) {
    const std::size_t end = peerOutput.find('\n', at);
    const std::string line = peerOutput.substr(at, end - at);
    if (line.find(Hex("/tarnwick-")) == std::string::npos) kept.push_back(line);
    at = end + 1;
  }
  return kept;
}

TEST(ScanDrives, CsvAndJsonCarryTheDriveTable) {
  posix::MountVolumeSource source;
  std::string expected;
  for (const Drive& d : GetDrives(source)) {
    const char* hides = "unknown";
    switch (platform::HiddenEntriesAt(d.root).visibility) {
      case HiddenEntryVisibility::kListed:
        hides = "false";
        break;
      case HiddenEntryVisibility::kLeftOut:
        hides = "true";
        break;
      case HiddenEntryVisibility::kMaybeLeftOut:
        break;
    }
    expected += Hex(d.label) + "\t" + Hex(d.root) + "\t" + Hex(d.fileSystem) + "\t" + hides + "\n";
  }
  const struct Case {
    std::vector<std::string> options;
    std::string peerFormat;
    bool nullTerminated;
  } cases[] = {
      {{"--drives", "--format=json"}, "drives-json", false},
      {{"-0", "-D", "-fjson"}, "drives-json", true},
      {{"--drives", "--format=csv"}, "drives-csv", false},
      {{"-D0fcsv"}, "drives-csv", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    const ProgramRun run = Scan(c.options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const ProgramRun peer = ReadBack(c.peerFormat, c.nullTerminated, run.out);
    EXPECT_EQ(peer.status, 0) << peer.err;
    EXPECT_EQ(LastingDrives(peer.out), LastingDrives(expected));
  }
}

// A volume label is text the stick's owner chose: a spreadsheet must not run it.
TEST(ScanDrives, ALabelASpreadsheetWouldRunIsText) {
  testing::LoopVolume stick("=2+3");
  if (!stick.SkipReason().empty()) GTEST_SKIP() << stick.SkipReason();
  if (!stick.Mount()) GTEST_SKIP() << stick.SkipReason();
  const ProgramRun csv = Scan({"--drives", "--format=csv"});
  EXPECT_EQ(csv.status, 0);
  const std::string root = stick.MountPoint() + "/";
  EXPECT_THAT(csv.out, ::testing::HasSubstr("\r\n'=2+3," + root + ","));
  EXPECT_THAT(Scan({"--drives", "--format=json"}).out,
              ::testing::HasSubstr("{\"label\":\"=2+3\",\"mount_point\":\"" + root + "\""));
}

// A volume mounted so that hidden entries are left out of listings says so
// in the machine formats of the drive list.
TEST(ScanDrives, AnNtfsVolumeMountedWithHideHidFilesIsMarked) {
  testing::NtfsVolume::Options options;
  options.mountOptions = "hide_hid_files";
  testing::NtfsVolume volume(options);
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  const std::string root = volume.MountPoint() + "/";
  const ProgramRun json = Scan({"--drives", "--format=json"});
  EXPECT_EQ(json.status, 0);
  EXPECT_THAT(json.out,
              ::testing::HasSubstr(std::string("{\"label\":\"") + testing::NtfsVolume::kLabel +
                                   "\",\"mount_point\":\"" + root +
                                   "\",\"file_system\":\"ntfs\","
                                   "\"hides_hidden_entries\":true}\n"));
  const ProgramRun csv = Scan({"--drives", "--format=csv"});
  EXPECT_EQ(csv.status, 0);
  EXPECT_THAT(csv.out, ::testing::HasSubstr(std::string("\r\n") + testing::NtfsVolume::kLabel +
                                            "," + root + ",ntfs,true\r\n"));
}

}  // namespace
}  // namespace tarnwick
