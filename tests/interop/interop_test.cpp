// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux and the Windows build on the same files. Wine keeps the Windows
// attributes of a Linux file in its user.DOSATTRIB xattr, where the Linux
// build reads and writes them too: what the Windows build hides, the Linux
// tarnwick-scan lists; what the Linux build unhides, the Windows build no
// longer sees hidden; and both scanners list the same rows of one tree.
// The Windows programs (from the windows-x64 build) run under wine64.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/attributes.h"
#include "core/pe_version.h"
#include "support/dos_attrib_cases.h"
#include "support/temp_tree.h"
#include "support/expected_version_strings.h"

namespace tarnwick {
namespace {

using testing::TempTree;

const std::string kWindowsBuild = TARNWICK_WINDOWS_BUILD;
const std::string kWindowsScan = kWindowsBuild + "/cli/tarnwick-scan.exe";
const std::string kAttribTool = kWindowsBuild + "/tests/interop/attrib-tool.exe";
const std::string kWinePrefix = kWindowsBuild + "/wine-prefix";

bool IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool WineInstalled() {
  if (::access("/usr/lib/wine/wine64", X_OK) == 0) return true;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  std::size_t at = 0;
  while (at <= dirs.size()) {
    const std::size_t colon = std::min(dirs.find(':', at), dirs.size());
    if (::access((dirs.substr(at, colon - at) + "/wine64").c_str(), X_OK) == 0) return true;
    at = colon + 1;
  }
  return false;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

struct Outcome {
  int status = -1;
  std::string out;
};

// Runs `args` through the shell, standard error left out of the output.
Outcome RunCommand(const std::vector<std::string>& args) {
  std::string command;
  for (const std::string& arg : args) command += Quoted(arg) + " ";
  command += "2>/dev/null";
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.out.append(buffer, n);
  const int status = ::pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// A Windows program of the windows-x64 build, under Wine.
Outcome RunWindows(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> all = {TARNWICK_WINE_RUN, kWinePrefix, program};
  all.insert(all.end(), args.begin(), args.end());
  return RunCommand(all);
}

// How Windows programs under Wine name a Linux path: the Linux root is drive Z:.
std::string WinePath(const std::string& linuxPath) {
  std::string path = "Z:" + linuxPath;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// One output line of a scanner, split: kind prefix, path, size, modified.
struct Row {
  std::string kind, path, size, modified;
  friend bool operator<(const Row& a, const Row& b) {
    return std::tie(a.path, a.kind, a.size, a.modified) <
           std::tie(b.path, b.kind, b.size, b.modified);
  }
  friend bool operator==(const Row& a, const Row& b) = default;
  friend void PrintTo(const Row& row, std::ostream* out) {
    *out << row.kind << row.path << "," << row.size << "," << row.modified;
  }
};

std::vector<Row> ParseRows(const std::string& output) {
  std::vector<Row> rows;
  std::size_t at = 0;
  while (at < output.size()) {
    std::size_t end = output.find('\n', at);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(at, end - at);
    at = end + 1;
    const std::size_t last = line.rfind(',');
    const std::size_t middle = last == std::string::npos ? last : line.rfind(',', last - 1);
    if (line.size() < 19 || middle == std::string::npos || middle < 19) {
      ADD_FAILURE() << "not a row: " << line;
      continue;
    }
    rows.push_back({line.substr(0, 19), line.substr(19, middle - 19),
                    line.substr(middle + 1, last - middle - 1), line.substr(last + 1)});
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

class Interop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WineInstalled()) GTEST_SKIP() << "wine64 is not installed (Debian package wine64)";
    if (!IsFile(kWindowsScan) || !IsFile(kAttribTool)) {
      GTEST_SKIP() << "no windows-x64 build in " << kWindowsBuild
                   << " (cmake --preset windows-x64 && cmake --build --preset windows-x64)";
    }
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // The attribute bits the Windows build reads; nullopt when it cannot read them.
  std::optional<Attributes> WindowsAttributes(const std::string& relative) {
    const Outcome got = RunWindows(kAttribTool, {"get", WinePath(tree.Path(relative))});
    if (got.status != 0) return std::nullopt;
    return static_cast<Attributes>(std::strtoul(got.out.c_str(), nullptr, 16));
  }

  void HideOnWindows(const std::string& relative, Attributes bits) {
    const Outcome set =
        RunWindows(kAttribTool, {"set", WinePath(tree.Path(relative)), std::to_string(bits)});
    ASSERT_EQ(set.status, 0) << "attrib-tool set " << relative;
  }

  TempTree tree;
};

constexpr Attributes R = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem;

TEST_F(Interop, WhatTheWindowsBuildHidesTheLinuxScanLists) {
  tree.File("plain.txt", "plain");
  tree.File("hidden.txt", "hidden");
  tree.File("tools/setup.exe", "MZ");
  tree.Dir("Secret");
  tree.File("Secret/inside.txt", "x");
  tree.File("readonly.txt", "ro");
  HideOnWindows("hidden.txt", H);
  HideOnWindows("tools/setup.exe", H | S);
  HideOnWindows("Secret", H);
  HideOnWindows("readonly.txt", R | H);

  const Outcome scan = RunCommand({TARNWICK_SCAN_EXE, tree.Root()});
  ASSERT_EQ(scan.status, 0);
  std::vector<std::pair<std::string, std::string>> listed;
  for (const Row& row : ParseRows(scan.out)) listed.emplace_back(row.kind, row.path);
  EXPECT_THAT(listed,
              ::testing::UnorderedElementsAre(
                  std::pair{std::string("HIDDEN NORMAL FILE,"), tree.Path("hidden.txt")},
                  std::pair{std::string("HIDDEN SYSTEM FILE,"), tree.Path("tools/setup.exe")},
                  std::pair{std::string("HIDDEN DIRECTORY  ,"), tree.Path("Secret")},
                  std::pair{std::string("HIDDEN NORMAL FILE,"), tree.Path("readonly.txt")}));
  // Read-only from Windows is the owner's missing write permission on Linux.
  struct stat st {};
  ASSERT_EQ(::stat(tree.Path("readonly.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & S_IWUSR, 0u);
}

TEST_F(Interop, WhatTheLinuxBuildUnhidesIsNoLongerHiddenForTheWindowsBuild) {
  struct Case {
    const char* name;
    bool directory;
    Attributes before;  // written by the Windows build
    Attributes after;   // read by the Windows build once the Linux build unhid it
  };
  const Case cases[] = {
      {"hidden.txt", false, H, 0},
      {"system.sys", false, H | S, S},
      {"readonly.txt", false, H | R, R},
      {"everything.dll", false, H | S | R, S | R},
      {"Folder", true, H, 0},
      {"SystemFolder", true, H | S, S},
  };
  for (const Case& c : cases) {
    if (c.directory) {
      tree.Dir(c.name);
    } else {
      tree.File(c.name, "x");
    }
    HideOnWindows(c.name, c.before);
    ASSERT_EQ(WindowsAttributes(c.name).value_or(0) & (R | H | S), c.before) << c.name;
  }
  const Outcome unhide = RunCommand({TARNWICK_SCAN_EXE, "--unhide", tree.Root()});
  EXPECT_EQ(unhide.status, 0);
  for (const Case& c : cases) {
    const auto attrs = WindowsAttributes(c.name);
    ASSERT_TRUE(attrs.has_value()) << c.name;
    EXPECT_EQ(*attrs & (R | H | S), c.after) << c.name;
  }
}

TEST_F(Interop, WhatTheLinuxSideHidesTheWindowsBuildUnhides) {
  tree.File("linux-hidden.txt", "x");
  tree.SetDos("linux-hidden.txt", H | S);
  ASSERT_EQ(WindowsAttributes("linux-hidden.txt").value_or(0) & (H | S), H | S);
  const Outcome unhide =
      RunWindows(kAttribTool, {"unhide", WinePath(tree.Path("linux-hidden.txt"))});
  ASSERT_EQ(unhide.status, 0);
  const Outcome scan = RunCommand({TARNWICK_SCAN_EXE, tree.Root()});
  ASSERT_EQ(scan.status, 0);
  EXPECT_EQ(scan.out, "") << "nothing is hidden any more";
  EXPECT_EQ(WindowsAttributes("linux-hidden.txt").value_or(0) & (H | S), S);
}

TEST_F(Interop, BothScannersListTheSameRowsOfOneTree) {
  tree.File("hidden.txt", "12345");
  tree.File("deep/er/lib.dll", std::string(3000, 'x'));
  tree.File("deep/visible.txt", "x");
  tree.Dir("Hidden Folder");
  tree.File("Hidden Folder/inner.exe", "MZ");
  tree.SetDos("hidden.txt", H);
  tree.SetDos("deep/er/lib.dll", H | S);
  tree.SetDos("Hidden Folder", H);
  tree.SetDos("Hidden Folder/inner.exe", H);
  tree.SetLocalMtime("hidden.txt", 2021, 6, 7, 8, 9, 10);
  tree.SetLocalMtime("Hidden Folder/inner.exe", 2003, 12, 24, 18, 30, 0);

  const Outcome onLinux = RunCommand({TARNWICK_SCAN_EXE, tree.Root()});
  const Outcome onWindows = RunWindows(kWindowsScan, {WinePath(tree.Root())});
  ASSERT_EQ(onLinux.status, 0);
  ASSERT_EQ(onWindows.status, 0);
  std::vector<Row> expected = ParseRows(onLinux.out);
  for (Row& row : expected) row.path = WinePath(row.path);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ParseRows(onWindows.out), expected);
  // And they are the rows this tree should give.
  std::vector<std::string> paths;
  for (const Row& row : expected) paths.push_back(row.path);
  EXPECT_THAT(paths, ::testing::UnorderedElementsAre(
                         WinePath(tree.Path("hidden.txt")), WinePath(tree.Path("deep/er/lib.dll")),
                         WinePath(tree.Path("Hidden Folder")),
                         WinePath(tree.Path("Hidden Folder/inner.exe"))));
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The version resource of each Windows build's tarnwick-scan.exe, read on
// Linux by the reader the file information window uses. The 32-bit program
// is the release; it cannot run here, but its file can be read.
TEST(WindowsProgramFile, EachBuildCarriesTheVersionResource) {
  const std::map<std::string, std::string> expected = testing::ExpectedScanProgramVersionStrings();
  bool checked = false;
  for (const std::string& build : {kWindowsBuild, std::string(TARNWICK_WINDOWS_X86_BUILD)}) {
    const std::string program = build + "/cli/tarnwick-scan.exe";
    if (!IsFile(program)) continue;
    SCOPED_TRACE(program);
    const auto strings = ReadVersionStrings(FileBytes(program));
    ASSERT_TRUE(strings.has_value());
    const std::map<std::string, std::string> found(strings->values.begin(), strings->values.end());
    EXPECT_EQ(found, expected);
    checked = true;
  }
  if (!checked) GTEST_SKIP() << "no Windows build of tarnwick-scan.exe";
}

// Wine's own attrib on every value the Linux build writes (the table of the
// platform suite, whose words Samba's decoder confirms there): hidden and
// system read as Samba reads them. Versions 4 and 5 of Samba's form carry no
// text, the only thing Wine reads, and version 2 is longer than Wine reads:
// they are left out.
TEST(WineAttrib, ReadsHiddenAndSystemAsSambaAfterEveryWrite) {
  if (!WineInstalled()) GTEST_SKIP() << "wine64 is not installed (Debian package wine64)";
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  const auto cases = testing::DosAttribWriteCases();
  std::map<std::string, const testing::DosAttribWriteCase*> files;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Wine reads no more than 64 bytes of the value: a longer one is nothing to it.
    if (!cases[i].after.starts_with("0x") || cases[i].after.size() > 64) continue;
    const std::string name = "case" + std::to_string(i);
    tree.File(name);
    tree.SetDosRaw(name, cases[i].after);
    tree.Chmod(name, cases[i].modeAfter);
    files[name] = &cases[i];
  }
  const Outcome out = RunCommand(
      {TARNWICK_WINE_RUN, kWinePrefix, "cmd", "/c", "attrib " + WinePath(tree.Root()) + "\\*"});
  ASSERT_EQ(out.status, 0) << out.out;
  // Lines read "A   H        Z:\\...\\name": the flags, then the path.
  std::map<std::string, std::string> flags;
  std::istringstream lines(out.out);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t path = line.find("Z:\\");
    const std::size_t slash = line.rfind('\\');
    if (path == std::string::npos || slash == std::string::npos) continue;
    flags[line.substr(slash + 1)] = line.substr(0, path);
  }
  for (const auto& [name, c] : files) {
    SCOPED_TRACE(c->name);
    ASSERT_TRUE(flags.contains(name)) << out.out;
    EXPECT_EQ(flags[name].find('H') != std::string::npos, (c->wordAfter & kAttrHidden) != 0);
    EXPECT_EQ(flags[name].find('S') != std::string::npos, (c->wordAfter & kAttrSystem) != 0);
  }
}

}  // namespace
}  // namespace tarnwick
