// SPDX-License-Identifier: GPL-3.0-or-later
// The version-resource reader: which strings it finds in real-shaped PE files,
// and that damaged files give fewer strings or none, never a fault.
#include "core/pe_version.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "pe_builder.h"

namespace tarnwick {
namespace {

using pebuild::Blob;
using pebuild::PeImage;
using pebuild::PeKind;
using pebuild::StringTableLayout;
using pebuild::Translation;
using pebuild::VersionInfoLayout;
using Strings = std::map<std::string, std::string>;

constexpr std::uint16_t kEnglish = 0x0409;
constexpr std::uint16_t kGerman = 0x0407;
constexpr std::uint16_t kUnicode = 1200;  // code page of "04B0" tables

std::optional<Strings> Plain(const std::optional<VersionStrings>& strings) {
  if (!strings) return std::nullopt;
  return Strings(strings->values.begin(), strings->values.end());
}

// The keys and values the program's own file carries.
StringTableLayout ProgramTable() {
  return {u"040904B0",
          {{u"CompanyName", u"The Tarnwick developers"},
           {u"FileDescription", u"Tarnwick"},
           {u"FileVersion", u"1.0.0.14"},
           {u"InternalName", u"Tarnwick"},
           {u"LegalCopyright", u"Copyright (C) 2026 The Tarnwick developers"},
           {u"OriginalFilename", u"tarnwick.exe"},
           {u"ProductName", u"Tarnwick"},
           {u"ProductVersion", u"1.0.0.14"},
           {u"Website", u"https://tarnwick.example.org"},
           {u"Comments", u""},
           {u"LegalTrademarks", u""}}};
}

const Strings kProgramStrings = {{"CompanyName", "The Tarnwick developers"},
                                 {"FileDescription", "Tarnwick"},
                                 {"FileVersion", "1.0.0.14"},
                                 {"InternalName", "Tarnwick"},
                                 {"LegalCopyright", "Copyright (C) 2026 The Tarnwick developers"},
                                 {"OriginalFilename", "tarnwick.exe"},
                                 {"ProductName", "Tarnwick"},
                                 {"ProductVersion", "1.0.0.14"},
                                 {"Website", "https://tarnwick.example.org"},
                                 {"Comments", ""},
                                 {"LegalTrademarks", ""}};

VersionInfoLayout ProgramInfo() {
  VersionInfoLayout layout;
  layout.tables = {ProgramTable()};
  layout.translations = {Translation(kEnglish, kUnicode)};
  return layout;
}

// A table with one string, to tell tables apart by its ProductName.
StringTableLayout NamedTable(std::u16string key, std::u16string product) {
  return {std::move(key), {{u"ProductName", std::move(product)}}};
}

std::span<const std::uint8_t> Span(const Blob& bytes) { return bytes; }

// ---- reading whole images -------------------------------------------------

class PeVersionKindTest : public ::testing::TestWithParam<PeKind> {};

TEST_P(PeVersionKindTest, ReadsEveryStringOfTheTranslatedTable) {
  const PeImage image =
      pebuild::BuildPeWithVersion(GetParam(), pebuild::BuildVersionInfo(ProgramInfo()));
  EXPECT_EQ(Plain(ReadVersionStrings(Span(image.bytes))), kProgramStrings);
}

TEST_P(PeVersionKindTest, MissingKeyReadsEmptyWhileTheOthersStay) {
  VersionInfoLayout layout = ProgramInfo();
  auto& strings = layout.tables[0].strings;
  std::erase_if(strings, [](const auto& entry) { return entry.first == u"LegalCopyright"; });
  const auto read = ReadVersionStrings(
      Span(pebuild::BuildPeWithVersion(GetParam(), pebuild::BuildVersionInfo(layout)).bytes));

  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(VersionString(read, "LegalCopyright"), "");
  EXPECT_EQ(VersionString(read, "ProductName"), "Tarnwick");
  EXPECT_EQ(VersionString(read, "FileVersion"), "1.0.0.14");
}

TEST_P(PeVersionKindTest, FileWithoutVersionResourceHasNoStrings) {
  pebuild::PeLayout withoutResources{GetParam(), {}};
  pebuild::PeLayout otherResources{GetParam(),
                                   {{std::uint16_t{3}, 1, kEnglish, Blob(40, 0x11)},
                                    {std::uint16_t{24}, 1, kEnglish, Blob{'<', 'x', '/', '>'}}}};
  // A version block filed under a type name instead of the id 16 is not the version resource.
  pebuild::PeLayout namedType{
      GetParam(),
      {{std::u16string(u"VERSION"), 1, kEnglish, pebuild::BuildVersionInfo(ProgramInfo())}}};

  EXPECT_EQ(ReadVersionStrings(Span(pebuild::BuildPe(withoutResources).bytes)), std::nullopt);
  EXPECT_EQ(ReadVersionStrings(Span(pebuild::BuildPe(otherResources).bytes)), std::nullopt);
  EXPECT_EQ(ReadVersionStrings(Span(pebuild::BuildPe(namedType).bytes)), std::nullopt);
}

TEST_P(PeVersionKindTest, FirstLanguageOfTheVersionResourceIsRead) {
  VersionInfoLayout german;
  german.tables = {NamedTable(u"040704B0", u"Deutsch")};
  german.translations = {Translation(kGerman, kUnicode)};
  VersionInfoLayout english;
  english.tables = {NamedTable(u"040904B0", u"English")};
  english.translations = {Translation(kEnglish, kUnicode)};
  const pebuild::PeLayout layout{
      GetParam(),
      {{std::uint16_t{16}, 1, kGerman, pebuild::BuildVersionInfo(german)},
       {std::uint16_t{16}, 1, kEnglish, pebuild::BuildVersionInfo(english)}}};

  EXPECT_EQ(VersionString(ReadVersionStrings(Span(pebuild::BuildPe(layout).bytes)), "ProductName"),
            "Deutsch");
}

INSTANTIATE_TEST_SUITE_P(PeVersion, PeVersionKindTest,
                         ::testing::Values(PeKind::Pe32, PeKind::Pe32Plus), [](const auto& named) {
                           return named.param == PeKind::Pe32 ? "Pe32" : "Pe32Plus";
                         });

TEST(PeVersionTest, BytesThatAreNotAPeImageHaveNoStrings) {
  const std::string text = "ProductName=Tarnwick\r\nFileVersion=1.0.0.14\r\n";
  const Blob textBytes(text.begin(), text.end());
  Blob dosOnly(0x80, 0);  // an MZ executable without a PE header
  dosOnly[0] = 'M';
  dosOnly[1] = 'Z';
  const Blob versionBlockAlone = pebuild::BuildVersionInfo(ProgramInfo());

  EXPECT_EQ(ReadVersionStrings({}), std::nullopt);
  EXPECT_EQ(ReadVersionStrings(Span(textBytes)), std::nullopt);
  EXPECT_EQ(ReadVersionStrings(Span(Blob{'M', 'Z'})), std::nullopt);
  EXPECT_EQ(ReadVersionStrings(Span(dosOnly)), std::nullopt);
  EXPECT_EQ(ReadVersionStrings(Span(versionBlockAlone)), std::nullopt);
}

// ---- which table -------------------------------------------------------------

struct SelectionCase {
  const char* name;
  VersionInfoLayout layout;
  std::string product;  // ProductName of the table that must be chosen; "" for none
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class PeVersionSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(PeVersionSelectionTest, PicksTheTableOfTheFirstTranslation) {
  const auto read = ParseVersionInfo(Span(pebuild::BuildVersionInfo(GetParam().layout)));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(VersionString(read, "ProductName"), GetParam().product);
}

VersionInfoLayout TwoTables(std::vector<std::uint32_t> translations, bool withVarFileInfo = true) {
  VersionInfoLayout layout;
  layout.tables = {NamedTable(u"040904B0", u"English"), NamedTable(u"040704B0", u"Deutsch")};
  layout.translations = std::move(translations);
  layout.withVarFileInfo = withVarFileInfo;
  return layout;
}

INSTANTIATE_TEST_SUITE_P(
    PeVersion, PeVersionSelectionTest,
    ::testing::Values(
        SelectionCase{"FirstPairNamesTheSecondTable",
                      TwoTables({Translation(kGerman, kUnicode), Translation(kEnglish, kUnicode)}),
                      "Deutsch"},
        SelectionCase{"FirstPairWinsOverTheSecond",
                      TwoTables({Translation(kEnglish, kUnicode), Translation(kGerman, kUnicode)}),
                      "English"},
        SelectionCase{"NoVarFileInfoTakesTheFirstTable", TwoTables({}, false), "English"},
        SelectionCase{"EmptyTranslationTakesTheFirstTable", TwoTables({}), "English"},
        SelectionCase{"CodePageMustMatchToo", TwoTables({Translation(kGerman, 1252)}), ""},
        SelectionCase{"PairWithoutATableGivesNoStrings", TwoTables({Translation(0x040C, kUnicode)}),
                      ""},
        SelectionCase{"TableKeyInLowerCaseHexMatches",
                      VersionInfoLayout{{NamedTable(u"040904b0", u"English"),
                                         NamedTable(u"040704b0", u"Deutsch")},
                                        true,
                                        {Translation(kGerman, kUnicode)}},
                      "Deutsch"}),
    [](const auto& named) { return std::string(named.param.name); });

// ---- keys and text ---------------------------------------------------------

TEST(PeVersionTest, KeysMatchIgnoringAsciiCaseAndTheFirstOfARepeatedKeyCounts) {
  VersionInfoLayout layout;
  layout.tables = {
      {u"040904B0",
       {{u"ProductName", u"first"}, {u"PRODUCTNAME", u"second"}, {u"Größe", u"groß"}}}};
  layout.translations = {Translation(kEnglish, kUnicode)};
  const auto read = ParseVersionInfo(Span(pebuild::BuildVersionInfo(layout)));

  EXPECT_EQ(VersionString(read, "productname"), "first");
  EXPECT_EQ(VersionString(read, "ProductName"), "first");
  EXPECT_EQ(VersionString(read, "ProductNam"), "");
  EXPECT_EQ(VersionString(read, "ProductName "), "");
  // Only ASCII letters fold: "ö" and "Ö" stay different keys.
  EXPECT_EQ(VersionString(read, "größe"), "groß");
  EXPECT_EQ(VersionString(read, "GRÖSSE"), "");
  EXPECT_EQ(VersionString(read, "GRößE"), "groß");
  EXPECT_EQ(VersionString(std::nullopt, "ProductName"), "");
}

struct TextCase {
  const char* name;
  std::u16string utf16;
  std::string utf8;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PeVersionTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PeVersionTextTest, ValueIsConvertedToUtf8) {
  VersionInfoLayout layout;
  layout.tables = {
      {u"040904B0", {{u"LegalCopyright", GetParam().utf16}, {u"FileVersion", u"1.0"}}}};
  layout.translations = {Translation(kEnglish, kUnicode)};
  const auto read = ParseVersionInfo(Span(pebuild::BuildVersionInfo(layout)));

  EXPECT_EQ(VersionString(read, "LegalCopyright"), GetParam().utf8);
  EXPECT_EQ(VersionString(read, "FileVersion"), "1.0");  // the next string is still found
}

INSTANTIATE_TEST_SUITE_P(
    PeVersion, PeVersionTextTest,
    ::testing::Values(
        TextCase{"Ascii", u"(C) 2026", "(C) 2026"},
        TextCase{"TwoByteForms", u"\u00A9 M\u00FCller", "\xC2\xA9 M\xC3\xBCller"},
        TextCase{"ThreeByteForms", u"\u20AC\u65E5", "\xE2\x82\xAC\xE6\x97\xA5"},
        TextCase{"SurrogatePair", u"\U0001D11E!", "\xF0\x9D\x84\x9E!"},
        TextCase{"LoneHighSurrogate", std::u16string{0xD834, u'A'},
                 "\xEF\xBF\xBD"
                 "A"},
        TextCase{"LoneLowSurrogate", std::u16string{u'A', 0xDD1E}, "A\xEF\xBF\xBD"},
        TextCase{"SwappedPair", std::u16string{0xDD1E, 0xD834}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        TextCase{"HighSurrogateAtTheEnd", std::u16string{u'x', 0xD800}, "x\xEF\xBF\xBD"},
        TextCase{"EmbeddedNulEndsTheValue", std::u16string{u'a', 0, u'b'}, "a"}),
    [](const auto& named) { return std::string(named.param.name); });

// ---- damaged version blocks ------------------------------------------------

struct BlockDamage {
  const char* name;
  std::function<void(Blob&)> damage;
  std::optional<Strings> expected;
};

// ProductName, LegalCopyright, FileVersion, in this order.
Blob ThreeStringBlock() {
  VersionInfoLayout layout;
  layout.tables = {{u"040904B0",
                    {{u"ProductName", u"Tarnwick"},
                     {u"LegalCopyright", u"(C)"},
                     {u"FileVersion", u"1.0.0.14"}}}};
  layout.translations = {Translation(kEnglish, kUnicode)};
  return pebuild::BuildVersionInfo(layout);
}

std::size_t Node(const Blob& block, const std::u16string& key) {
  const std::size_t at = pebuild::FindNode(block, key);
  if (at >= block.size()) throw std::logic_error("no such node");
  return at;
}

void SetLength(Blob& block, const std::u16string& key, std::size_t length) {
  pebuild::Put16(block, Node(block, key), static_cast<std::uint16_t>(length));
}

void AddToLength(Blob& block, const std::u16string& key, int delta) {
  const std::size_t at = Node(block, key);
  pebuild::Put16(block, at, static_cast<std::uint16_t>(pebuild::Get16(block, at) + delta));
}

const Strings kThreeStrings = {
    {"ProductName", "Tarnwick"}, {"LegalCopyright", "(C)"}, {"FileVersion", "1.0.0.14"}};

void PrintTo(const BlockDamage& c, std::ostream* os) { *os << c.name; }

class PeVersionBlockDamageTest : public ::testing::TestWithParam<BlockDamage> {};

TEST_P(PeVersionBlockDamageTest, KeepsWhatIsStillReadable) {
  Blob block = ThreeStringBlock();
  GetParam().damage(block);
  EXPECT_EQ(Plain(ParseVersionInfo(Span(block))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PeVersion, PeVersionBlockDamageTest,
    ::testing::Values(
        BlockDamage{"Intact", [](Blob&) {}, kThreeStrings},
        BlockDamage{"EmptyBlock", [](Blob& b) { b.clear(); }, std::nullopt},
        BlockDamage{"RootShorterThanAHeader", [](Blob& b) { pebuild::Put16(b, 0, 5); },
                    std::nullopt},
        BlockDamage{"RootKeyWithoutNul", [](Blob& b) { pebuild::Put16(b, 0, 12); }, std::nullopt},
        BlockDamage{"RootEndsBeforeItsChildren",
                    [](Blob& b) {
                      pebuild::Put16(b, 0, static_cast<std::uint16_t>(Node(b, u"StringFileInfo")));
                    },
                    Strings{}},
        BlockDamage{"StringFileInfoMisspelt",
                    [](Blob& b) { b[Node(b, u"StringFileInfo") + 6] = 'X'; }, Strings{}},
        // U+0153 has the low byte of 'S': a key is compared unit by unit, not byte by byte.
        BlockDamage{"StringFileInfoWithANonAsciiUnit",
                    [](Blob& b) { b[Node(b, u"StringFileInfo") + 7] = 0x01; }, Strings{}},
        BlockDamage{"RootValueLengthNotAMultipleOfFour",
                    [](Blob& b) {
                      pebuild::Put16(b, 2, 50);
                    },  // children still start at the next 4-byte boundary
                    kThreeStrings},
        BlockDamage{"ZeroLengthStringStopsTheTable",
                    [](Blob& b) { SetLength(b, u"LegalCopyright", 0); },
                    Strings{{"ProductName", "Tarnwick"}}},
        BlockDamage{"StringLongerThanItsTableIsCut",
                    [](Blob& b) { SetLength(b, u"FileVersion", 0xFFFF); }, kThreeStrings},
        BlockDamage{"ValueLengthBeyondTheNodeIsIgnored",
                    [](Blob& b) { pebuild::Put16(b, Node(b, u"ProductName") + 2, 0xFFFF); },
                    kThreeStrings},
        BlockDamage{"ValueLengthZeroStillReadsTheText",
                    [](Blob& b) { pebuild::Put16(b, Node(b, u"ProductName") + 2, 0); },
                    kThreeStrings},
        BlockDamage{"OddLengthStillFindsTheNextString",
                    [](Blob& b) { AddToLength(b, u"ProductName", -1); }, kThreeStrings},
        BlockDamage{"ValueCutBeforeItsNulEndsAtTheNode",
                    [](Blob& b) { AddToLength(b, u"ProductName", -4); },
                    // The next node is looked for at the wrong place and reads as length 0.
                    Strings{{"ProductName", "Tarnwic"}}},
        BlockDamage{"KeyCutBeforeItsNulStopsTheTable",
                    [](Blob& b) { SetLength(b, u"LegalCopyright", 10); },
                    Strings{{"ProductName", "Tarnwick"}}},
        BlockDamage{"TableEndingEarlyDropsTheRest",
                    [](Blob& b) {
                      SetLength(b, u"040904B0", Node(b, u"LegalCopyright") - Node(b, u"040904B0"));
                    },
                    Strings{{"ProductName", "Tarnwick"}}},
        BlockDamage{"TranslationShorterThanAPairFallsBackToTheFirstTable",
                    [](Blob& b) {
                      pebuild::Put16(b, Node(b, u"Translation") + 2, 2);
                      b[Node(b, u"040904B0") + 6] =
                          '1';  // the only table no longer matches any pair
                    },
                    kThreeStrings},
        BlockDamage{
            "BlockCutInsideTheLastValue",
            [](Blob& b) { b.resize(Node(b, u"FileVersion") + 32 + 6); },
            Strings{
                {"ProductName", "Tarnwick"}, {"LegalCopyright", "(C)"}, {"FileVersion", "1.0"}}}),
    [](const auto& named) { return std::string(named.param.name); });

// ---- damaged images --------------------------------------------------------

struct ImageDamage {
  const char* name;
  std::function<void(PeImage&)> damage;
  std::optional<Strings> expected;
};

std::size_t SectionHeader(const PeImage& image, std::size_t index) {
  return image.sectionTable + 40 * index;
}
constexpr std::size_t kResourceSectionIndex = 1;
constexpr std::size_t kVersion = pebuild::kVersionResource;

void PrintTo(const ImageDamage& c, std::ostream* os) { *os << c.name; }

class PeVersionImageDamageTest : public ::testing::TestWithParam<std::tuple<PeKind, ImageDamage>> {
};

TEST_P(PeVersionImageDamageTest, RejectsOrReadsSafely) {
  const auto& [kind, damage] = GetParam();
  PeImage image = pebuild::BuildPeWithVersion(kind, ThreeStringBlock());
  damage.damage(image);
  EXPECT_EQ(Plain(ReadVersionStrings(Span(image.bytes))), damage.expected);
}

INSTANTIATE_TEST_SUITE_P(PeVersion, PeVersionImageDamageTest,
                         ::testing::Combine(::testing::Values(PeKind::Pe32, PeKind::Pe32Plus),
                                            ::testing::Values(ImageDamage{"Intact", [](PeImage&) {},
                                                                          kThreeStrings},
                                                              ImageDamage{"NoMz",
                                                                          [](PeImage& i) {
                                                                            i.bytes[1] = 'X';
                                                                          },
                                                                          std::nullopt},
                                                              ImageDamage{
                                                                  "PeOffsetPastTheEnd",
                                                                  [](PeImage& i) {
                                                                    pebuild::Put32(
                                                                        i.bytes, 0x3C,
                                                                        static_cast<std::uint32_t>(
                                                                            i.bytes.size() - 2));
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "PeOffsetNearFourGigabytes",
                                                                  [](PeImage& i) {
                                                                    pebuild::Put32(i.bytes, 0x3C,
                                                                                   0xFFFFFFFE);
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{"PeSignatureWrong",
                                                                          [](PeImage& i) {
                                                                            i.bytes[i.peHeader +
                                                                                    2] = 1;
                                                                          },
                                                                          std::nullopt},
                                                              ImageDamage{"RomImageMagic",
                                                                          [](PeImage& i) {
                                                                            pebuild::Put16(
                                                                                i.bytes,
                                                                                i.optionalHeader,
                                                                                0x107);
                                                                          },
                                                                          std::nullopt},
                                                              ImageDamage{
                                                                  "OnlyTwoDataDirectories",
                                                                  [](PeImage& i) {
                                                                    const bool plus =
                                                                        pebuild::Get16(
                                                                            i.bytes,
                                                                            i.optionalHeader) ==
                                                                        0x20B;
                                                                    pebuild::Put32(
                                                                        i.bytes,
                                                                        i.optionalHeader +
                                                                            (plus ? 108 : 92),
                                                                        2);
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "OptionalHeaderTooShortForTheReso"
                                                                  "urceEntry",
                                                                  [](PeImage& i) {
                                                                    const bool plus =
                                                                        pebuild::Get16(
                                                                            i.bytes,
                                                                            i.optionalHeader) ==
                                                                        0x20B;
                                                                    pebuild::Put16(
                                                                        i.bytes, i.peHeader + 20,
                                                                        plus ? 128 : 112);
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "ResourceEntryHalfOutsideTheOptio"
                                                                  "nalHeader",
                                                                  [](PeImage& i) {
                                                                    // The declared header ends
                                                                    // inside the entry; the section
                                                                    // table follows it there.
                                                                    const bool plus =
                                                                        pebuild::Get16(
                                                                            i.bytes,
                                                                            i.optionalHeader) ==
                                                                        0x20B;
                                                                    const std::size_t declared =
                                                                        plus ? 132 : 116;
                                                                    std::copy_n(
                                                                        i.bytes.begin() +
                                                                            static_cast<
                                                                                std::ptrdiff_t>(
                                                                                i.sectionTable),
                                                                        2 * 40,
                                                                        i.bytes.begin() +
                                                                            static_cast<
                                                                                std::ptrdiff_t>(
                                                                                i.optionalHeader +
                                                                                declared));
                                                                    pebuild::Put16(
                                                                        i.bytes, i.peHeader + 20,
                                                                        static_cast<std::uint16_t>(
                                                                            declared));
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "ResourceRvaZero",
                                                                  [](PeImage& i) {
                                                                    const bool plus =
                                                                        pebuild::Get16(
                                                                            i.bytes,
                                                                            i.optionalHeader) ==
                                                                        0x20B;
                                                                    pebuild::Put32(
                                                                        i.bytes,
                                                                        i.optionalHeader +
                                                                            (plus ? 128 : 112),
                                                                        0);
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "ResourceRvaInNoSection",
                                                                  [](PeImage& i) {
                                                                    const bool plus =
                                                                        pebuild::Get16(
                                                                            i.bytes,
                                                                            i.optionalHeader) ==
                                                                        0x20B;
                                                                    pebuild::Put32(
                                                                        i.bytes,
                                                                        i.optionalHeader +
                                                                            (plus ? 128 : 112),
                                                                        0x9000);
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{"NoSections",
                                                                          [](PeImage& i) {
                                                                            pebuild::Put16(
                                                                                i.bytes,
                                                                                i.peHeader + 6, 0);
                                                                          },
                                                                          std::nullopt},
                                                              ImageDamage{
                                                                  "SectionCountBeyondTheFile",
                                                                  [](PeImage& i) {
                                                                    pebuild::Put16(i.bytes,
                                                                                   i.peHeader + 6,
                                                                                   0xFFFF);
                                                                  },
                                                                  kThreeStrings},
                                                              ImageDamage{
                                                                  "ResourceRawDataPastTheEnd",
                                                                  [](PeImage& i) {
                                                                    pebuild::Put32(
                                                                        i.bytes,
                                                                        SectionHeader(
                                                                            i,
                                                                            kResourceSectionIndex) +
                                                                            20,
                                                                        static_cast<std::uint32_t>(
                                                                            i.bytes.size()));
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "ResourceVirtualSizeZeroMeansTheR"
                                                                  "awSize",
                                                                  [](PeImage& i) {
                                                                    pebuild::Put32(
                                                                        i.bytes,
                                                                        SectionHeader(
                                                                            i,
                                                                            kResourceSectionIndex) +
                                                                            8,
                                                                        0);
                                                                  },
                                                                  kThreeStrings},
                                                              ImageDamage{
                                                                  "ResourceVirtualSizeCutsTheTree",
                                                                  [](PeImage& i) {
                                                                    pebuild::Put32(
                                                                        i.bytes,
                                                                        SectionHeader(
                                                                            i,
                                                                            kResourceSectionIndex) +
                                                                            8,
                                                                        0x20);
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "VersionTypeLeadsToDataNotADirect"
                                                                  "ory",
                                                                  [](PeImage& i) {
                                                                    i.bytes[i.typeEntry[kVersion] +
                                                                            7] &= 0x7F;
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "VersionTypeIdChanged",
                                                                  [](PeImage& i) {
                                                                    i.bytes[i.typeEntry[kVersion]] =
                                                                        17;
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "LanguageLeadsToADirectory",
                                                                  [](PeImage& i) {
                                                                    i.bytes
                                                                        [i.languageEntry[kVersion] +
                                                                         7] |= 0x80;
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "NoIdEntriesInTheTypeDirectory",
                                                                  [](PeImage& i) {
                                                                    pebuild::Put16(
                                                                        i.bytes,
                                                                        i.resourceSection + 14, 0);
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{
                                                                  "DataRvaInNoSection",
                                                                  [](PeImage& i) {
                                                                    pebuild::Put32(
                                                                        i.bytes,
                                                                        i.dataEntry[kVersion],
                                                                        0x7FFFFFF0);
                                                                  },
                                                                  std::nullopt},
                                                              ImageDamage{"DataSizeZero",
                                                                          [](PeImage& i) {
                                                                            pebuild::Put32(
                                                                                i.bytes,
                                                                                i.dataEntry
                                                                                        [kVersion] +
                                                                                    4,
                                                                                0);
                                                                          },
                                                                          std::nullopt},
                                                              ImageDamage{
                                                                  "DataSizeBeyondTheSectionIsCut",
                                                                  [](PeImage& i) {
                                                                    pebuild::Put32(
                                                                        i.bytes,
                                                                        i.dataEntry[kVersion] + 4,
                                                                        0xFFFFFFFF);
                                                                  },
                                                                  kThreeStrings},
                                                              ImageDamage{
                                                                  "DataSizeEndingInsideTheStrings",
                                                                  [](PeImage& i) {
                                                                    const Blob block =
                                                                        ThreeStringBlock();
                                                                    pebuild::Put32(
                                                                        i.bytes,
                                                                        i.dataEntry[kVersion] + 4,
                                                                        static_cast<
                                                                            std::uint32_t>(Node(
                                                                            block,
                                                                            u"LegalCopyright")));
                                                                  },
                                                                  Strings{{"ProductName",
                                                                           "Tarnwick"}}})),
                         [](const auto& named) {
                           return std::string(std::get<0>(named.param) == PeKind::Pe32
                                                  ? "Pe32_"
                                                  : "Pe32Plus_") +
                                  std::get<1>(named.param).name;
                         });

// ---- truncation and bit flips ---------------------------------------------

bool IsPrefix(const std::string& prefix, const std::string& whole) {
  return whole.compare(0, prefix.size(), prefix) == 0 && prefix.size() <= whole.size();
}

// Well-formed UTF-8: what every key and value must be, whatever the input.
bool IsUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) {
      codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      codePoint = lead & 0x07u;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    constexpr std::uint32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < kShortest[extra] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint < 0xE000)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

class PeVersionRobustnessTest : public ::testing::TestWithParam<PeKind> {};

TEST_P(PeVersionRobustnessTest, TruncatedImageGivesPrefixesOfTheStringsOrNothing) {
  const PeImage image =
      pebuild::BuildPeWithVersion(GetParam(), pebuild::BuildVersionInfo(ProgramInfo()));
  const std::size_t dataEnd =
      image.resourceData[kVersion] + pebuild::BuildVersionInfo(ProgramInfo()).size();

  for (std::size_t length = 0; length <= image.bytes.size(); ++length) {
    SCOPED_TRACE(length);
    const auto read = Plain(ReadVersionStrings(Span(image.bytes).first(length)));
    if (length < image.resourceSection) {
      EXPECT_EQ(read, std::nullopt);
    } else if (length >= dataEnd) {
      EXPECT_EQ(read, kProgramStrings);
    } else if (read) {
      for (const auto& [key, value] : *read) {
        ASSERT_TRUE(kProgramStrings.contains(key)) << key;
        EXPECT_PRED2(IsPrefix, value, kProgramStrings.at(key)) << key;
      }
    }
  }
}

TEST_P(PeVersionRobustnessTest, EveryBitFlipGivesWellFormedStrings) {
  const PeImage image =
      pebuild::BuildPeWithVersion(GetParam(), pebuild::BuildVersionInfo(ProgramInfo()));
  std::size_t stillRead = 0;
  for (std::size_t bit = 0; bit < image.bytes.size() * 8; ++bit) {
    Blob flipped = image.bytes;
    flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    const auto read = ReadVersionStrings(Span(flipped));
    if (!read) continue;
    ++stillRead;
    for (const auto& [key, value] : read->values) {
      ASSERT_TRUE(IsUtf8(key)) << "bit " << bit;
      ASSERT_TRUE(IsUtf8(value)) << "bit " << bit;
      // Each UTF-16 unit gives at most three bytes, so nothing can exceed the resource.
      ASSERT_LE(value.size(), 3 * 0x10000 / 2) << "bit " << bit;
    }
  }
  // Most flips land in bytes the reader never looks at.
  EXPECT_GT(stillRead, image.bytes.size() * 4);
}

INSTANTIATE_TEST_SUITE_P(PeVersion, PeVersionRobustnessTest,
                         ::testing::Values(PeKind::Pe32, PeKind::Pe32Plus), [](const auto& named) {
                           return named.param == PeKind::Pe32 ? "Pe32" : "Pe32Plus";
                         });

}  // namespace
}  // namespace tarnwick
