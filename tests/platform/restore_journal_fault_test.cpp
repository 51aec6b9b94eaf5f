// SPDX-License-Identifier: GPL-3.0-or-later
// A Restore whose journal stops taking records at any point (a full disk):
// nothing changes without its record, everything that changed can be put
// back from what was written (but an unhide whose after-record was lost,
// which the undo leaves as it is, as it does after an Unhide), nothing is
// lost, and the report says what was not done.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "core/recorded_restore.h"
#include "core/scan.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "core/volume_inspection.h"
#include "platform/file_contents_reader.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/recording_hooks.h"
#include "support/stick_families.h"
#include "support/stick_restore_check.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

// Takes whole appends until `room` of them were taken; every one after fails,
// as a write to a full disk does.
class FillingJournal final : public JournalWriter {
 public:
  explicit FillingJournal(int room) : room_(room) {}
  bool Append(std::string_view records) override {
    if (room_-- <= 0) return false;
    text += records;
    return true;
  }
  bool Sync() override { return room_ >= 0; }
  std::string text = JournalHeader();

 private:
  int room_;
};

TEST(RestoreJournalFault, NothingChangesWithoutItsRecordAndTheRecordsUndoTheRest) {
  const testing::StickFamily family = testing::StickFamilies().front();
  bool lastRun = false;
  for (int room = 0; !lastRun; ++room) {
    SCOPED_TRACE("appends taken: " + std::to_string(room));
    testing::TempTree stick;
    if (!testing::UserXattrsWork(stick.Root())) GTEST_SKIP() << "no user xattrs here";
    family.build(stick);
    // Runnable, as a desktop would run them: the move takes that away.
    for (const auto& finding : family.expected) {
      if (finding.verdict == "decoy" || finding.verdict == "payload")
        stick.Chmod(finding.path, 0755);
    }
    const auto before = testing::VolumeSnapshot(stick.Root());

    posix::PosixFileSystem fs;
    posix::PosixTimeServices time;
    testing::RecordingHooks hooks;
    Scanner scanner(fs, time, hooks);
    scanner.SetIncludeDotNames(true);
    scanner.Start();
    scanner.RecursiveScan(stick.Root());
    platform::FileContentsReader contents;
    const VolumeFindings volume =
        InspectVolume(fs, contents, stick.Root(), family.label, hooks.rows);
    const RestorePlan plan =
        PlanRestore(volume, hooks.rows, {}, {2026, 12, 16, 18, 30, 12, 0}, '/');

    FillingJournal journal(room);
    const RecordedRestore done = RestoreRecorded(fs, plan, journal);
    lastRun = done.journalKept;
    int ticked = 0;
    for (std::size_t i = 0; i < plan.lines.size(); ++i) {
      if (!plan.lines[i].ticked) continue;
      ++ticked;
      // A line not carried out says why.
      if (!done.lines[i].done) {
        EXPECT_FALSE(done.lines[i].why.empty()) << plan.lines[i].path;
      }
    }
    EXPECT_EQ(done.moved + done.unhidden + done.failed, ticked);

    const JournalParse parsed = ParseJournal(journal.text);
    ASSERT_TRUE(parsed.journal) << parsed.error;
    auto expected = before;
    auto after = std::map<std::string, std::string>();
    for (const UndoResult& r : UndoUnhide(fs, *parsed.journal)) {
      if (r.outcome == UndoOutcome::kNotRecorded && !done.journalKept) {
        // Unhidden, in its place, and said to be beyond the undo.
        const std::string relative = r.path.substr(stick.Root().size());
        ASSERT_TRUE(expected.contains(relative)) << r.path;
        expected.erase(relative);
        EXPECT_EQ(fs.ReadAttributes(r.path) & kAttrHidden, 0u) << r.path;
        continue;
      }
      EXPECT_FALSE(tarnwick::IsSkipped(r.outcome)) << r.path << ": " << UndoOutcomeText(r.outcome);
    }
    auto now = testing::VolumeSnapshot(stick.Root());
    for (auto it = now.begin(); it != now.end();) {
      it = expected.contains(it->first) || !before.contains(it->first) ? std::next(it)
                                                                       : now.erase(it);
    }
    EXPECT_EQ(now, expected);
  }
}

}  // namespace
}  // namespace tarnwick
