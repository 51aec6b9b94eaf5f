// SPDX-License-Identifier: GPL-3.0-or-later
// Names that no ANSI code page spells all at once, and paths beyond MAX_PATH:
// each is found by the walk with its exact UTF-8 path, unhidden and deleted
// through the Win32 backend, and tarnwick-scan takes such a folder as its
// argument and prints the names as UTF-8.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/entry_actions.h"
#include "core/scan.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_time.h"
#include "support/recording_hooks.h"
#include "win_tree.h"

namespace tarnwick {
namespace {

using testing::WinTree;
using win32::Utf8Text;
using win32::WidePath;
using win32::WideText;

// Four folder levels of 70 letters: beyond MAX_PATH wherever the temp folder is.
const std::string kLongFolders = std::string(70, 'a') + "/" + std::string(70, 'b') + "/" +
                                 std::string(70, 'c') + "/" + std::string(70, 'd');

struct NameCase {
  const char* label;
  std::string relative;  // '/' between folders
  bool directory;
};

const std::vector<NameCase> kNames = {
    {"Greek file", "Ελληνικά.txt", false},
    {"Japanese folder holding a hidden file", "日本語/隠しファイル.txt", false},
    {"Japanese folder itself", "秘密のフォルダ", true},
    {"Latin-1 letters", "Café crème à la Ñandú ÿß.txt", false},
    {"outside the Basic Multilingual Plane", "emoji 😀 𝄞.txt", false},
    {"path beyond MAX_PATH", kLongFolders + "/deep hidden.txt", false},
    {"Greek folder beyond MAX_PATH", kLongFolders + "/Φάκελος", true},
};

class Names : public ::testing::Test {
 protected:
  // Makes every case's entry hidden, then scans the whole tree once.
  std::map<std::string, ResultRow> ScanHiddenEntries() {
    for (const NameCase& c : kNames) {
      if (c.directory) {
        tree.File(c.relative + "/inside.txt", "x");
      } else {
        tree.File(c.relative, "content");
      }
      tree.SetAttributes(c.relative,
                         FILE_ATTRIBUTE_HIDDEN | (c.directory ? FILE_ATTRIBUTE_DIRECTORY : 0));
    }
    testing::RecordingHooks hooks;
    Scanner scanner(fs, time, hooks);
    scanner.Start();
    scanner.RecursiveScan(tree.Root());
    std::map<std::string, ResultRow> byPath;
    for (ResultRow& row : hooks.rows) byPath[row.path] = std::move(row);
    return byPath;
  }

  WinTree tree;
  win32::Win32FileSystem fs;
  win32::Win32TimeServices time;
};

TEST_F(Names, EveryNameIsScannedUnhiddenAndDeleted) {
  const auto rows = ScanHiddenEntries();
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.label);
    const std::string path = tree.Path(c.relative);
    const auto row = rows.find(path);
    ASSERT_NE(row, rows.end()) << "not listed: " << path;
    EXPECT_EQ(row->second.size, c.directory ? 0u : 7u);

    EXPECT_TRUE(UnhideEntry(fs, path, row->second.identity));
    EXPECT_EQ(tree.Attributes(c.relative) & FILE_ATTRIBUTE_HIDDEN, 0u);

    EXPECT_TRUE(DeleteEntry(fs, path, row->second.identity));
    EXPECT_FALSE(tree.Exists(c.relative));
  }
}

TEST_F(Names, TheScanListsNothingBesideTheHiddenEntries) {
  const auto rows = ScanHiddenEntries();
  std::vector<std::string> expected;
  for (const NameCase& c : kNames) expected.push_back(tree.Path(c.relative));
  std::vector<std::string> listed;
  for (const auto& [path, row] : rows) listed.push_back(path);
  EXPECT_THAT(listed, ::testing::UnorderedElementsAreArray(expected));
}

TEST(WideText, Utf8AndUtf16AreEachOthersImage) {
  const std::vector<std::pair<std::string, std::wstring>> cases = {
      {"plain.txt", L"plain.txt"},
      {"Ελληνικά", L"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"},
      {"日本語", L"\u65e5\u672c\u8a9e"},
      {"Café", L"Caf\u00e9"},
      {"😀", L"\xd83d\xde00"},
      // A lone surrogate (Windows allows it in a name) as its three-byte form.
      {"a\xed\xa0\x80z", L"a\xd800z"},
      {"\xed\xb0\x80", L"\xdc00"},
  };
  for (const auto& [utf8, utf16] : cases) {
    EXPECT_EQ(WideText(utf8), utf16) << utf8;
    EXPECT_EQ(Utf8Text(utf16), utf8) << utf8;
  }
}

TEST(WideText, BrokenUtf8BecomesTheReplacementCharacter) {
  EXPECT_EQ(WideText("caf\xe9.txt"), L"caf\ufffd.txt");                 // a Latin-1 byte
  EXPECT_EQ(WideText("\xc3"), L"\ufffd");                               // cut short
  EXPECT_EQ(WideText("\xc0\xae"), L"\ufffd\ufffd");                     // overlong
  EXPECT_EQ(WideText("\xf4\x90\x80\x80"), std::wstring(4, L'\ufffd'));  // beyond U+10FFFF
}

TEST(WidePath, OnlyPathsTooLongForThePlainFormGetThePrefix) {
  EXPECT_EQ(WidePath("C:\\short\\name.txt"), L"C:\\short\\name.txt");
  const std::string longTail = std::string(250, 'x');
  EXPECT_EQ(WidePath("C:\\" + longTail), L"\\\\?\\C:\\" + std::wstring(250, L'x'));
  // The prefixed form takes no '/': they become '\'.
  EXPECT_EQ(WidePath("C:/dir/" + longTail), L"\\\\?\\C:\\dir\\" + std::wstring(250, L'x'));
  EXPECT_EQ(WidePath("\\\\server\\share\\" + longTail),
            L"\\\\?\\UNC\\server\\share\\" + std::wstring(250, L'x'));
  const std::string prefixed = "\\\\?\\C:\\" + longTail;
  EXPECT_EQ(WidePath(prefixed), WideText(prefixed));
}

// tarnwick-scan run on a folder whose name the ANSI code page cannot spell;
// its standard output, captured through a pipe.
std::string ScanOutputOf(const std::string& folder) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return "CreatePipe failed";
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  std::wstring commandLine =
      L"\"" + WideText(TARNWICK_SCAN_EXE) + L"\" \"" + WideText(folder) + L"\"";
  PROCESS_INFORMATION process{};
  const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
  ::CloseHandle(writeEnd);
  std::string output;
  if (started) {
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
      output.append(buffer, got);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
  } else {
    output = "CreateProcessW failed";
  }
  ::CloseHandle(readEnd);
  return output;
}

TEST_F(Names, TarnwickScanTakesAndPrintsNamesInUtf8) {
  tree.File("Ελληνικά/日本語/隠し.txt", "x");
  tree.SetAttributes("Ελληνικά/日本語/隠し.txt", FILE_ATTRIBUTE_HIDDEN);
  const std::string output = ScanOutputOf(tree.Path("Ελληνικά"));
  EXPECT_THAT(output, ::testing::HasSubstr(tree.Path("Ελληνικά/日本語/隠し.txt")));
}

}  // namespace
}  // namespace tarnwick
