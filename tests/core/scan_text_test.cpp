// SPDX-License-Identifier: GPL-3.0-or-later
// Texts and small rules of the result rows: time text, extensions, images, kinds, export lines.
#include <gtest/gtest.h>

#include "core/date_time.h"
#include "core/export_line.h"
#include "core/result_row.h"
#include "core/scan.h"

namespace tarnwick {
namespace {

// Each test feeds literal values to one small rule of the result rows and compares the answer
// exactly: time texts, numeric times, extensions, entry kinds, export lines, refresh timing, the
// window caption and error texts. Most rules are tables of cases walked by one loop, so a new case
// is one more row. No state passes between tests, and they may run in any order.
TEST(ModifiedText, TwelveHourClockWithSeparators) {
  struct Case {
    // Fields run year, month, day, hour, minute, second, millisecond. Hour 14 prints as 02 pm,
    // while hours 0 and 12 both print as 12 and differ only in am or pm. The 999 milliseconds of
    // the last second of 2024 are dropped and not rounded up, or the text would roll into the next
    // year.
    CalendarTime time;
    DateTimeSeparators separators;
    const char* expected;
  } cases[] = {
      {{2008, 3, 5, 14, 7, 9, 0}, {'/', ':'}, "03/05/2008 02:07 09 pm"},
      {{2008, 3, 5, 0, 30, 15, 0}, {'/', ':'}, "03/05/2008 12:30 15 am"},
      {{2008, 3, 5, 12, 0, 0, 0}, {'/', ':'}, "03/05/2008 12:00 00 pm"},
      {{2008, 3, 5, 0, 0, 0, 0}, {'/', ':'}, "03/05/2008 12:00 00 am"},
      {{2024, 12, 31, 23, 59, 59, 999}, {'/', ':'}, "12/31/2024 11:59 59 pm"},
      {{1999, 1, 2, 11, 5, 6, 0}, {'/', ':'}, "01/02/1999 11:05 06 am"},
      // Month, day, year whatever the locale; only the separators follow it.
      {{2008, 3, 5, 14, 7, 9, 0}, {'.', '.'}, "03.05.2008 02.07 09 pm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatModifiedText(c.time, c.separators), c.expected);
  }
}

TEST(Iso8601Text, LocalTimeWithItsOffset) {
  struct Case {
    // The second member is the offset east of UTC in seconds. With 561, which is 9 min 21 s, the
    // offset cannot be written as hh:mm, so it is taken off the time instead: 00:05:00 less 9:21
    // is 23:55:39 on the day before.
    ZonedTime time;
    const char* expected;
  } cases[] = {
      {{{2008, 3, 5, 14, 7, 9, 0}, 3600}, "2008-03-05T14:07:09+01:00"},
      {{{2008, 7, 5, 14, 7, 9, 999}, 7200}, "2008-07-05T14:07:09+02:00"},
      {{{2026, 12, 16, 5, 34, 53, 0}, 0}, "2026-12-16T05:34:53+00:00"},
      {{{1999, 1, 2, 23, 5, 6, 0}, -(3 * 3600 + 30 * 60)}, "1999-01-02T23:05:06-03:30"},
      {{{2020, 6, 1, 0, 0, 0, 0}, 5 * 3600 + 45 * 60}, "2020-06-01T00:00:00+05:45"},
      // An offset of no whole minutes: the same instant in UTC, across a new year.
      {{{1900, 1, 1, 0, 5, 0, 0}, 561}, "1899-12-31T23:55:39+00:00"},
      {{{1890, 12, 31, 23, 50, 0, 0}, -(9 * 60 + 21) - 3600}, "1891-01-01T00:59:21+00:00"},
      {{{1904, 2, 28, 23, 59, 59, 0}, -1}, "1904-02-29T00:00:00+00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatIso8601(c.time), c.expected);
  }
}

TEST(FileTime, UnixEpochAndLimits) {
  // Counts 100 ns steps since 1601. The Unix epoch lies 11644473600 seconds later, and the second
  // argument is in nanoseconds, so 500 adds 5.
  EXPECT_EQ(FileTimeFromUnix(0, 0), 116444736000000000ULL);
  EXPECT_EQ(FileTimeFromUnix(1, 500), 116444736010000005ULL);
  // One second before 1601 gives 0, where an unsigned count would otherwise wrap to a huge value.
  EXPECT_EQ(FileTimeFromUnix(-11644473601LL, 0), 0u);  // before 1601
}

TEST(DateTimeValue, DaysSince1899) {
  EXPECT_DOUBLE_EQ(DateTimeValue({1899, 12, 30, 0, 0, 0, 0}), 0.0);
  // The whole part counts days from 30 December 1899 and the fraction is the time of day, so noon
  // adds 0.5 and 06:00 adds 0.25.
  EXPECT_DOUBLE_EQ(DateTimeValue({1970, 1, 1, 12, 0, 0, 0}), 25569.5);
  EXPECT_DOUBLE_EQ(DateTimeValue({2008, 3, 5, 6, 0, 0, 0}), 39512.25);
}

TEST(Extension, ImagesAndExecutables) {
  struct Case {
    const char* name;
    const char* extension;
    // Image 4 goes to .exe alone, 3 to .sys, .dll and .drv, and 2 to the rest, an empty extension
    // included.
    int image;
    bool executable;
  } cases[] = {
      {"Setup.EXE", ".exe", 4, true},
      {"beep.SYS", ".sys", 3, true},
      {"x.dll", ".dll", 3, true},
      {"video.Drv", ".drv", 3, true},
      {"notes.txt", ".txt", 2, false},
      {"README", "", 2, false},
      {"archive.exe.txt", ".txt", 2, false},
      {"trailing.", ".", 2, false},
      {"tools.dll", ".dll", 3, true},
      {"\xc3\x84RGER.EXE", ".exe", 4, true},
      {"setup.exe ", ".exe ", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The extension runs from the last dot, dot included, so "trailing." gives "." and a name
    // without a dot gives an empty text. A trailing space is kept, which is why "setup.exe " does
    // not count as executable.
    EXPECT_EQ(LowerExtension(c.name), c.extension);
    EXPECT_EQ(ImageIndexForExtension(LowerExtension(c.name)), c.image);
    EXPECT_EQ(IsExecutableExtension(LowerExtension(c.name)), c.executable);
  }
}

TEST(EntryKind, SystemWinsOverDirectory) {
  EXPECT_EQ(KindOfHiddenEntry(kAttrHidden), EntryKind::kHiddenFile);
  EXPECT_EQ(KindOfHiddenEntry(kAttrHidden | kAttrSystem), EntryKind::kSystem);
  // With both bits set the system bit decides. The directory bit counts only without it, and
  // read-only or archive bits change nothing.
  EXPECT_EQ(KindOfHiddenEntry(kAttrHidden | kAttrSystem | kAttrDirectory), EntryKind::kSystem);
  EXPECT_EQ(KindOfHiddenEntry(kAttrHidden | kAttrDirectory), EntryKind::kDirectory);
  EXPECT_EQ(KindOfHiddenEntry(kAttrHidden | kAttrReadOnly | kAttrArchive), EntryKind::kHiddenFile);
}

TEST(ExportLine, PrefixesLineUpAndNothingIsQuoted) {
  EXPECT_EQ(ExportLine(EntryKind::kHiddenFile, "C:\\a.txt", "12", "03/05/2008 02:07 09 pm"),
            "HIDDEN NORMAL FILE,C:\\a.txt,12,03/05/2008 02:07 09 pm");
  // The comma inside the path goes out as it stands, so this line splits into five pieces at its
  // commas and not four.
  EXPECT_EQ(ExportLine(EntryKind::kSystem, "/x,y", "0", "t"), "HIDDEN SYSTEM FILE,/x,y,0,t");
  EXPECT_EQ(ExportLine(EntryKind::kDirectory, "/d", "0", "t"), "HIDDEN DIRECTORY  ,/d,0,t");
  for (EntryKind kind : {EntryKind::kHiddenFile, EntryKind::kSystem, EntryKind::kDirectory}) {
    // Eighteen characters of label and one comma. "HIDDEN DIRECTORY" has 16, hence its two padding
    // spaces.
    EXPECT_EQ(KindPrefix(kind).size(), 19u);
  }
}

TEST(RefreshDue, MoreThan500MillisecondsAcrossTheWrap) {
  // Exactly 500 ms is not yet due; the limit has to be passed.
  EXPECT_FALSE(RefreshDue(1500, 1000));
  EXPECT_TRUE(RefreshDue(1501, 1000));
  EXPECT_FALSE(RefreshDue(100, 0xFFFFFFFFu - 399));  // 500 ms across the wrap
  EXPECT_TRUE(RefreshDue(101, 0xFFFFFFFFu - 399));
  // The start lies 16 ticks before the wrap, so 5 means 21 ms have gone by. A plain "now is less
  // than then" comparison would misjudge this.
  EXPECT_FALSE(RefreshDue(5, 0xFFFFFFF0u));
}

}  // namespace
}  // namespace tarnwick

#include "core/program_identity.h"

namespace tarnwick {
namespace {

TEST(ProgramIdentity, CaptionAndMissingVersionInformation) {
  EXPECT_EQ(MainWindowCaption({"Tarnwick", "1.0.0.14", "(C) Us", "https://x"}),
            "Tarnwick V1.0.0.14, (C) Us-https://x");
  // The fixed characters stay even when all four texts are empty.
  EXPECT_EQ(MainWindowCaption({}), " V, -");
}

TEST(ProgramIdentity, ErrorTextFullStopRule) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Unable to write to /x/settings.ini", "Unable to write to /x/settings.ini."},
      {"Already closed.", "Already closed."},
      {"Careful!", "Careful!"},
      {"Ends in a comma,", "Ends in a comma,"},
      {"Ends in a dash-", "Ends in a dash-"},
      {"Ends in a slash/", "Ends in a slash/."},
      {"", ""},
  };
  // Only a text that ends in a letter or a slash gains a full stop in these cases. Closing
  // punctuation is left alone, and an empty text stays empty instead of becoming a lone stop.
  for (const Case& c : cases) EXPECT_EQ(WithClosingFullStop(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace tarnwick
