// SPDX-License-Identifier: GPL-3.0-or-later
// Rating of autorun.inf files, one-shot and read piece by piece.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/autorun_rating.h"

namespace tarnwick {
namespace {

using namespace std::string_view_literals;

constexpr std::int32_t kArchive = 0x20;
constexpr std::int32_t kReadOnly = 0x01;
constexpr std::int32_t kHidden = 0x02;
constexpr std::int32_t kSystem = 0x04;
constexpr std::int32_t kUnreadable = -1;

// Texts with whether they name a script; shared by the one-shot and streaming tests.
struct ScriptCase {
  std::string_view text;
  bool script;
};

const ScriptCase kScriptCases[] = {
    {"[autorun]\r\nopen=setup.exe\r\nicon=setup.exe,0\r\n"sv, false},
    {"[autorun]\r\nopen=run.bat\r\n"sv, true},
    {"[autorun]\r\nshellexecute=wscript.exe x.vbs"sv, true},
    {"open=RUN.BAT"sv, true},
    {"open=Run.VbS"sv, true},
    {".bat"sv, true},                                 // at the very start
    {"open=x.bat"sv, true},                           // at the very end
    {"[autorun]\r\nopen=install.batch\r\n"sv, true},  // no word boundary tested
    {"shell=x.vbscript"sv, true},
    {"..bat"sv, true},
    {"open=bat vbs batch"sv, false},  // no dot in front
    {"open=x.ba"sv, false},           // cut short
    {"open=x. bat"sv, false},
    {"open=x.\r\nbat"sv, false},
    {".b.a.t.v.b.s"sv, false},
    {"open=x.exe\0.bat"sv, false},                // the text ends at the NUL
    {"o\0p\0e\0n\0=\0x\0.\0b\0a\0t\0"sv, false},  // 16-bit text
    {"\xff\x80.b\xc1t \xe9.v\xe2s"sv, false},     // bytes above 127 are no letters
    {"\xff\x80\xc4.BAT\xfe"sv, true},
    {"open=x\x0e"
     "BAT"sv,
     false},  // only A to Z change: 0x0e does not become a dot
    {""sv, false},
};

TEST(AutorunRating, HiddenBitAndScriptMention) {
  struct Case {
    std::int32_t attributes;
    std::string_view text;
    AutorunRating expected;
  } cases[] = {
      {kArchive, "[autorun]\r\nopen=setup.exe\r\n"sv, AutorunRating::kNormal},
      {0, ""sv, AutorunRating::kNormal},
      {kHidden, "[autorun]\r\nopen=setup.exe\r\n"sv, AutorunRating::kHidden},
      {kHidden | kSystem | kReadOnly | kArchive, "open=setup.exe"sv, AutorunRating::kHidden},
      {kSystem | kReadOnly, "open=run.bat"sv, AutorunRating::kSuspicious},
      {kArchive, "open=RUN.BAT"sv, AutorunRating::kSuspicious},
      {kHidden | kSystem, "shellexecute=x.vbs"sv, AutorunRating::kDangerous},
      // Unreadable attributes have every bit set, the hidden one included.
      {kUnreadable, "open=setup.exe"sv, AutorunRating::kHidden},
      {kUnreadable, "open=run.vbs"sv, AutorunRating::kDangerous},
      // Every bit but the hidden one: not hidden.
      {~kHidden, "open=setup.exe"sv, AutorunRating::kNormal},
      {~kHidden, "open=run.bat"sv, AutorunRating::kSuspicious},
      // Only the text before the first NUL counts.
      {kArchive, "open=setup.exe\0open=run.bat"sv, AutorunRating::kNormal},
      {kHidden, "o\0p\0e\0n\0=\0r\0u\0n\0.\0b\0a\0t\0"sv, AutorunRating::kHidden},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.attributes << " " << std::string(c.text));
    EXPECT_EQ(RateAutorunFile(c.attributes, c.text), c.expected);
  }
}

TEST(AutorunRating, TextsNamingScripts) {
  for (const ScriptCase& c : kScriptCases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(RateAutorunFile(0, c.text),
              c.script ? AutorunRating::kSuspicious : AutorunRating::kNormal);
    EXPECT_EQ(RateAutorunFile(kHidden, c.text),
              c.script ? AutorunRating::kDangerous : AutorunRating::kHidden);
  }
}

TEST(AutorunRating, FromAttributesAndMention) {
  EXPECT_EQ(RateAutorun(kArchive, false), AutorunRating::kNormal);
  EXPECT_EQ(RateAutorun(kArchive, true), AutorunRating::kSuspicious);
  EXPECT_EQ(RateAutorun(kHidden, false), AutorunRating::kHidden);
  EXPECT_EQ(RateAutorun(kHidden, true), AutorunRating::kDangerous);
  EXPECT_EQ(RateAutorun(kUnreadable, false), AutorunRating::kHidden);
}

TEST(AutorunRating, ImagesAndStatusTexts) {
  struct Case {
    AutorunRating rating;
    int image;
    std::string_view status;
  } cases[] = {
      {AutorunRating::kNormal, 2, "NORMAL"},
      {AutorunRating::kHidden, 3, "HIDDEN"},
      {AutorunRating::kSuspicious, 5, "SUSPICIOUS"},  // orange: visible but names a script
      {AutorunRating::kDangerous, 4, "DANGEROUS?"},   // red
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AutorunImageIndex(c.rating), c.image);
    EXPECT_EQ(AutorunStatusText(c.rating), c.status);
  }
  const auto bogus = static_cast<AutorunRating>(7);
  EXPECT_EQ(AutorunImageIndex(bogus), -1);
  EXPECT_EQ(AutorunStatusText(bogus), "");
}

TEST(AutorunRating, TextUpToNul) {
  EXPECT_EQ(TextUpToNul("[autorun]\r\nopen=x.exe"sv), "[autorun]\r\nopen=x.exe");
  EXPECT_EQ(TextUpToNul("open\0=x.bat"sv), "open");
  EXPECT_EQ(TextUpToNul("\0open"sv), "");
  EXPECT_EQ(TextUpToNul("o\0p\0"sv), "o");
  EXPECT_EQ(TextUpToNul(""sv), "");
}

bool ScanInChunks(std::string_view text, const std::vector<std::size_t>& cuts) {
  AutorunTextScanner scanner;
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    scanner.Feed(text.substr(from, cut - from));
    from = cut;
  }
  scanner.Feed(text.substr(from));
  return scanner.MentionsScript();
}

TEST(AutorunTextScanner, WholeTextAtOnce) {
  for (const ScriptCase& c : kScriptCases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(ScanInChunks(c.text, {}), c.script);
  }
}

// A mention split at any point, or at any two points, is still found.
TEST(AutorunTextScanner, EverySplitAgreesWithOneShot) {
  for (const ScriptCase& c : kScriptCases) {
    SCOPED_TRACE(std::string(c.text));
    const bool oneShot = RateAutorunFile(0, c.text) == AutorunRating::kSuspicious;
    ASSERT_EQ(oneShot, c.script);
    for (std::size_t i = 0; i <= c.text.size(); ++i) {
      EXPECT_EQ(ScanInChunks(c.text, {i}), c.script) << "cut at " << i;
      for (std::size_t j = i; j <= c.text.size(); ++j) {
        EXPECT_EQ(ScanInChunks(c.text, {i, j}), c.script) << "cuts at " << i << ", " << j;
      }
    }
  }
}

TEST(AutorunTextScanner, OneByteAtATime) {
  for (const ScriptCase& c : kScriptCases) {
    SCOPED_TRACE(std::string(c.text));
    AutorunTextScanner scanner;
    for (char byte : c.text) {
      scanner.Feed(std::string_view(&byte, 1));
      scanner.Feed({});
    }
    EXPECT_EQ(scanner.MentionsScript(), c.script);
  }
}

TEST(AutorunTextScanner, NulEndsTheTextForLaterChunks) {
  AutorunTextScanner scanner;
  scanner.Feed("[autorun]\r\nopen=x."sv);
  EXPECT_FALSE(scanner.Finished());
  scanner.Feed("b\0at"sv);
  EXPECT_TRUE(scanner.SawNul());
  EXPECT_TRUE(scanner.Finished());
  scanner.Feed("open=run.bat"sv);
  EXPECT_FALSE(scanner.MentionsScript());
}

TEST(AutorunTextScanner, MentionBeforeNulInSameChunkCounts) {
  AutorunTextScanner scanner;
  scanner.Feed("open=run.vbs\0junk"sv);
  EXPECT_TRUE(scanner.MentionsScript());
  EXPECT_TRUE(scanner.Finished());
}

TEST(AutorunTextScanner, FinishedOnceAScriptIsFound) {
  AutorunTextScanner scanner;
  scanner.Feed("open=run.b"sv);
  EXPECT_FALSE(scanner.Finished());
  scanner.Feed("at and more"sv);
  EXPECT_TRUE(scanner.MentionsScript());
  EXPECT_TRUE(scanner.Finished());
  EXPECT_FALSE(scanner.SawNul());
  EXPECT_EQ(RateAutorun(kHidden, scanner.MentionsScript()), AutorunRating::kDangerous);
}

TEST(AutorunTextScanner, LargeTextWithMentionAcrossBlockBoundary) {
  // 64 KiB blocks as a reader would deliver them, the mention straddling the first seam.
  std::string text(3 * 65536, 'x');
  text.replace(65536 - 2, 4, ".VbS");
  AutorunTextScanner scanner;
  for (std::size_t from = 0; from < text.size() && !scanner.Finished(); from += 65536) {
    scanner.Feed(std::string_view(text).substr(from, 65536));
  }
  EXPECT_TRUE(scanner.MentionsScript());
}

}  // namespace
}  // namespace tarnwick
