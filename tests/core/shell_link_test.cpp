// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcut reader on shortcuts the test writer makes, whole, cut short
// and lying about their sizes and offsets.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <span>
#include <string>

#include "core/pe_builder.h"
#include "core/shell_link.h"
#include "core/shortcut_file.h"
#include "support/shell_link_writer.h"

namespace tarnwick {
namespace {

using testing::ShellLinkFields;
using testing::WriteShellLink;
using Status = ShellLinkReading::Status;

// Shortcuts are built in memory by the test writer, handed to the reader and compared field by
// field, then cut at every length or damaged at one chosen offset. DecoySpec supplies the fields,
// DecoyLayout finds where each structure begins, and each Lie alters one place in that copy. The
// last tests cover the other kinds of shortcut file by extension and content. AsBytes only views
// its string, and tests often pass a temporary, so a reading must hold its own copies of whatever
// it returns.
std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// The shortcut a runner worm leaves: cmd.exe starting a script on the stick.
ShellLinkFields DecoySpec() {
  ShellLinkFields fields;
  fields.idListPath = {"C:\\", "Windows", "System32", "cmd.exe"};
  fields.localBasePath = "C:\\Windows\\System32\\cmd.exe";
  fields.volumeLabel = "SYSTEM";
  fields.name = "Photos";
  fields.relativePath = "..\\Windows\\System32\\cmd.exe";
  fields.workingDirectory = "%cd%";
  fields.arguments = "/c start sysvolume\\u123456.vbs & start explorer Photos";
  fields.iconLocation = "%SystemRoot%\\System32\\shell32.dll";
  fields.iconIndex = 3;
  fields.environmentTarget = "%windir%\\system32\\cmd.exe";
  return fields;
}

TEST(ShellLinkReader, ReadsEveryStructureTheWriterMakes) {
  const ShellLinkReading reading = ReadShellLink(AsBytes(WriteShellLink(DecoySpec())));
  ASSERT_EQ(reading.status, Status::kRead);
  const ShellLink& link = reading.link;
  // Four names went into idListPath, yet five items come back: the list holds one item more than
  // the names given.
  EXPECT_EQ(link.idListItems, 5u);
  EXPECT_EQ(link.idListLastName, "cmd.exe");
  EXPECT_EQ(link.driveType, kDriveFixed);
  // DecoySpec sets neither the drive type nor this serial number. Both come from the defaults on
  // the writer's side and must change together with them.
  EXPECT_EQ(link.driveSerialNumber, 0x1234ABCDu);
  EXPECT_EQ(link.volumeLabel, "SYSTEM");
  EXPECT_EQ(link.localBasePath, "C:\\Windows\\System32\\cmd.exe");
  EXPECT_EQ(link.name, "Photos");
  EXPECT_EQ(link.relativePath, "..\\Windows\\System32\\cmd.exe");
  EXPECT_EQ(link.workingDirectory, "%cd%");
  EXPECT_EQ(link.arguments, "/c start sysvolume\\u123456.vbs & start explorer Photos");
  EXPECT_EQ(link.iconLocation, "%SystemRoot%\\System32\\shell32.dll");
  EXPECT_EQ(link.iconIndex, 3);
  EXPECT_EQ(link.environmentTarget, "%windir%\\system32\\cmd.exe");
  // The local base path wins over the environment path, which is also present and is spelled
  // differently.
  EXPECT_EQ(link.TargetPath(), "C:\\Windows\\System32\\cmd.exe");
  EXPECT_EQ(link.IconPath(), "%SystemRoot%\\System32\\shell32.dll");
}

TEST(ShellLinkReader, ReadsEightBitStringsAndANetworkTarget) {
  ShellLinkFields fields;
  // Strings are then stored one byte per character. The reader still answers in UTF-8, so the byte
  // E9 comes back as the two bytes C3 A9.
  fields.unicode = false;
  fields.networkShare = "\\\\SERVER\\share";
  fields.commonPathSuffix = "tools\\run.exe";
  fields.arguments = "-x caf\xE9";  // Windows-1252 e acute
  const ShellLinkReading reading = ReadShellLink(AsBytes(WriteShellLink(fields)));
  ASSERT_EQ(reading.status, Status::kRead);
  EXPECT_EQ(reading.link.networkShare, "\\\\SERVER\\share");
  // Neither part carries a backslash at the joint, so the reader has to add one.
  EXPECT_EQ(reading.link.TargetPath(), "\\\\SERVER\\share\\tools\\run.exe");
  EXPECT_EQ(reading.link.arguments, "-x caf\xC3\xA9");
  // No ID list was written, and that is told apart from a list whose last name is empty.
  EXPECT_FALSE(reading.link.idListLastName.has_value());
}

TEST(ShellLinkReader, ReadsUtf16BeyondTheBasicPlane) {
  ShellLinkFields fields;
  // The camera sign is U+1F4F7, which UTF-16 stores as the pair D83D DCF7. A reader that converted
  // each half by itself would give broken UTF-8.
  fields.idListPath = {"E:\\", "Fotos \xF0\x9F\x93\xB7"};
  fields.targetAttributes = 0x10;
  // These three bytes are U+202E, the right-to-left override, and must come through unchanged. The
  // literal is split because the "fd" that follows would otherwise be read as more digits of the
  // last hex escape.
  fields.arguments =
      "\xE2\x80\xAE"
      "fdp.exe";
  const ShellLinkReading reading = ReadShellLink(AsBytes(WriteShellLink(fields)));
  ASSERT_EQ(reading.status, Status::kRead);
  EXPECT_EQ(reading.link.idListLastName, "Fotos \xF0\x9F\x93\xB7");
  EXPECT_EQ(reading.link.arguments,
            "\xE2\x80\xAE"
            "fdp.exe");
  // Without LinkInfo or an environment path, the target is the ID list's last name.
  EXPECT_EQ(ReadShortcutFile(".lnk", AsBytes(WriteShellLink(fields)))->target,
            "Fotos \xF0\x9F\x93\xB7");
}

TEST(ShellLinkReader, AnswersOtherFilesAsNoShortcut) {
  // The first two are shorter than the 0x4C byte header, though "L" is the right first byte of its
  // size field. The zeros are long enough but carry the wrong size.
  for (const std::string& bytes :
       {std::string(), std::string("L"), std::string(0x4C, '\0'),
        std::string("[InternetShortcut]\r\nURL=http://example.org\r\n")}) {
    EXPECT_EQ(ReadShellLink(AsBytes(bytes)).status, Status::kNotShortcut);
  }
  std::string wrongClass = WriteShellLink(DecoySpec());
  // Byte 4 is the first of the class identifier, right behind the four bytes of header size. A
  // file with a correct size and another class is still no shortcut.
  wrongClass[4] = '\x02';
  EXPECT_EQ(ReadShellLink(AsBytes(wrongClass)).status, Status::kNotShortcut);
}

// Every prefix of a whole shortcut is either no shortcut (shorter than the
// header) or cut short, and what it gives never comes from past its end.
TEST(ShellLinkReader, EveryPrefixIsCutShortOrNoShortcut) {
  const std::string whole = WriteShellLink(DecoySpec());
  // The loop stops one byte before the whole file, so even a file that lacks only its last byte
  // has to be reported as cut short.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // A copy of exactly `length` bytes, so the sanitizers see a read past it.
    const std::string prefix = whole.substr(0, length);
    const ShellLinkReading reading = ReadShellLink(AsBytes(prefix));
    if (length < 0x4C) {
      EXPECT_EQ(reading.status, Status::kNotShortcut) << length;
    } else {
      EXPECT_EQ(reading.status, Status::kCutShort) << length;
      // The flags sit inside the fixed header, so each prefix that holds the whole header keeps
      // them.
      EXPECT_NE(reading.link.linkFlags, 0u);
    }
  }
}

// Where a structure starts in a whole decoy shortcut, for damaging it.
struct Layout {
  std::string bytes;
  // The list follows the fixed header directly. The other three offsets depend on the sizes stored
  // in the file and are filled in by DecoyLayout.
  std::size_t idList = 0x4C;
  std::size_t linkInfo = 0;
  std::size_t stringData = 0;
  std::size_t extraData = 0;
};

// Reads low byte first. Each char goes through uint8_t because a signed char such as 0xFF would
// extend its sign and set the upper bits of the result. The caller must make sure that at + 1 is
// inside the string.
std::uint16_t Get16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                    (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

std::uint32_t Get32(const std::string& b, std::size_t at) {
  return Get16(b, at) | (std::uint32_t{Get16(b, at + 2)} << 16);
}

// Overwrites four bytes in place, low byte first, and never grows the string, so a damaged file
// keeps its length and its later offsets.
void Put32(std::string& b, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void Put16(std::string& b, std::size_t at, std::uint16_t value) {
  b[at] = static_cast<char>(value & 0xFF);
  b[at + 1] = static_cast<char>(value >> 8);
}

// Walks the whole file once, each structure's stored size leading to the next. The ID list's size
// leaves out its own two bytes, hence the extra 2, while LinkInfo's size counts itself.
Layout DecoyLayout() {
  Layout layout;
  layout.bytes = WriteShellLink(DecoySpec());
  layout.linkInfo = layout.idList + 2 + Get16(layout.bytes, layout.idList);
  layout.stringData = layout.linkInfo + Get32(layout.bytes, layout.linkInfo);
  std::size_t at = layout.stringData;
  // DecoySpec sets five strings: name, relative path, working directory, arguments and icon
  // location. Each is a 16-bit count followed by that many UTF-16 units, so "Photos" takes 2 + 2 *
  // 6 = 14 bytes. Setting one string more or fewer there means changing the 5 here, or extraData
  // points into the wrong place.
  for (int field = 0; field < 5; ++field) at += 2 + 2 * std::size_t{Get16(layout.bytes, at)};
  layout.extraData = at;
  return layout;
}

// One way to damage a file. A plain function pointer is enough because the lambdas below capture
// nothing; they get every offset from the Layout.
struct Lie {
  const char* what;
  void (*apply)(Layout&);
};

class ShellLinkLies : public ::testing::TestWithParam<Lie> {};

TEST_P(ShellLinkLies, IsAnsweredAsCutShortWithTheStructuresBeforeKept) {
  // Each case damages its own fresh copy, so no lie adds to another.
  Layout layout = DecoyLayout();
  GetParam().apply(layout);
  const ShellLinkReading reading = ReadShellLink(AsBytes(layout.bytes));
  EXPECT_EQ(reading.status, Status::kCutShort);
  EXPECT_EQ(reading.link.iconIndex, 3);  // the header is kept
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, ShellLinkLies,
    ::testing::Values(
        Lie{"ID list longer than the file", [](Layout& l) { Put16(l.bytes, l.idList, 0xFFFF); }},
        Lie{"ID list item longer than the list",
            [](Layout& l) { Put16(l.bytes, l.idList + 2, 0x7000); }},
        Lie{"ID list item of size one", [](Layout& l) { Put16(l.bytes, l.idList + 2, 1); }},
        Lie{"LinkInfo size past the end",
            [](Layout& l) { Put32(l.bytes, l.linkInfo, 0x7FFFFFFF); }},
        Lie{"LinkInfo header larger than LinkInfo",
            [](Layout& l) { Put32(l.bytes, l.linkInfo + 4, 0x10000); }},
        Lie{"volume record offset out of range",
            [](Layout& l) { Put32(l.bytes, l.linkInfo + 12, 0xFFFFFFF0); }},
        Lie{"local path offset out of range",
            [](Layout& l) { Put32(l.bytes, l.linkInfo + 16, 0x80000000); }},
        Lie{"local path without an end",
            [](Layout& l) {
              // Every byte from the local path to the end of LinkInfo made non-NUL.
              const std::size_t from = l.linkInfo + Get32(l.bytes, l.linkInfo + 24);
              // Offsets inside LinkInfo count from its own start, so linkInfo is added to both.
              // The loop ends at stringData, the first byte after LinkInfo, and leaves the strings
              // behind it whole.
              for (std::size_t i = l.linkInfo + Get32(l.bytes, l.linkInfo + 16); i < l.stringData;
                   ++i) {
                // Up to the common path suffix only the NULs are replaced, which keeps the path's
                // own text. From the suffix on, every byte becomes 'A'.
                if (i >= from || l.bytes[i] == '\0') l.bytes[i] = 'A';
              }
            }},
        Lie{"volume label offset past the volume record",
            [](Layout& l) {
              // Two offsets are chained here: LinkInfo gives the start of the volume record, and
              // the label's offset at byte 12 of that record counts from the record.
              const std::size_t volume = l.linkInfo + Get32(l.bytes, l.linkInfo + 12);
              Put32(l.bytes, volume + 12, 0x1000);
            }},
        Lie{"string longer than the file", [](Layout& l) { Put16(l.bytes, l.stringData, 0xFFFF); }},
        Lie{"extra block longer than the file",
            [](Layout& l) { Put32(l.bytes, l.extraData, 0x00100000); }},
        Lie{"extra block too short for its signature",
            [](Layout& l) { Put32(l.bytes, l.extraData, 6); }},
        Lie{"no terminal block", [](Layout& l) { l.bytes.resize(l.bytes.size() - 4); }}),
    [](const ::testing::TestParamInfo<Lie>& param) {
      std::string name;
      // GoogleTest accepts only letters, digits and underscores in these names, so "ID list item
      // of size one" becomes ID_list_item_of_size_one. Two labels must not turn into the same
      // name, and they should stay plain ASCII for isalnum.
      for (const char* c = param.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

TEST(ShortcutFile, ReadsInternetShortcutsAndShellCommandFilesAsIniText) {
  const std::string url =
      "[{000214A0-0000-0000-C000-000000000046}]\r\nProp3=19,0\r\n[InternetShortcut]\r\n"
      "IDList=\r\nURL=file:///E:/sysvolume/run.vbs\r\nIconFile=C:\\Windows\\system32\\"
      "shell32.dll\r\nIconIndex=4\r\n";
  const auto fromUrl = ReadShortcutFile(".url", AsBytes(url));
  ASSERT_TRUE(fromUrl);
  EXPECT_EQ(fromUrl->kind, ShortcutKind::kInternetShortcut);
  EXPECT_EQ(fromUrl->target, "file:///E:/sysvolume/run.vbs");
  EXPECT_EQ(fromUrl->iconLocation, "C:\\Windows\\system32\\shell32.dll");
  EXPECT_EQ(fromUrl->iconIndex, 4);

  const auto fromScf =
      ReadShortcutFile(".scf", AsBytes("[Shell]\nCommand=2\nIconFile=explorer.exe,3\n"
                                       "[Taskbar]\nCommand=ToggleDesktop\n"));
  ASSERT_TRUE(fromScf);
  EXPECT_EQ(fromScf->kind, ShortcutKind::kShellCommandFile);
  // Command appears in both sections; the one under [Shell] is taken, not ToggleDesktop.
  EXPECT_EQ(fromScf->target, "2");
  // The ",3" stays in the text. Only the .url file has a separate key for the index.
  EXPECT_EQ(fromScf->iconLocation, "explorer.exe,3");

  EXPECT_FALSE(ReadShortcutFile(".url", AsBytes("URL=http://no.section/\n")));
  // The explicit length is needed because the literal begins with a NUL; without it the string
  // would be empty and test something else.
  EXPECT_FALSE(ReadShortcutFile(".scf", AsBytes(std::string("\0\xFF\xFE", 3))));
}

TEST(ShortcutFile, TellsProgramsFromProgramInformationFiles) {
  pebuild::PeLayout layout;
  const pebuild::PeImage pe = pebuild::BuildPe(layout);
  const std::string program(pe.bytes.begin(), pe.bytes.end());
  // The same PE image is a program under all three extensions, so a .pif is judged by its content
  // first.
  for (const char* extension : {".pif", ".scr", ".com"}) {
    const auto facts = ReadShortcutFile(extension, AsBytes(program));
    ASSERT_TRUE(facts) << extension;
    EXPECT_EQ(facts->kind, ShortcutKind::kProgram) << extension;
  }

  std::string pif(0x171, '\0');
  // The path has exactly 27 characters and the arguments below exactly 22, so each replace keeps
  // the size and nothing behind it shifts. The zero fill ends both texts.
  pif.replace(0x24, 27, "C:\\WINDOWS\\SYSTEM32\\CMD.EXE");
  pif.replace(0xA5, 22, "/c start sysvolume.vbs");
  const auto facts = ReadShortcutFile(".pif", AsBytes(pif));
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->kind, ShortcutKind::kProgramInformation);
  EXPECT_EQ(facts->target, "C:\\WINDOWS\\SYSTEM32\\CMD.EXE");
  EXPECT_EQ(facts->arguments, "/c start sysvolume.vbs");

  // A .scr or .com that is no PE image, and a .pif too short to be either.
  EXPECT_FALSE(ReadShortcutFile(".scr", AsBytes(pif)));
  EXPECT_FALSE(ReadShortcutFile(".com", AsBytes(std::string("\xEB\xFE", 2))));
  // 0x40 bytes reach past the start of the program path at 0x24 but end before the arguments at
  // 0xA5.
  EXPECT_FALSE(ReadShortcutFile(".pif", AsBytes(std::string(0x40, 'A'))));
}

}  // namespace
}  // namespace tarnwick
