// SPDX-License-Identifier: GPL-3.0-or-later
// The unhide journal's text: every path byte and state byte survives a round
// trip, a crash's cut-off last line is left out, and anything else that is
// not exactly what the program writes refuses the whole journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/unhide_journal.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;

// Every byte value once, as a path and as a state.
std::string AllBytes() {
  std::string bytes;
  // Starts at 1 because a path cannot hold a NUL; the round trip covers NUL in a state separately.
  // The counter is an int, since an unsigned char would never reach 256 and the loop would not
  // end.
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

// Builds the text of a journal in its simplest order: the header, then each entry under its index,
// followed at once by its after record if it has one. A stamp is written only as part of an after
// record, so an entry with a stamp but no after-state would lose it. Moves and folders are not
// written here; the test for those puts its lines together by hand.
std::string Write(const UnhideJournal& journal) {
  std::string text = JournalHeader();
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    text += JournalEntryLine(i, journal.entries[i]);
    if (journal.entries[i].after) {
      text += JournalAfterLine(i, *journal.entries[i].after, journal.entries[i].stamp);
    }
  }
  return text;
}

// A line with a correct checksum, so that only the field in question is wrong.
std::string Line(const std::string& text) {
  // The checksum covers the text alone, without the space and the newline that are added
  // afterwards.
  const std::uint32_t crc = Crc32(text);
  char digits[9];
  // Digits come highest first: the shift runs 28, 24 and so on down to 0, and binds tighter than
  // the & that keeps four bits. 0xCBF43926 therefore gives "cbf43926". Lower case matters, as the
  // cases below show hex in upper case being refused in states and escapes.
  for (int i = 0; i < 8; ++i) digits[i] = "0123456789abcdef"[crc >> (28 - 4 * i) & 15];
  digits[8] = '\0';
  return text + " " + digits + "\n";
}

TEST(UnhideJournal, Crc32IsTheStandardOne) {
  // The published check value of CRC-32 for these nine digits. A variant with another polynomial
  // or bit order would miss it, and journals already on disk would no longer match.
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
}

TEST(UnhideJournal, RoundTripKeepsEveryByte) {
  // An entry holds the path, the file's identity, the state before, the state after and a stamp,
  // the last two optional. The s suffix keeps states with NUL bytes whole, where a plain literal
  // would end at the first one. 18446744073709551615 is the largest 64-bit number; one more is
  // refused further down.
  const UnhideJournal journal{{
      {"/media/stick/line\nbreak", {2049, 12, true}, "\x00\x01"s, "\x00\x00"s, "g1/b2.3"},
      {"/home/anna/caf\xe9 \xff\xfe.txt", {1, 0, true}, "0x22", "0x20", std::nullopt},
      {"/tmp/100% real/%41", {0, 18446744073709551615u, true}, "\x02", std::nullopt, std::nullopt},
      {"/" + AllBytes(), {7, 7, true}, AllBytes(), AllBytes(), AllBytes()},
      {"C:\\Users\\anna\\\xe6\x97\xa5\\ \t\r",
       {0x8f3e1a2b, 0x1000000000042, true},
       "W",
       "w",
       std::nullopt},
  }};
  const std::string text = Write(journal);
  // The text is lines of printable ASCII: no byte of a path can break a line.
  for (const char c : text) {
    // The cast makes a failure print the byte's number instead of an unprintable character.
    EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << static_cast<int>(c);
  }
  const JournalParse parsed = ParseJournal(text);
  // Has to be an ASSERT, because the next line dereferences the journal and a refused text has
  // none.
  ASSERT_TRUE(parsed.journal) << parsed.error;
  EXPECT_EQ(parsed.journal->entries, journal.entries);
}

TEST(UnhideJournal, AMoveAndTheFoldersARestoreMadeAreReadBack) {
  // As a Restore writes them: each folder once made, each entry with its move before the move.
  const JournalFolder outer{"/media/stick/Tarnwick Quarantine", {2049, 40, true}};
  const JournalFolder moment{"/media/stick/Tarnwick Quarantine/2026-12-16 18.30.12",
                             {2049, 41, true}};
  JournalEntry decoy{"/media/stick/USB\xe9.lnk", {2049, 7, true}, "\x01", "\x02", "g1"};
  decoy.movedTo = moment.path + "/USB\xe9.lnk.quarantined";
  // An identity, written in the move line between the entry's index and the new place. A move line
  // without it is refused, as one of the damaged cases shows.
  decoy.movedFrom = {2049, 2, true};
  const JournalEntry unhidden{"/media/stick/USB\xe9", {2049, 8, true}, "\x03", "\x04", "g2"};
  // The decoy's lines run entry, move, after. The second entry goes without a move, so its movedTo
  // has to come back empty for the comparison to hold.
  const std::string text = JournalHeader() + JournalFolderLine(outer) + JournalFolderLine(moment) +
                           JournalEntryLine(0, decoy) +
                           JournalMoveLine(0, decoy.movedFrom, *decoy.movedTo) +
                           JournalAfterLine(0, "\x02", "g1") + JournalEntryLine(1, unhidden) +
                           JournalAfterLine(1, "\x04", "g2");
  const JournalParse parsed = ParseJournal(text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  EXPECT_EQ(parsed.journal->entries, (std::vector<JournalEntry>{decoy, unhidden}));
  // Folders are kept in the order of their lines, the outer one before the one inside it, and
  // apart from the entries.
  EXPECT_EQ(parsed.journal->folders, (std::vector<JournalFolder>{outer, moment}));
}

TEST(UnhideJournal, EntriesAndAfterRecordsMayInterleave) {
  // The order in which an unhide of several batches writes them.
  const JournalEntry a{"/a", {1, 2, true}, "A", std::nullopt, std::nullopt};
  const JournalEntry b{"/b", {1, 3, true}, "B", std::nullopt, std::nullopt};
  // An after record finds its entry by index and not by position, so 1 may be completed before 0.
  // Entry lines themselves must still count up one by one. Entry 2 repeats the path of entry 0,
  // which is allowed because the index is what ties the records together.
  const std::string text = JournalHeader() + JournalEntryLine(0, a) + JournalEntryLine(1, b) +
                           JournalAfterLine(1, "b") + JournalAfterLine(0, "a") +
                           JournalEntryLine(2, a) + JournalAfterLine(2, "c");
  const JournalParse parsed = ParseJournal(text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  ASSERT_EQ(parsed.journal->entries.size(), 3u);
  EXPECT_EQ(parsed.journal->entries[0].after, "a");
  EXPECT_EQ(parsed.journal->entries[1].after, "b");
  EXPECT_EQ(parsed.journal->entries[2].after, "c");
}

TEST(UnhideJournal, AJournalOfTheFirstFormIsReadWithoutStamps) {
  // As earlier versions wrote it: no stamp in the after records.
  const std::string text = "tarnwick unhide journal 1\n" + Line("entry 0 1 2 a 41") +
                           Line("after 0 42") + Line("entry 1 1 3 /b 43");
  const JournalParse parsed = ParseJournal(text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  // Entry 1 has no after record and therefore keeps an empty after-state, which is not the same as
  // an empty string.
  const std::vector<JournalEntry> expected = {
      {"a", {1, 2, true}, "A", "B", std::nullopt},
      {"/b", {1, 3, true}, "C", std::nullopt, std::nullopt},
  };
  EXPECT_EQ(parsed.journal->entries, expected);
  // A stamp is no field of that form.
  EXPECT_FALSE(
      ParseJournal("tarnwick unhide journal 1\n" + Line("entry 0 1 2 a 41") + Line("after 0 42 43"))
          .journal);
}

TEST(UnhideJournal, ALastLineCutShortIsLeftOut) {
  const JournalEntry a{"/a", {1, 2, true}, "A", std::nullopt, std::nullopt};
  const std::string whole = JournalHeader() + JournalEntryLine(0, a) + JournalAfterLine(0, "a");
  // Every cut inside the after record: the entry stays, its after-state is not known.
  const std::size_t afterStart = whole.size() - JournalAfterLine(0, "a").size();
  // The first cut removes the whole after record and the last one only its newline. Even then,
  // with the text and checksum complete, the record does not count: the newline is what marks a
  // line as fully written.
  for (std::size_t cut = afterStart; cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    const JournalParse parsed = ParseJournal(whole.substr(0, cut));
    ASSERT_TRUE(parsed.journal) << parsed.error;
    // The loss stays within the last line; the entry recorded before it must not be dropped as
    // well.
    ASSERT_EQ(parsed.journal->entries.size(), 1u);
    EXPECT_EQ(parsed.journal->entries[0].path, "/a");
    EXPECT_FALSE(parsed.journal->entries[0].after);
  }
  // A journal of the header alone holds nothing to undo.
  const JournalParse empty = ParseJournal(JournalHeader());
  // The bare header is a valid journal without entries, while a file with no bytes at all is
  // refused below.
  ASSERT_TRUE(empty.journal) << empty.error;
  EXPECT_TRUE(empty.journal->entries.empty());
}

TEST(UnhideJournal, ADamagedJournalIsRefused) {
  const JournalEntry a{"/a b", {1, 2, true}, "AB", std::nullopt, std::nullopt};
  const std::string header = JournalHeader();
  const std::string good = JournalEntryLine(0, a);
  std::string flipped = good;
  // 4142 is the hex of "AB". Changing it to 5142 leaves well-formed hex, so only the checksum can
  // tell that the line is damaged.
  flipped[good.find("4142")] = '5';  // the before-state, one digit changed
  const struct Case {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"empty file", "", "not an unhide journal"},
      {"another file", "[Filter]\nExeOnly=1\n", "not an unhide journal"},
      {"a newer form", "tarnwick unhide journal 4\n" + good,
       "written in a form this version cannot read (4)"},
      {"a move in a journal of the second form",
       "tarnwick unhide journal 2\n" + good +
           JournalMoveLine(0, {1, 1, true}, "/q/a b.quarantined"),
       "line 3: not a record"},
      {"a move before its entry", header + JournalMoveLine(0, {1, 1, true}, "/q") + good,
       "line 2: a move record of an entry not recorded before it"},
      {"two moves of one entry",
       header + good + JournalMoveLine(0, {1, 1, true}, "/q") +
           JournalMoveLine(0, {1, 1, true}, "/r"),
       "line 4: a second move record of one entry"},
      {"a move without a place", header + good + Line("move 0 1 2 "), "line 3: a move record out"},
      {"a move without its folder", header + good + Line("move 0 /q"), "line 3: not a record"},
      {"a folder without an identity", header + Line("folder 1 /q"), "line 2: not a record"},
      {"a folder with a raw byte", header + Line("folder 1 2 /\xe9"),
       "line 2: a folder record out"},
      {"one state digit changed", header + flipped,
       "line 2: damaged (its checksum does not match)"},
      {"no checksum", header + "entry 0 1 2 /a 41\n", "line 2: damaged"},
      {"a line lost in the middle", header + JournalEntryLine(1, a),
       "line 2: an entry out of turn"},
      {"an entry twice", header + good + good, "line 3: an entry out of turn"},
      {"after before its entry", header + JournalAfterLine(0, "a") + good,
       "line 2: an after record of an entry not recorded before it"},
      {"two after records", header + good + JournalAfterLine(0, "a") + JournalAfterLine(0, "b"),
       "line 4: a second after record of one entry"},
      {"an empty line", header + "\n" + good, "line 2: damaged"},
      {"unknown record", header + Line("delete 0 /a"), "line 2: not a record of an unhide journal"},
      {"a field too many", header + Line("entry 0 1 2 /a 41 41"), "line 2: not a record"},
      {"a field too few", header + Line("after 0"), "line 2: not a record"},
      {"an after record with a field too many", header + good + Line("after 0 41 42 43"),
       "line 3: not a record"},
      {"an empty stamp", header + good + Line("after 0 41 "), "line 3: an after record out"},
      {"two spaces", header + Line("entry 0 1 2  /a 41"), "line 2: not a record"},
      {"a raw byte in the path", header + Line("entry 0 1 2 /\xe9 41"),
       "line 2: an entry record out"},
      {"an escape cut short", header + Line("entry 0 1 2 /a%4 41"), "line 2: an entry record out"},
      {"an escape of a plain byte", header + Line("entry 0 1 2 /%61 41"),
       "line 2: an entry record"},
      {"upper-case escape", header + Line("entry 0 1 2 /%0A 41"), "line 2: an entry record out"},
      {"empty path", header + Line("entry 0 1 2  41"), "line 2: an entry record out of form"},
      {"odd hex", header + Line("entry 0 1 2 /a 414"), "line 2: an entry record out of form"},
      {"upper-case hex", header + Line("entry 0 1 2 /a 4A"), "line 2: an entry record out of form"},
      {"empty state", header + good + Line("after 0 "), "line 3: an after record out of form"},
      {"leading zero", header + Line("entry 00 1 2 /a 41"), "line 2: an entry record out of form"},
      {"sign", header + Line("entry 0 +1 2 /a 41"), "line 2: an entry record out of form"},
      {"inode too big", header + Line("entry 0 1 18446744073709551616 /a 41"),
       "line 2: an entry record out of form"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JournalParse parsed = ParseJournal(c.text);
    // Nothing of a refused journal is handed out, not even the good lines before the damage. Only
    // a last line without its newline is forgiven.
    EXPECT_FALSE(parsed.journal);
    EXPECT_EQ(parsed.error.substr(0, std::string(c.error).size()), c.error) << parsed.error;
  }
}

}  // namespace
}  // namespace tarnwick
