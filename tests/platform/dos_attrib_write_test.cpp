// SPDX-License-Identifier: GPL-3.0-or-later
// Attribute writes on user.DOSATTRIB values of every form that Samba and Wine
// write, times unhide, clearing and setting read-only: the bytes afterwards are
// exactly the expected ones, and Samba's own decoder reads from them the word
// the write meant, from the record and the text alike.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entry_actions.h"
#include "platform/posix/posix_file_system.h"
#include "support/dos_attrib_cases.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::DosAttribWriteCase;
using testing::TempTree;
using testing::WriteAction;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

bool Apply(FileSystem& fs, const std::string& path, WriteAction action) {
  const Attributes read = fs.ReadAttributes(path);
  switch (action) {
    case WriteAction::kUnhide:
      return UnhideEntry(fs, path);
    case WriteAction::kClearReadOnly:
      return testing::WriteAttributesAt(fs, path, read & ~kAttrReadOnly);
    case WriteAction::kSetReadOnly:
      return testing::WriteAttributesAt(fs, path, read | kAttrReadOnly);
    case WriteAction::kSetArchive:
      break;
  }
  return testing::WriteAttributesAt(fs, path, read | kAttrArchive);
}

TEST(DosAttribWrites, EveryFormTimesEveryActionGivesTheExpectedBytes) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  posix::PosixFileSystem fs;
  for (const DosAttribWriteCase& c : testing::DosAttribWriteCases()) {
    SCOPED_TRACE(c.name);
    tree.File("f");
    tree.SetDosRaw("f", c.before);
    tree.Chmod("f", c.mode);
    const std::string path = tree.Path("f");
    ASSERT_TRUE(Apply(fs, path, c.action));
    EXPECT_EQ(tree.DosRaw("f"), c.after);
    EXPECT_EQ(ModeOf(path), c.modeAfter);
    // Read back: read-only from the mode, the other bits from the stored word.
    const Attributes readOnly = (c.modeAfter & S_IWUSR) ? 0 : kAttrReadOnly;
    EXPECT_EQ(fs.ReadAttributes(path), (c.wordAfter & ~kAttrReadOnly) | readOnly);
    tree.Chmod("f", 0644);
    ASSERT_EQ(::unlink(path.c_str()), 0);
  }
}

TEST(DosAttribWrites, SambaReadsTheWordTheWriteMeant) {
  const auto cases = testing::DosAttribWriteCases();
  std::vector<std::string> values;
  for (const DosAttribWriteCase& c : cases) values.push_back(c.after);
  const auto readings = testing::ReadWithSamba(values);
  if (!readings) GTEST_SKIP() << "Samba's decoder cannot run (Debian package python3-samba)";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const testing::SambaReading& samba = (*readings)[i];
    ASSERT_TRUE(samba.decoded);
    EXPECT_EQ(samba.attrib, cases[i].wordAfter);
    // Where the value carries a text (Wine's forms, Samba's versions 1 to 3), it says the same.
    if (!samba.text.empty()) {
      EXPECT_EQ(std::stoul(samba.text, nullptr, 16), cases[i].wordAfter) << samba.text;
    }
    if (samba.version <= 3 && cases[i].after != cases[i].before) {
      EXPECT_FALSE(samba.text.empty());
    }
  }
}

TEST(DosAttribWrites, SambaReadsEveryListedFormAsTheTableSays) {
  const auto cases = testing::DosAttribReadCases();
  std::vector<std::string> values;
  for (const auto& c : cases) values.push_back(c.value);
  for (const auto& c : cases) values.push_back(c.unhidden.value_or(c.value));
  const auto readings = testing::ReadWithSamba(values);
  if (!readings) GTEST_SKIP() << "Samba's decoder cannot run (Debian package python3-samba)";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const testing::SambaReading& samba = (*readings)[i];
    switch (cases[i].samba) {
      case testing::SambaView::kWord:
        ASSERT_TRUE(samba.decoded);
        EXPECT_EQ(samba.attrib, cases[i].sambaWord);
        // Hidden for Samba is listed as hidden.
        EXPECT_EQ(cases[i].listed & samba.attrib & kAttrHidden, samba.attrib & kAttrHidden);
        break;
      case testing::SambaView::kFails:
        EXPECT_FALSE(samba.decoded);
        break;
      case testing::SambaView::kUnsetWord:
        EXPECT_TRUE(samba.decoded);
        break;
    }
    // What an unhide wrote Samba reads as not hidden.
    if (cases[i].unhidden) {
      const testing::SambaReading& after = (*readings)[cases.size() + i];
      ASSERT_TRUE(after.decoded);
      EXPECT_EQ(after.attrib & kAttrHidden, 0u);
    }
  }
}

}  // namespace
}  // namespace tarnwick
