// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/stick_restore_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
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
#include "support/forwarding_file_system.h"
#include "support/recording_hooks.h"
#include "support/temp_tree.h"

namespace tarnwick::testing {

namespace {

namespace stdfs = std::filesystem;

// Takes one stick through a restore and its undo and requires the volume to end as it began.
// RestoreAndUndo builds the family in a temp folder, copies it to the volume and takes a snapshot;
// then it scans, plans, restores with a journal, checks each expected finding, and undoes from the
// journal as read back from disk. VolumeSnapshot before and after are compared whole, so an entry
// left behind counts as much as one changed. The moment is fixed so that the quarantine folder's
// name is known beforehand.
constexpr CalendarTime kMoment{2026, 12, 16, 18, 30, 12, 0};
// Must spell kMoment, with full stops between hours, minutes and seconds; change both together.
constexpr const char* kMomentFolder = "Tarnwick Quarantine/2026-12-16 18.30.12";

struct Inspected {
  VolumeFindings volume;
  std::vector<ResultRow> rows;
};

// Scans root and then inspects it from the rows the scan recorded. It runs before the restore and
// again after it, each time with a new scanner and new hooks, so no rows carry over.
Inspected ScanAndInspect(FileSystem& fs, const std::string& root, const std::string& label) {
  posix::PosixTimeServices time;
  RecordingHooks hooks;
  Scanner scanner(fs, time, hooks);
  scanner.SetIncludeDotNames(true);
  scanner.Start();
  scanner.RecursiveScan(root);
  platform::FileContentsReader contents;
  Inspected inspected;
  inspected.volume = InspectVolume(fs, contents, root, label, hooks.rows);
  // Moved out only now, because InspectVolume above still reads these rows.
  inspected.rows = std::move(hooks.rows);
  return inspected;
}

// An entry whose attributes can't be read counts as not hidden; without the first test, the bits
// of kInvalidAttributes would be taken for real ones.
bool IsHidden(FileSystem& fs, const std::string& path) {
  const Attributes a = fs.ReadAttributes(path);
  return a != kInvalidAttributes && (a & kAttrHidden) != 0;
}

// Looks at the entry itself and not through a link, so a dangling link exists.
bool Exists(const std::string& path) { return stdfs::exists(stdfs::symlink_status(path)); }

}  // namespace

std::map<std::string, std::string> VolumeSnapshot(const std::string& root) {
  posix::PosixFileSystem fs;
  std::map<std::string, std::string> entries;
  for (const auto& item : stdfs::recursive_directory_iterator(root)) {
    const std::string path = item.path().string();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) continue;
    std::string state = std::to_string(st.st_mode);
    if (S_ISREG(st.st_mode)) state += " " + ReadAll(path);
    if (S_ISLNK(st.st_mode)) state += " -> " + stdfs::read_symlink(item.path()).string();
    if (!S_ISDIR(st.st_mode)) {
      state += " @" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    }
    state += " attributes=" + std::to_string(fs.ReadAttributes(path));
    // The raw values are kept beside the attribute word, so a change in how they are stored shows
    // even where the word reads the same. A volume without one of these names returns an error and
    // adds nothing.
    for (const char* name : {"user.DOSATTRIB", "system.ntfs_attrib_be"}) {
      char value[512];
      const ssize_t n = ::lgetxattr(path.c_str(), name, value, sizeof value);
      // Built with its length, since a value may hold zero bytes.
      if (n >= 0) state += std::string(" ") + name + "=" + std::string(value, std::size_t(n));
    }
    // Keys keep their leading slash, as in "/Photos/a.txt", provided root is given without one at
    // its end. Snapshots of different roots can thus be compared.
    entries[path.substr(root.size())] = state;
  }
  return entries;
}

// Works in two passes: entries with contents, times and modes first, attributes last. The ASSERT
// macros return from the function they stand in, which must therefore be void.
void CopyWithAttributes(const std::string& from, const std::string& to) {
  posix::PosixFileSystem fs;
  std::vector<std::string> copied;
  for (const auto& item : stdfs::recursive_directory_iterator(from)) {
    const std::string relative = item.path().string().substr(from.size());
    const std::string target = to + relative;
    struct stat st {};
    ASSERT_EQ(::lstat(item.path().c_str(), &st), 0);
    if (S_ISDIR(st.st_mode)) {
      // The iterator gives a folder before what is in it, so the parent is already there. An
      // existing folder fails the check: the target must start empty.
      ASSERT_EQ(::mkdir(target.c_str(), 0755), 0) << target;
    } else {
      // Written through before its times are set: an SMB client that wrote
      // back later would give the file the time of that write.
      const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      ASSERT_GE(fd, 0) << target;
      const std::string bytes = ReadAll(item.path().string());
      ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
      ::fsync(fd);
      ::close(fd);
      const struct timespec times[2] = {st.st_atim, st.st_mtim};
      ::utimensat(AT_FDCWD, target.c_str(), times, 0);
    }
    // Volumes that take no mode of a file's own refuse or ignore it: nothing to copy there.
    ::chmod(target.c_str(), st.st_mode & 07777);
    copied.push_back(relative);
  }
  // A folder's attributes once its contents are in (a read-only folder takes none after).
  for (auto it = copied.rbegin(); it != copied.rend(); ++it) {
    const Attributes attributes = fs.ReadAttributes(from + *it);
    ASSERT_NE(attributes, kInvalidAttributes) << *it;
    ASSERT_TRUE(testing::WriteAttributesAt(fs, to + *it, attributes)) << *it;
  }
}

void RestoreAndUndo(const StickFamily& family, const std::string& root,
                    const std::string& journalPath, bool modesKept) {
  posix::PosixFileSystem fs;
  {
    // The temp tree is removed at the end of this block, so everything after it works on the copy
    // alone.
    TempTree built;
    family.build(built);
    // Programs and scripts as a Linux desktop would run them.
    for (const auto& finding : family.expected) {
      if ((finding.verdict == "decoy" || finding.verdict == "payload") &&
          !stdfs::is_directory(built.Path(finding.path))) {
        // Gives the execute bits that the quarantine must take away; without them the check for
        // "still runnable" would prove nothing.
        built.Chmod(finding.path, 0755);
      }
    }
    CopyWithAttributes(built.Root(), root);
  }
  // Taken from the copy, not from the temp tree, so it holds what this volume really stored, such
  // as its own modes or rounded times.
  const auto before = VolumeSnapshot(root);
  std::map<std::string, Attributes> attributesBefore;
  for (const auto& finding : family.expected) {
    attributesBefore[finding.path] = fs.ReadAttributes(root + "/" + finding.path);
  }

  const Inspected found = ScanAndInspect(fs, root, family.label);
  const RestorePlan plan = PlanRestore(found.volume, found.rows, {true}, kMoment, '/');
  std::string error;
  const auto journal = platform::BeginUnhideJournal(journalPath, error);
  ASSERT_TRUE(journal) << error;
  const RecordedRestore done = RestoreRecorded(fs, plan, *journal);
  // The results are read by the same index as the plan's lines.
  for (std::size_t i = 0; i < plan.lines.size(); ++i) {
    EXPECT_TRUE(done.lines[i].why.empty()) << plan.lines[i].path << ": " << done.lines[i].why;
  }
  EXPECT_EQ(done.failed, 0);
  EXPECT_TRUE(done.journalKept);

  for (const auto& finding : family.expected) {
    SCOPED_TRACE(finding.path);
    const std::string path = root + "/" + finding.path;
    if (finding.verdict == "decoy" || finding.verdict == "payload") {
      EXPECT_FALSE(Exists(path));
      // The path below the stick's root is kept inside the quarantine: sysvolume/u123456.vbs ends
      // in sysvolume/u123456.vbs.quarantined under the moment's folder.
      const std::string moved = root + "/" + kMomentFolder + "/" + finding.path + ".quarantined";
      struct stat st {};
      ASSERT_EQ(::lstat(moved.c_str(), &st), 0) << moved;
      if (modesKept) {
        EXPECT_EQ(st.st_mode & 0111, 0u) << "still runnable";
      }
    } else if (finding.verdict == "hidden by the virus") {
      EXPECT_FALSE(IsHidden(fs, path));
    } else if (finding.verdict == "meant to be hidden") {
      EXPECT_EQ(fs.ReadAttributes(path), attributesBefore[finding.path]);
    } else {
      // A misleading name is the user's to move: untouched by default.
      EXPECT_TRUE(Exists(path));
    }
  }
  // A stick without decoys or payloads moves nothing, so there is no quarantine folder to look at.
  // Otherwise the second scan meets the quarantined files too, and they must not count as an
  // infection.
  if (done.moved > 0) {
    EXPECT_TRUE(IsHidden(fs, root + "/Tarnwick Quarantine"));
    EXPECT_FALSE(ScanAndInspect(fs, root, family.label).volume.Infected());
  }

  // Read from disk, so the undo rests on what was written and not on the journal object still in
  // memory.
  const platform::JournalFileText text = platform::ReadUnhideJournal(journalPath);
  ASSERT_EQ(text.status, platform::JournalFileText::Status::kRead) << text.error;
  const JournalParse parsed = ParseJournal(text.text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  for (const UndoResult& r : UndoUnhide(fs, *parsed.journal)) {
    EXPECT_FALSE(IsSkipped(r.outcome)) << r.path << ": " << UndoOutcomeText(r.outcome);
  }
  // Also proves that the quarantine folder is gone, as it would be an extra key.
  EXPECT_EQ(VolumeSnapshot(root), before);
}

}  // namespace tarnwick::testing
