// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as an INI document: reading rules, edits that
// keep every other byte, and the file written from nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/ini_document.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// The program's write: the three keys of the table, in its order.
void WriteFilter(IniDocument& doc, bool excludeSystem, bool excludeDirectories, bool exeOnly) {
  doc.WriteBool("Filter", "ExcludeSystem", excludeSystem);
  doc.WriteBool("Filter", "ExcludeDirectories", excludeDirectories);
  doc.WriteBool("Filter", "ExeOnly", exeOnly);
}

// ---------------------------------------------------------------- lines and bytes

TEST(IniDocumentBytes, RoundTripKeepsEveryByte) {
  const std::string_view inputs[] = {
      "",
      "\r\n",
      "\n",
      "\r",
      "\n\r",  // LF, then a CR that ends a second, empty line
      "\r\r\n\n",
      "[Filter]\r\nExeOnly=1\r\n",
      "[Filter]\nExeOnly=1\n",
      "[Filter]\rExeOnly=1\r",
      "[Filter]\r\nExeOnly=1",  // no line end at the end
      "[Filter]\nA=1\r\nB=2\rC=3\n\n\r\n  \t \r\n; c\r\n# d\nnoise\r\n",
      "  [ Filter ]  \r\n  ExeOnly   =   1   \r\n",
      "\xEF\xBB\xBF[Filter]\r\nName=\xE9t\xE9\xFF\r\n",  // 8-bit bytes, a UTF-8 BOM
      "a\0b\r\n\0\r\n"sv,
      "no section at all",
  };
  for (std::string_view in : inputs) {
    EXPECT_EQ(IniDocument::Parse(in).Serialize(), in);
  }
}

TEST(IniDocumentBytes, EmptyDocumentIsEmpty) {
  EXPECT_EQ(IniDocument().Serialize(), "");
  EXPECT_EQ(IniDocument::Parse("").Serialize(), "");
}

// ---------------------------------------------------------------- reading

TEST(IniDocumentRead, MissingFileSectionOrKeyGivesTheDefault) {
  const IniDocument empty;
  EXPECT_EQ(empty.ReadString("Filter", "ExeOnly", ""), "");
  EXPECT_EQ(empty.ReadString("Filter", "ExeOnly", "dflt"), "dflt");

  const IniDocument doc = IniDocument::Parse("[Other]\r\nExeOnly=1\r\n[Filter]\r\nA=1\r\n");
  EXPECT_EQ(doc.ReadString("Missing", "A", "d"), "d");
  EXPECT_EQ(doc.ReadString("Filter", "ExeOnly", "d"), "d");  // only in [Other]
  EXPECT_EQ(doc.ReadString("Filter", "A", "d"), "1");
  EXPECT_EQ(doc.ReadString("Other", "ExeOnly", "d"), "1");
}

TEST(IniDocumentRead, NamesMatchRegardlessOfCase) {
  const IniDocument doc = IniDocument::Parse("[FILTER]\r\nexeonly=1\r\nExcludeSYSTEM=$ff\r\n");
  EXPECT_EQ(doc.ReadString("Filter", "ExeOnly", ""), "1");
  EXPECT_EQ(doc.ReadString("filter", "EXEONLY", ""), "1");
  EXPECT_EQ(doc.ReadString("Filter", "ExcludeSystem", ""), "$ff");
  EXPECT_TRUE(doc.ReadBool("Filter", "ExeOnly", false));
  EXPECT_TRUE(doc.ReadBool("Filter", "ExcludeSystem", false));
  EXPECT_FALSE(doc.ReadBool("Filter", "ExcludeDirectories", false));
}

TEST(IniDocumentRead, CaseFoldingIsAsciiOnly) {
  const IniDocument doc = IniDocument::Parse("[\xC9t\xE9]\r\nK=1\r\n");
  EXPECT_EQ(doc.ReadString("\xC9T\xE9", "k", "d"), "1");  // 'T' folds, 0xC9 is itself
  EXPECT_EQ(doc.ReadString("\xE9t\xE9", "k", "d"), "d");  // 0xE9 is not 0xC9
}

TEST(IniDocumentRead, SpacesAroundNamesAndValuesAreNotPartOfThem) {
  const IniDocument doc = IniDocument::Parse(
      "  [  Filter\t]   \n"
      "   ExeOnly   =   1   \n"
      "\tExcludeSystem\t=\t0x10\t\n"
      "ExcludeDirectories=\n"
      "Spaced   =      \n"
      "Inner = a b  c \n");
  EXPECT_EQ(doc.ReadString("Filter", "ExeOnly", "d"), "1");
  EXPECT_EQ(doc.ReadString("Filter", "ExcludeSystem", "d"), "0x10");
  EXPECT_EQ(doc.ReadString("Filter", "ExcludeDirectories", "d"), "");
  EXPECT_EQ(doc.ReadString("Filter", "Spaced", "d"), "");
  EXPECT_EQ(doc.ReadString("Filter", "Inner", "d"), "a b  c");
  // Names given to the reader are trimmed too.
  EXPECT_EQ(doc.ReadString(" Filter ", "  ExeOnly ", "d"), "1");
  EXPECT_TRUE(doc.ReadBool("Filter", "ExeOnly", false));
  EXPECT_TRUE(doc.ReadBool("Filter", "ExcludeSystem", false));
  EXPECT_FALSE(doc.ReadBool("Filter", "ExcludeDirectories", false));
}

TEST(IniDocumentRead, LineEndsOfEveryKind) {
  for (std::string_view eol : {"\r\n"sv, "\n"sv, "\r"sv}) {
    std::string bytes = "[Filter]"s + std::string(eol) + "A=1" + std::string(eol) + "B=2";
    const IniDocument doc = IniDocument::Parse(bytes);
    EXPECT_EQ(doc.ReadString("Filter", "A", ""), "1");
    EXPECT_EQ(doc.ReadString("Filter", "B", ""), "2");  // last line without a line end
  }
}

TEST(IniDocumentRead, AtMost2047CharactersOfTheValue) {
  const std::string exact(2047, 'v');
  const std::string longer = std::string(2047, 'w') + "XYZ";
  const IniDocument doc =
      IniDocument::Parse("[S]\r\nexact=" + exact + "\r\nlong=  " + longer + "  \r\n");
  EXPECT_EQ(doc.ReadString("S", "exact", ""), exact);
  EXPECT_EQ(doc.ReadString("S", "long", ""), std::string(2047, 'w'));
  EXPECT_EQ(IniDocument::kMaxValueLength, 2047u);
}

TEST(IniDocumentRead, ValueRunsFromTheFirstEqualsSign) {
  const IniDocument doc = IniDocument::Parse("[S]\r\na = b=c \r\n=orphan\r\n");
  EXPECT_EQ(doc.ReadString("S", "a", ""), "b=c");
  EXPECT_EQ(doc.ReadString("S", "a = b", "d"), "d");
}

TEST(IniDocumentRead, FirstMatchWins) {
  const IniDocument doc = IniDocument::Parse(
      "[Filter]\r\n"
      "ExeOnly=1\r\n"
      "exeonly=0\r\n"
      "[filter]\r\n"
      "ExeOnly=0\r\n"
      "ExcludeSystem=1\r\n");
  EXPECT_EQ(doc.ReadString("Filter", "ExeOnly", ""), "1");
  // The first [Filter] is the section; a key only a later duplicate holds is not found.
  EXPECT_EQ(doc.ReadString("Filter", "ExcludeSystem", "d"), "d");
}

TEST(IniDocumentRead, CommentsBlankAndOtherLinesAreNotKeys) {
  const IniDocument doc = IniDocument::Parse(
      "ExeOnly=1\r\n"  // before any section: in none
      "[Filter]\r\n"
      ";ExeOnly=1\r\n"
      "  ; ExcludeSystem=1\r\n"
      "#ExcludeDirectories=1\r\n"
      "\r\n"
      "just some words\r\n"
      "[Filter\r\n"  // no ']': not a section line
      "Other=2\r\n");
  EXPECT_EQ(doc.ReadString("Filter", "ExeOnly", "d"), "d");
  EXPECT_EQ(doc.ReadString("Filter", ";ExeOnly", "d"), "d");
  EXPECT_EQ(doc.ReadString("Filter", "ExcludeSystem", "d"), "d");
  EXPECT_EQ(doc.ReadString("Filter", "ExcludeDirectories", "d"), "d");
  EXPECT_EQ(doc.ReadString("Filter", "just some words", "d"), "d");
  EXPECT_EQ(doc.ReadString("Filter", "Other", "d"), "2");  // still in [Filter]
  EXPECT_EQ(doc.ReadString("", "ExeOnly", "d"), "d");
}

TEST(IniDocumentRead, SectionLineEndsAtItsLastBracket) {
  const IniDocument doc =
      IniDocument::Parse("[Filter] ; the filter boxes\r\nA=1\r\n[a]b]\r\nB=2\r\n");
  EXPECT_EQ(doc.ReadString("Filter", "A", ""), "1");
  EXPECT_EQ(doc.ReadString("a]b", "B", ""), "2");
}

TEST(IniDocumentRead, BoolAndIntegerFollowThePlatformsReads) {
  const IniDocument doc = IniDocument::Parse(
      "[S]\r\none=1\r\nzero=0\r\nword=yes\r\nhex=0x1F\r\nneg=-$10\r\nempty=\r\n");
  EXPECT_TRUE(doc.ReadBool("S", "one", false));
  EXPECT_FALSE(doc.ReadBool("S", "zero", true));
  EXPECT_FALSE(doc.ReadBool("S", "word", false));
  EXPECT_FALSE(doc.ReadBool("S", "empty", false));
  EXPECT_FALSE(doc.ReadBool("S", "missing", false));
  // A value that does not convert, or a missing key, gives the default.
  EXPECT_TRUE(doc.ReadBool("S", "word", true));
  EXPECT_TRUE(doc.ReadBool("S", "missing", true));
  EXPECT_EQ(doc.ReadInteger("S", "hex", 7), 31);
  EXPECT_EQ(doc.ReadInteger("S", "neg", 7), -16);
  EXPECT_EQ(doc.ReadInteger("S", "word", 7), 7);
  EXPECT_EQ(doc.ReadInteger("S", "empty", 7), 7);
}

// ---------------------------------------------------------------- writing

TEST(IniDocumentWrite, FreshFileIsExactlyTheSectionAndThreeKeys) {
  IniDocument doc;
  WriteFilter(doc, false, false, false);
  EXPECT_EQ(doc.Serialize(),
            "[Filter]\r\nExcludeSystem=0\r\nExcludeDirectories=0\r\nExeOnly=0\r\n");

  IniDocument ticked = IniDocument::Parse("");
  WriteFilter(ticked, false, false, true);
  EXPECT_EQ(ticked.Serialize(),
            "[Filter]\r\nExcludeSystem=0\r\nExcludeDirectories=0\r\nExeOnly=1\r\n");
}

TEST(IniDocumentWrite, WrittenFileReadsBack) {
  IniDocument doc;
  WriteFilter(doc, true, false, true);
  const IniDocument again = IniDocument::Parse(doc.Serialize());
  EXPECT_TRUE(again.ReadBool("Filter", "ExcludeSystem", false));
  EXPECT_FALSE(again.ReadBool("Filter", "ExcludeDirectories", false));
  EXPECT_TRUE(again.ReadBool("Filter", "ExeOnly", false));
}

TEST(IniDocumentWrite, WritingTheSameValuesAgainChangesNoByte) {
  IniDocument doc;
  WriteFilter(doc, true, false, true);
  const std::string first = doc.Serialize();
  WriteFilter(doc, true, false, true);
  EXPECT_EQ(doc.Serialize(), first);
}

TEST(IniDocumentWrite, KeyReplacedWhereItStandsKeepingItsSpelling) {
  IniDocument doc = IniDocument::Parse(
      "; settings\n"
      "[filter]\n"
      "  exeONLY   =  0  \n"
      "ExcludeSystem=0\n"
      "[Other]\n"
      "ExeOnly=0\n");
  doc.WriteBool("Filter", "ExeOnly", true);
  EXPECT_EQ(doc.Serialize(),
            "; settings\n"
            "[filter]\n"
            "exeONLY=1\r\n"
            "ExcludeSystem=0\n"
            "[Other]\n"
            "ExeOnly=0\n");
}

TEST(IniDocumentWrite, EqualValueLeavesTheLineUntouched) {
  const std::string_view bytes = "[FILTER]\n  ExeOnly   =   1   \nExcludeSystem = 0";
  IniDocument doc = IniDocument::Parse(bytes);
  doc.WriteBool("Filter", "ExeOnly", true);
  doc.WriteBool("Filter", "ExcludeSystem", false);
  EXPECT_EQ(doc.Serialize(), bytes);
  // A value that reads the same but is spelt differently is still rewritten.
  doc.WriteString("Filter", "ExeOnly", "01");
  EXPECT_EQ(doc.Serialize(), "[FILTER]\nExeOnly=01\r\nExcludeSystem = 0");
}

TEST(IniDocumentWrite, ReplacingTheLastLineGivesItCrLf) {
  IniDocument doc = IniDocument::Parse("[Filter]\nExeOnly=0");
  doc.WriteBool("Filter", "ExeOnly", true);
  EXPECT_EQ(doc.Serialize(), "[Filter]\nExeOnly=1\r\n");
}

TEST(IniDocumentWrite, OnlyTheFirstOfDuplicateKeysIsReplaced) {
  IniDocument doc = IniDocument::Parse("[Filter]\r\nExeOnly=0\r\nEXEONLY=0\r\n");
  doc.WriteBool("Filter", "ExeOnly", true);
  EXPECT_EQ(doc.Serialize(), "[Filter]\r\nExeOnly=1\r\nEXEONLY=0\r\n");
}

TEST(IniDocumentWrite, MissingKeyAddedAfterTheSectionsLastKey) {
  IniDocument doc = IniDocument::Parse(
      "[Filter]\n"
      "ExcludeSystem=1\n"
      "; about the next one\n"
      "Color = blue\n"
      "\n"
      "; [Other] holds the rest\n"
      "\n"
      "[Other]\n"
      "Key=Value\n");
  doc.WriteBool("Filter", "ExeOnly", true);
  EXPECT_EQ(doc.Serialize(),
            "[Filter]\n"
            "ExcludeSystem=1\n"
            "; about the next one\n"
            "Color = blue\n"
            "ExeOnly=1\r\n"
            "\n"
            "; [Other] holds the rest\n"
            "\n"
            "[Other]\n"
            "Key=Value\n");
}

TEST(IniDocumentWrite, MissingKeysKeepTheirWritingOrder) {
  IniDocument doc = IniDocument::Parse("[Filter]\r\nExcludeDirectories=1\r\n\r\n[Z]\r\n");
  WriteFilter(doc, false, true, false);
  EXPECT_EQ(doc.Serialize(),
            "[Filter]\r\nExcludeDirectories=1\r\nExcludeSystem=0\r\nExeOnly=0\r\n\r\n[Z]\r\n");
}

TEST(IniDocumentWrite, SectionWithoutKeysGetsTheKeyRightAfterItsLine) {
  IniDocument doc = IniDocument::Parse(
      "[Filter]\n"
      "\n"
      "; nothing here yet\n"
      "[Other]\n"
      "A=1\n");
  doc.WriteBool("Filter", "ExeOnly", false);
  EXPECT_EQ(doc.Serialize(),
            "[Filter]\n"
            "ExeOnly=0\r\n"
            "\n"
            "; nothing here yet\n"
            "[Other]\n"
            "A=1\n");
}

TEST(IniDocumentWrite, KeyAddedToTheLastSectionOfAFileWithoutFinalLineEnd) {
  IniDocument doc = IniDocument::Parse("[Other]\nA=1\n[Filter]\nExcludeSystem=1");
  doc.WriteBool("Filter", "ExeOnly", true);
  EXPECT_EQ(doc.Serialize(), "[Other]\nA=1\n[Filter]\nExcludeSystem=1\r\nExeOnly=1\r\n");

  IniDocument headerOnly = IniDocument::Parse("[Filter]");
  headerOnly.WriteBool("Filter", "ExeOnly", true);
  EXPECT_EQ(headerOnly.Serialize(), "[Filter]\r\nExeOnly=1\r\n");
}

TEST(IniDocumentWrite, KeyGoesIntoTheFirstOfDuplicateSections) {
  IniDocument doc = IniDocument::Parse("[Filter]\r\nA=1\r\n[FILTER]\r\nExeOnly=1\r\n");
  doc.WriteBool("Filter", "ExeOnly", false);
  EXPECT_EQ(doc.Serialize(), "[Filter]\r\nA=1\r\nExeOnly=0\r\n[FILTER]\r\nExeOnly=1\r\n");
}

TEST(IniDocumentWrite, MissingSectionAppendedAtTheEnd) {
  IniDocument doc = IniDocument::Parse("; my file\n[Other]\nExeOnly=1\n\n");
  WriteFilter(doc, false, true, false);
  EXPECT_EQ(doc.Serialize(),
            "; my file\n[Other]\nExeOnly=1\n\n"
            "[Filter]\r\nExcludeSystem=0\r\nExcludeDirectories=1\r\nExeOnly=0\r\n");
}

TEST(IniDocumentWrite, MissingSectionAfterALastLineWithoutLineEnd) {
  IniDocument doc = IniDocument::Parse("[Other]\rA=1");
  doc.WriteBool("Filter", "ExeOnly", true);
  EXPECT_EQ(doc.Serialize(), "[Other]\rA=1\r\n[Filter]\r\nExeOnly=1\r\n");
}

TEST(IniDocumentWrite, KeysBeforeAnySectionDoNotCount) {
  IniDocument doc = IniDocument::Parse("ExeOnly=1\r\n;[Filter]\r\n");
  doc.WriteBool("Filter", "ExeOnly", false);
  EXPECT_EQ(doc.Serialize(), "ExeOnly=1\r\n;[Filter]\r\n[Filter]\r\nExeOnly=0\r\n");
}

TEST(IniDocumentWrite, NamesGivenToTheWriterAreTrimmed) {
  IniDocument doc;
  doc.WriteString(" Filter ", " ExeOnly\t", "1");
  EXPECT_EQ(doc.Serialize(), "[Filter]\r\nExeOnly=1\r\n");
}

TEST(IniDocumentWrite, WholeFileWithOtherSectionsCommentsOddSpacingAndMixedCase) {
  const std::string_view before =
      "\xEF\xBB\xBF; Tarnwick settings \xA9 caf\xE9\n"
      "[General]\n"
      "Path = C:\\Program Files\\Tarnwick   \n"
      "ExeOnly=1\n"
      "\n"
      "   [ fIlTeR ]   ; the three boxes\r\n"
      "\t excludesystem\t=   1 \r\n"
      "# excludeDirectories=1\r\n"
      "some stray line\r"
      "\r\n"
      "[Zeta]\n"
      "k=v";
  IniDocument doc = IniDocument::Parse(before);
  EXPECT_TRUE(doc.ReadBool("Filter", "ExcludeSystem", false));
  EXPECT_FALSE(doc.ReadBool("Filter", "ExcludeDirectories", false));
  EXPECT_FALSE(doc.ReadBool("Filter", "ExeOnly", false));  // only [General] has one

  WriteFilter(doc, false, true, true);
  EXPECT_EQ(doc.Serialize(),
            "\xEF\xBB\xBF; Tarnwick settings \xA9 caf\xE9\n"
            "[General]\n"
            "Path = C:\\Program Files\\Tarnwick   \n"
            "ExeOnly=1\n"
            "\n"
            "   [ fIlTeR ]   ; the three boxes\r\n"
            "excludesystem=0\r\n"
            "ExcludeDirectories=1\r\n"
            "ExeOnly=1\r\n"
            "# excludeDirectories=1\r\n"
            "some stray line\r"
            "\r\n"
            "[Zeta]\n"
            "k=v");

  const IniDocument again = IniDocument::Parse(doc.Serialize());
  EXPECT_FALSE(again.ReadBool("Filter", "ExcludeSystem", true));
  EXPECT_TRUE(again.ReadBool("Filter", "ExcludeDirectories", false));
  EXPECT_TRUE(again.ReadBool("Filter", "ExeOnly", false));
  EXPECT_EQ(again.ReadString("General", "Path", ""), "C:\\Program Files\\Tarnwick");
  EXPECT_EQ(again.ReadString("zeta", "K", ""), "v");
}

}  // namespace
}  // namespace tarnwick
