// SPDX-License-Identifier: GPL-3.0-or-later
// The exported list: the forced ".txt" name and the text of the whole file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/export_file.h"

namespace tarnwick {
namespace {

TEST(ForceTxtExtension, TheLastDotDelimiterOrColonDecides) {
  const struct {
    const char* chosen;
    const char* forced;
  } cases[] = {
      {"list", "list.txt"},
      {"list.csv", "list.txt"},
      {"list.txt", "list.txt"},
      {"list.TXT", "list.txt"},
      {"list.tar.gz", "list.tar.txt"},
      {"list.", "list.txt"},
      {"/home/anna/my.dir/list", "/home/anna/my.dir/list.txt"},
      {"/home/anna/my.dir/list.csv", "/home/anna/my.dir/list.txt"},
      {"/home/anna/my.dir/.profile", "/home/anna/my.dir/.txt"},
      {"/home/anna/", "/home/anna/.txt"},
      {"C:\\my.dir\\list", "C:\\my.dir\\list.txt"},
      {"C:\\my.dir\\list.csv", "C:\\my.dir\\list.txt"},
      {"C:list", "C:list.txt"},
      {"C:.csv", "C:.txt"},
      {"/media/a.b:c", "/media/a.b:c.txt"},
      {"", ".txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ForceTxtExtension(c.chosen), c.forced) << c.chosen;
  }
}

TEST(ForceTxtExtension, KeepsEveryOtherByte) {
  EXPECT_EQ(ForceTxtExtension("/tmp/caf\xe9 \xff,list.csv"), "/tmp/caf\xe9 \xff,list.txt");
}

TEST(ExportText, OneLinePerRowWithItsKindPrefixAndCrLfAfterEach) {
  const std::vector<ExportRow> rows = {
      {EntryKind::kHiddenFile, "/home/anna/notes.txt", "1234", "03/15/2021 01:45 07 pm"},
      {EntryKind::kSystem, "/boot/efi/bootmgr", "0", "12/31/1999 11:59 59 pm"},
      {EntryKind::kDirectory, "/home/anna/.cache", "0", "01/01/2020 12:00 00 am"},
  };
  EXPECT_EQ(ExportText(rows),
            "HIDDEN NORMAL FILE,/home/anna/notes.txt,1234,03/15/2021 01:45 07 pm\r\n"
            "HIDDEN SYSTEM FILE,/boot/efi/bootmgr,0,12/31/1999 11:59 59 pm\r\n"
            "HIDDEN DIRECTORY  ,/home/anna/.cache,0,01/01/2020 12:00 00 am\r\n");
}

TEST(ExportText, PathsAreWrittenUnquotedByteForByte) {
  const std::vector<ExportRow> rows = {
      {EntryKind::kHiddenFile, "/srv/a,b,c.txt", "7", "t"},
      {EntryKind::kSystem, "/srv/caf\xe9\xff\"q\".dat", "8", "u"},
  };
  EXPECT_EQ(ExportText(rows),
            "HIDDEN NORMAL FILE,/srv/a,b,c.txt,7,t\r\n"
            "HIDDEN SYSTEM FILE,/srv/caf\xe9\xff\"q\".dat,8,u\r\n");
}

TEST(ExportText, NoRowsNoBytes) {
  EXPECT_EQ(ExportText(std::vector<ExportRow>{}), "");
  EXPECT_EQ(
      ExportText(0, [](std::size_t) -> ExportRow { throw std::logic_error("no row to ask for"); }),
      "");
}

TEST(ExportText, RowsHandedOverOneAtATimeKeepTheirOrder) {
  const std::vector<ExportRow> rows = {{EntryKind::kDirectory, "/a", "0", "x"},
                                       {EntryKind::kHiddenFile, "/b", "1", "y"},
                                       {EntryKind::kSystem, "/c", "2", "z"}};
  std::vector<std::size_t> asked;
  const std::string text = ExportText(rows.size(), [&](std::size_t i) {
    asked.push_back(i);
    return rows[i];
  });
  EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(text,
            "HIDDEN DIRECTORY  ,/a,0,x\r\n"
            "HIDDEN NORMAL FILE,/b,1,y\r\n"
            "HIDDEN SYSTEM FILE,/c,2,z\r\n");
}

}  // namespace
}  // namespace tarnwick
