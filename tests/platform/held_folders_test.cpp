// SPDX-License-Identifier: GPL-3.0-or-later
// The folders one selection's actions share are opened once and reused by
// the next action: a selection spread over sibling folders and a chain deeper
// than the handles kept is unhidden and undone whole, and a folder replaced
// between two actions of one selection (renamed away, swapped for a link, a
// folder above it replaced) is never acted through.
#include <dirent.h>
#include <grp.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/recorded_unhide.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "platform/posix/posix_file_system.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"
#include "support/memory_journal.h"

namespace tarnwick {
namespace {

using testing::MemoryJournal;
using testing::TempTree;

FileIdentity IdentityOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return {st.st_dev, st.st_ino, true};
}

int OpenDescriptors() {
  int count = 0;
  if (DIR* fds = ::opendir("/proc/self/fd")) {
    while (::readdir(fds) != nullptr) ++count;
    ::closedir(fds);
  }
  return count;
}

// The real file system, with `between` run before the action on entry
// number `at` (counted from 0) is found.
class BetweenActions final : public testing::ForwardingFileSystem {
 public:
  BetweenActions(FileSystem& real, int at, std::function<void()> between)
      : ForwardingFileSystem(real), at_(at), between_(std::move(between)) {}

  std::unique_ptr<ActionEntry> OpenForAction(const std::string& path,
                                             const FileIdentity& expected) override {
    if (opened_++ == at_) between_();
    return Inner().OpenForAction(path, expected);
  }

 private:
  int at_;
  std::function<void()> between_;
  int opened_ = 0;
};

class HeldFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  void Hidden(const std::string& relative) {
    tree.File(relative, "x");
    tree.SetDos(relative, kAttrHidden | kAttrArchive);
  }

  std::vector<UnhideTarget> Targets(const std::vector<std::string>& relatives) {
    std::vector<UnhideTarget> targets;
    for (const std::string& r : relatives)
      targets.push_back({tree.Path(r), IdentityOf(tree.Path(r))});
    return targets;
  }

  TempTree tree;
  posix::PosixFileSystem fs;
};

TEST_F(HeldFolders, ASelectionAcrossSiblingFoldersAndADeepChainIsUnhiddenAndUndoneWhole) {
  // 80 levels: more than the handles the chain keeps, so that going up
  // reaches the folders above them again.
  std::string deep = "deep";
  std::vector<std::string> deepEntries;
  for (int level = 1; level <= 80; ++level) {
    deep += "/d";
    if (level % 20 == 0 || level == 1) deepEntries.push_back(deep + "/h");
  }
  std::vector<std::string> selection = {"a/x1",   "b/y1", "a/c/z1", "a/x2",   "b/y2",
                                        "a/c/z2", "a/x3", "b/c/z3", "top.exe"};
  // Deepest first and back down again, as a walk's rows come and go.
  for (auto it = deepEntries.rbegin(); it != deepEntries.rend(); ++it) selection.push_back(*it);
  selection.insert(selection.begin() + 4, "deep/d/h1");
  selection.push_back(deepEntries.back().substr(0, deepEntries.back().size() - 2) + "/h2");
  for (const std::string& entry : selection) Hidden(entry);

  const int descriptors = OpenDescriptors();
  MemoryJournal journal;
  const RecordedUnhide done = UnhideRecorded(fs, Targets(selection), &journal);
  for (std::size_t i = 0; i < selection.size(); ++i) {
    EXPECT_TRUE(done.unhidden[i]) << selection[i] << ": " << done.why[i];
    EXPECT_EQ(tree.DosRaw(selection[i]), "0x20") << selection[i];
  }
  // Nothing stays open once the selection is done.
  EXPECT_EQ(OpenDescriptors(), descriptors);

  const JournalParse parsed = ParseJournal(journal.text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  const std::vector<UndoResult> results = UndoUnhide(fs, *parsed.journal);
  ASSERT_EQ(results.size(), selection.size());
  for (const UndoResult& r : results) {
    EXPECT_EQ(r.outcome, UndoOutcome::kRestored) << r.path;
  }
  for (const std::string& entry : selection) EXPECT_EQ(tree.DosRaw(entry), "0x22") << entry;
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST_F(HeldFolders, ASelectionOfMoreEntriesThanDescriptorsIsUnhiddenAndUndoneWhole) {
  std::vector<std::string> selection;
  for (int i = 0; i < 300; ++i) {
    selection.push_back("many/f" + std::to_string(i));
    Hidden(selection.back());
  }
  const auto targets = Targets(selection);
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit low = saved;
  low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 100);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  struct Restore {
    rlimit limit;
    ~Restore() { ::setrlimit(RLIMIT_NOFILE, &limit); }
  } restore{saved};

  MemoryJournal journal;
  const RecordedUnhide done = UnhideRecorded(fs, targets, &journal);
  const JournalParse parsed = ParseJournal(journal.text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  for (std::size_t i = 0; i < selection.size(); ++i) {
    EXPECT_TRUE(done.unhidden[i]) << selection[i] << ": " << done.why[i];
  }
  const std::vector<UndoResult> results = UndoUnhide(fs, *parsed.journal);
  ASSERT_EQ(results.size(), selection.size());
  for (const UndoResult& r : results) EXPECT_EQ(r.outcome, UndoOutcome::kRestored) << r.path;
}

TEST_F(HeldFolders, AFolderThatMayOnlyBePassedThroughIsPassedThrough) {
  if (::geteuid() != 0) GTEST_SKIP() << "preparing a folder another user may not read needs root";
  constexpr uid_t kNobody = 65534;
  tree.Chmod("", 0755);
  Hidden("passage/mine/entry.exe");
  for (const char* owned : {"passage/mine", "passage/mine/entry.exe"}) {
    ASSERT_EQ(::chown(tree.Path(owned).c_str(), kNobody, kNobody), 0);
  }
  // Search permission alone: the user may pass through it, not list it.
  tree.Chmod("passage", 0711);
  const auto targets = Targets({"passage/mine/entry.exe"});
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
      ::_exit(3);
    }
    posix::PosixFileSystem asNobody;
    ::_exit(UnhideRecorded(asNobody, targets, nullptr).unhidden[0] ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(tree.DosRaw("passage/mine/entry.exe"), "0x20");
}

// What happens to the folders of "p/a/" between the first action and the second.
struct Replacement {
  const char* name;
  std::function<void(TempTree&)> replace;
};

// The twin of "p/a/second" that the path names once the folders are replaced.
void Twin(TempTree& tree, const std::string& folder) {
  tree.File(folder + "/second", "twin");
  tree.SetDos(folder + "/second", kAttrHidden | kAttrArchive);
}

void Rename(TempTree& tree, const std::string& from, const std::string& to) {
  ASSERT_EQ(::rename(tree.Path(from).c_str(), tree.Path(to).c_str()), 0) << from;
}

const Replacement kReplacements[] = {
    {"ParentRenamedAwayAnotherInItsPlace",
     [](TempTree& t) {
       Rename(t, "p/a", "p/a-moved");
       Twin(t, "p/a");
     }},
    {"ParentSwappedForALink",
     [](TempTree& t) {
       Rename(t, "p/a", "p/a-moved");
       Twin(t, "outside");
       t.Link("p/a", t.Path("outside"));
     }},
    {"GrandparentRenamedAwayAnotherInItsPlace",
     [](TempTree& t) {
       Rename(t, "p", "p-moved");
       Twin(t, "p/a");
     }},
    {"GrandparentSwappedForALink",
     [](TempTree& t) {
       Rename(t, "p", "p-moved");
       Twin(t, "outside/a");
       t.Link("p", t.Path("outside"));
     }},
};

class FolderReplacedBetweenActions : public HeldFolders,
                                     public ::testing::WithParamInterface<Replacement> {
 protected:
  // The entry "second" as the selection listed it, wherever it is now.
  std::string ListedSecond() const {
    for (const char* where : {"p/a-moved/second", "p-moved/a/second", "p/a/second"}) {
      if (tree.Exists(where)) return where;
    }
    return "p/a/second";
  }
};

TEST_P(FolderReplacedBetweenActions, UnhideDoesNotActThroughIt) {
  Hidden("p/a/first");
  Hidden("p/a/second");
  tree.Dir("outside");
  const auto targets = Targets({"p/a/first", "p/a/second"});
  BetweenActions between(fs, 1, [&] { GetParam().replace(tree); });
  MemoryJournal journal;

  const RecordedUnhide done = UnhideRecorded(between, targets, &journal);

  EXPECT_TRUE(done.unhidden[0]) << done.why[0];
  EXPECT_FALSE(done.unhidden[1]);
  // The listed entry, moved away with its folder, is not reached through the folder held.
  EXPECT_EQ(tree.DosRaw(ListedSecond()), "0x22");
  // Nor is whatever the path names now.
  for (const char* twin : {"p/a/second", "outside/second", "outside/a/second"}) {
    if (tree.Exists(twin) && std::string(twin) != ListedSecond()) {
      EXPECT_EQ(tree.DosRaw(twin), "0x22") << twin;
    }
  }
}

TEST_P(FolderReplacedBetweenActions, UndoDoesNotActThroughIt) {
  Hidden("p/a/first");
  Hidden("p/a/second");
  tree.Dir("outside");
  MemoryJournal journal;
  // Undone the last first: "second" is the first undone, "first" the second.
  UnhideRecorded(fs, Targets({"p/a/second", "p/a/first"}), &journal);
  const JournalParse parsed = ParseJournal(journal.text);
  ASSERT_TRUE(parsed.journal) << parsed.error;
  // "first" is undone first, then the folders are replaced before "second".
  BetweenActions replaced(fs, 1, [&] { GetParam().replace(tree); });
  const std::vector<UndoResult> results = UndoUnhide(replaced, *parsed.journal);

  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].outcome, UndoOutcome::kRestored) << results[0].path;
  EXPECT_EQ(results[1].outcome, UndoOutcome::kGone) << results[1].path;
  // The listed entry stays as the unhide left it: it was not found where it was.
  EXPECT_EQ(tree.DosRaw(ListedSecond()), "0x20");
  for (const char* twin : {"p/a/second", "outside/second", "outside/a/second"}) {
    if (tree.Exists(twin) && std::string(twin) != ListedSecond()) {
      EXPECT_EQ(tree.DosRaw(twin), "0x22") << twin;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Replacements, FolderReplacedBetweenActions,
                         ::testing::ValuesIn(kReplacements),
                         [](const ::testing::TestParamInfo<Replacement>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace tarnwick
