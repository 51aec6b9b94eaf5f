// SPDX-License-Identifier: GPL-3.0-or-later
// Restore over real sticks laid out as the shortcut-virus families lay them
// out, then its undo: the decoys and payloads go into the hidden quarantine
// under names nothing runs, what the virus hid is unhidden, what is hidden on
// purpose stays, and the undo gives back every name, byte, attribute value and
// mode. On the temp folder (user.DOSATTRIB) and on an NTFS volume.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/recorded_restore.h"
#include "core/scan.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "core/volume_inspection.h"
#include "platform/file_contents_reader.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "platform/unhide_journal_file.h"
#include "support/ntfs_volume.h"
#include "support/recording_hooks.h"
#include "support/stick_families.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::StickFamily;
using testing::TempTree;

constexpr CalendarTime kMoment{2026, 12, 16, 18, 30, 12, 0};
constexpr const char* kMomentFolder = "Tarnwick Quarantine/2026-12-16 18.30.12";

// Everything a volume keeps of each entry below `root`: type and mode, the
// bytes of a file, a link's target, the last-write time of what is no folder
// (a folder's changes with every name moved in or out), and every attribute
// value the volume shows.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    const std::string path = item.path().string();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) continue;
    std::string state = std::to_string(st.st_mode);
    if (S_ISREG(st.st_mode)) state += " " + testing::ReadAll(path);
    if (S_ISLNK(st.st_mode)) state += " -> " + fs::read_symlink(item.path()).string();
    if (!S_ISDIR(st.st_mode)) {
      state += " @" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    }
    for (const char* name : {"user.DOSATTRIB", "system.ntfs_attrib_be"}) {
      char value[512];
      const ssize_t n = ::lgetxattr(path.c_str(), name, value, sizeof value);
      if (n >= 0) state += std::string(" ") + name + "=" + std::string(value, std::size_t(n));
    }
    entries[path.substr(root.size())] = state;
  }
  return entries;
}

struct Inspected {
  VolumeFindings volume;
  std::vector<ResultRow> rows;
};

Inspected ScanAndInspect(FileSystem& fs, const std::string& root, const std::string& label) {
  posix::PosixTimeServices time;
  testing::RecordingHooks hooks;
  Scanner scanner(fs, time, hooks);
  scanner.SetIncludeDotNames(true);
  scanner.Start();
  scanner.RecursiveScan(root);
  platform::FileContentsReader contents;
  Inspected inspected;
  inspected.volume = InspectVolume(fs, contents, root, label, hooks.rows);
  inspected.rows = std::move(hooks.rows);
  return inspected;
}

// Whether the volume at `folder` keeps a mode for each file (ntfs-3g without
// "permissions" shows every file as 0777 whatever chmod says).
bool KeepsModes(const std::string& folder) {
  const std::string probe = folder + "/.mode-probe";
  if (std::FILE* file = std::fopen(probe.c_str(), "w")) std::fclose(file);
  ::chmod(probe.c_str(), 0644);
  struct stat st {};
  const bool kept = ::lstat(probe.c_str(), &st) == 0 && (st.st_mode & 0777) == 0644;
  ::unlink(probe.c_str());
  return kept;
}

bool IsHidden(FileSystem& fs, const std::string& path) {
  const Attributes a = fs.ReadAttributes(path);
  return a != kInvalidAttributes && (a & kAttrHidden) != 0;
}

// On NTFS the word lives in the volume's own attribute: the values the
// family wrote as user.DOSATTRIB go there.
void MoveWordsToNtfs(const std::string& root) {
  namespace fs = std::filesystem;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    const std::string path = item.path().string();
    char text[64] = {};
    if (::lgetxattr(path.c_str(), "user.DOSATTRIB", text, sizeof text - 1) < 0) continue;
    const auto word = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
    unsigned char be[4] = {};
    ASSERT_EQ(::lgetxattr(path.c_str(), "system.ntfs_attrib_be", be, sizeof be), 4) << path;
    std::uint32_t now =
        std::uint32_t(be[0]) << 24 | std::uint32_t(be[1]) << 16 | std::uint32_t(be[2]) << 8 | be[3];
    now |= word & (kAttrHidden | kAttrSystem);
    for (int i = 0; i < 4; ++i) be[i] = static_cast<unsigned char>(now >> (24 - 8 * i));
    ASSERT_EQ(::lsetxattr(path.c_str(), "system.ntfs_attrib_be", be, sizeof be, 0), 0) << path;
    ASSERT_EQ(::lremovexattr(path.c_str(), "user.DOSATTRIB"), 0) << path;
  }
}

// Restores the family's stick at `root`, checks what the stick looks like
// then, undoes it, and checks that the stick is as it was.
void RestoreAndUndo(const StickFamily& family, TempTree& stick, const std::string& journalPath,
                    bool ntfs = false) {
  posix::PosixFileSystem fs;
  family.build(stick);
  if (ntfs) MoveWordsToNtfs(stick.Root());
  // Programs and scripts as a Linux desktop would run them.
  for (const auto& finding : family.expected) {
    if (finding.verdict == "decoy" || finding.verdict == "payload") {
      if (!std::filesystem::is_directory(stick.Path(finding.path))) stick.Chmod(finding.path, 0755);
    }
  }
  const auto before = Snapshot(stick.Root());
  const bool keepsModes = KeepsModes(stick.Root());
  std::map<std::string, Attributes> attributesBefore;
  for (const auto& finding : family.expected) {
    attributesBefore[finding.path] = fs.ReadAttributes(stick.Path(finding.path));
  }

  const Inspected found = ScanAndInspect(fs, stick.Root(), family.label);
  const RestorePlan plan = PlanRestore(found.volume, found.rows, {true}, kMoment, '/');
  std::string error;
  const auto journal = platform::BeginUnhideJournal(journalPath, error);
  ASSERT_TRUE(journal) << error;
  const RecordedRestore done = RestoreRecorded(fs, plan, *journal);
  for (std::size_t i = 0; i < plan.lines.size(); ++i) {
    EXPECT_TRUE(done.lines[i].why.empty()) << plan.lines[i].path << ": " << done.lines[i].why;
  }
  EXPECT_EQ(done.failed, 0);
  EXPECT_TRUE(done.journalKept);

  for (const auto& finding : family.expected) {
    SCOPED_TRACE(finding.path);
    const std::string path = stick.Path(finding.path);
    if (finding.verdict == "decoy" || finding.verdict == "payload") {
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
      const std::string moved =
          stick.Path(std::string(kMomentFolder) + "/" + finding.path + ".quarantined");
      struct stat st {};
      ASSERT_EQ(::lstat(moved.c_str(), &st), 0) << moved;
      if (keepsModes) {
        EXPECT_EQ(st.st_mode & 0111, 0u) << "still runnable";
      }
    } else if (finding.verdict == "hidden by the virus") {
      EXPECT_FALSE(IsHidden(fs, path));
    } else if (finding.verdict == "meant to be hidden") {
      EXPECT_EQ(fs.ReadAttributes(path), attributesBefore[finding.path]);
    } else {
      // A misleading name is the user's to move: untouched by default.
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    }
  }
  if (done.moved > 0) {
    EXPECT_TRUE(IsHidden(fs, stick.Path("Tarnwick Quarantine")));
    EXPECT_FALSE(ScanAndInspect(fs, stick.Root(), family.label).volume.Infected());
  }

  const platform::JournalFileText text = platform::ReadUnhideJournal(journalPath);
  ASSERT_EQ(text.status, platform::JournalFileText::Status::kRead) << text.error;
  const JournalParse parsed = ParseJournal(text.text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  for (const UndoResult& r : UndoUnhide(fs, *parsed.journal)) {
    EXPECT_FALSE(IsSkipped(r.outcome)) << r.path << ": " << UndoOutcomeText(r.outcome);
  }
  EXPECT_EQ(Snapshot(stick.Root()), before);
}

class StickRestore : public ::testing::TestWithParam<StickFamily> {};

TEST_P(StickRestore, PutsAwayWhatRunsUnhidesWhatWasHiddenAndUndoesItAll) {
  TempTree state;
  TempTree stick;
  if (!testing::UserXattrsWork(stick.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  RestoreAndUndo(GetParam(), stick, state.Path("tarnwick/last-unhide.journal"));
}

INSTANTIATE_TEST_SUITE_P(Families, StickRestore, ::testing::ValuesIn(testing::StickFamilies()),
                         [](const ::testing::TestParamInfo<StickFamily>& param) {
                           return param.param.name;
                         });

TEST(StickRestoreOnNtfs, EveryFamilyIsRestoredAndUndone) {
  testing::NtfsVolume volume;
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  TempTree state;
  for (const StickFamily& family : testing::StickFamilies()) {
    SCOPED_TRACE(family.name);
    TempTree stick(volume.MountPoint());
    RestoreAndUndo(family, stick, state.Path("tarnwick/last-unhide.journal"), true);
  }
}

}  // namespace
}  // namespace tarnwick
