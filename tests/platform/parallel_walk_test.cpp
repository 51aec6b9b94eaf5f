// SPDX-License-Identifier: GPL-3.0-or-later
// Reading ahead on several threads hands out exactly what one thread does, in
// the same order: the same events of the walk, rows, counters and reports,
// over real trees (deep, wide, mixed, with failures and vanishing entries)
// with any number of readers and with read-ahead limits tight enough to bind.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/parallel_walk.h"
#include "core/recorded_events.h"
#include "core/scan.h"
#include "core/subtree_reader.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/failing_file_system.h"
#include "support/recording_hooks.h"
#include "support/temp_tree.h"
#include "support/walk_calls.h"

namespace tarnwick {
namespace {

using testing::RecordingHooks;
using testing::TempTree;
using testing::WalkCall;
using testing::WalkCalls;

constexpr std::uint32_t H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory;

// A small deterministic generator, so every tree is the same on every run.
class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}
  std::uint32_t Next(std::uint32_t bound) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % bound;
  }

 private:
  std::uint32_t state_;
};

// Folders `fanout` wide per level down to `depth`, `files` files in each; about
// one entry in `hiddenOneIn` hidden (some also system), names of every kind.
void Grow(TempTree& tree, const std::string& at, int depth, int fanout, int files,
          std::uint32_t hiddenOneIn, Lcg& random) {
  static const char* const kNames[] = {"plain", "a,comma",   "new\nline", "caf\xE9", "-dash",
                                       ".dot",  "Setup.EXE", "x.lnk",     "\xFF\xFE"};
  const std::string prefix = at.empty() ? "" : at + "/";
  for (int i = 0; i < files; ++i) {
    const std::string name = prefix + kNames[random.Next(9)] + std::to_string(i);
    tree.File(name, std::string(random.Next(64), 'x'));
    if (random.Next(hiddenOneIn) == 0) tree.SetDos(name, random.Next(3) == 0 ? H | S : H);
  }
  if (depth == 0) return;
  for (int i = 0; i < fanout; ++i) {
    const std::string name = prefix + "dir" + std::to_string(i);
    tree.Dir(name);
    if (random.Next(hiddenOneIn) == 0) tree.SetDos(name, H | D);
    Grow(tree, name, depth - 1, fanout, files, hiddenOneIn, random);
  }
}

struct TreeCase {
  const char* name;
  void (*build)(TempTree&);
};

const TreeCase kTrees[] = {
    {"mixed",
     [](TempTree& tree) {
       Lcg random(7);
       Grow(tree, "", 4, 3, 6, 5, random);
       tree.Link("link-to-dir", tree.Path("dir0"));
       tree.Dir("empty");
       tree.SetDos("empty", H | D);
     }},
    {"wide",
     [](TempTree& tree) {
       Lcg random(11);
       Grow(tree, "", 1, 40, 60, 9, random);
       for (int i = 0; i < 3000; ++i) tree.File("big/f" + std::to_string(i));
       tree.SetDos("big/f2999", H);
     }},
    {"deep",  // deeper than the directory handles one walk keeps open
     [](TempTree& tree) {
       std::string path = "d";
       for (int level = 0; level < 150; ++level) {
         tree.File(path + "/file", "x");
         if (level % 7 == 0) tree.SetDos(path + "/file", H);
         if (level % 2 == 0) tree.File(path + "/side/leaf", "y");
         path += "/d";
       }
     }},
};

class ParallelWalkTest : public ::testing::TestWithParam<TreeCase> {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree_.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    GetParam().build(tree_);
  }

  std::unique_ptr<DirectoryListing> Root(FileSystem& fs) {
    SystemError why;
    auto root = fs.ListFolder(tree_.Root(), kMaskAll, why);
    EXPECT_NE(root, nullptr) << why.text;
    return root;
  }

  // Every event of the walk on one thread, told straight to the receiver.
  std::vector<WalkCall> EventsOnOneThread(FileSystem& fs) {
    WalkCalls calls;
    SubtreeReader(Root(fs)).ReadAll(calls);
    return calls.calls;
  }

  // The same, recorded by the readers and played back.
  std::vector<WalkCall> EventsInParallel(FileSystem& fs, unsigned readers, ReadAheadLimits limits) {
    WalkCalls calls;
    ParallelWalk(Root(fs), readers, limits).Deliver(calls);
    return calls.calls;
  }

  struct Scanned {
    std::vector<ResultRow> rows;
    std::vector<ScanProblem> problems;
    ScanCounters counters;
    int eventCalls = 0;
  };

  Scanned Scan(FileSystem& fs, unsigned readers, int abortAtCall = 0) {
    RecordingHooks hooks;
    if (abortAtCall > 0) {
      hooks.onEvents = [&hooks, abortAtCall](int call) { hooks.abort = call >= abortAtCall; };
    }
    posix::PosixTimeServices time;
    Scanner scanner(fs, time, hooks);
    scanner.SetReaders(readers);
    scanner.Start();
    scanner.RecursiveScan(tree_.Root());
    Scanned out;
    out.rows = std::move(hooks.rows);
    out.problems = std::move(hooks.problems);
    out.counters = scanner.Counters();
    out.eventCalls = hooks.eventCalls;
    return out;
  }

  // Whole rows, problems and counters, so that every field counts, one added later too.
  static void ExpectSame(const Scanned& parallel, const Scanned& single) {
    ASSERT_EQ(parallel.rows.size(), single.rows.size());
    for (std::size_t i = 0; i < single.rows.size(); ++i) {
      EXPECT_TRUE(parallel.rows[i] == single.rows[i]) << single.rows[i].path;
    }
    ASSERT_EQ(parallel.problems.size(), single.problems.size());
    for (std::size_t i = 0; i < single.problems.size(); ++i) {
      EXPECT_TRUE(parallel.problems[i] == single.problems[i]) << single.problems[i].path;
    }
    EXPECT_TRUE(parallel.counters == single.counters);
  }

  TempTree tree_;
  posix::PosixFileSystem fs_;
};

TEST_P(ParallelWalkTest, EveryEventInTheOrderOfOneThread) {
  const std::vector<WalkCall> single = EventsOnOneThread(fs_);
  ASSERT_FALSE(single.empty());
  const struct {
    unsigned readers;
    ReadAheadLimits limits;
  } kRuns[] = {
      {2, {}},     {3, {}}, {8, {}}, {2, {4, 64}},  // read-ahead limits that bind all the time
      {8, {1, 1}},
  };
  for (const auto& run : kRuns) {
    for (int repeat = 0; repeat < 3; ++repeat) {
      EXPECT_TRUE(SameCalls(EventsInParallel(fs_, run.readers, run.limits), single))
          << run.readers << " readers, limits " << run.limits.entries << "/" << run.limits.bytes;
    }
  }
}

TEST_P(ParallelWalkTest, RowsCountersAndReportsOfTheScanAsOnOneThread) {
  testing::FailingFileSystem failing(fs_, "dir1", "dir0");
  const Scanned single = Scan(failing, 1);
  ASSERT_GT(single.counters.scanned, 0);
  for (unsigned readers : {2u, 4u}) {
    SCOPED_TRACE(readers);
    ExpectSame(Scan(failing, readers), single);
  }
}

TEST_P(ParallelWalkTest, AbortAtAnyEntryHandsOutWhatOneThreadDoesUpToThere) {
  const Scanned whole = Scan(fs_, 1);
  for (int call : {1, 2, 17, whole.eventCalls / 2, whole.eventCalls - 1}) {
    SCOPED_TRACE(call);
    const Scanned single = Scan(fs_, 1, call);
    const Scanned parallel = Scan(fs_, 3, call);
    ExpectSame(parallel, single);
    // The abort is seen at the very entry it was asked at, not after reading ahead.
    if (call <= whole.eventCalls / 2) {
      EXPECT_LT(parallel.counters.scanned, whole.counters.scanned);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Trees, ParallelWalkTest, ::testing::ValuesIn(kTrees),
                         [](const auto& trial) { return std::string(trial.param.name); });

// A listing that removes the entry named `vanishing` the moment it is listed,
// before its attributes or details are read, wherever the walk reads it.
class VanishingListing final : public testing::ForwardingListing {
 public:
  VanishingListing(std::unique_ptr<DirectoryListing> real, std::string folder,
                   const std::string& vanishing)
      : ForwardingListing(std::move(real)), folder_(std::move(folder)), vanishing_(vanishing) {}

  bool Next(ListedEntry& entry) override {
    const bool more = Inner().Next(entry);
    if (!more) return false;
    name_ = std::string(entry.name);
    if (name_ == vanishing_) std::remove((folder_ + "/" + name_).c_str());
    return true;
  }

 protected:
  std::unique_ptr<DirectoryListing> Child(std::unique_ptr<DirectoryListing> child) override {
    if (!child) return nullptr;
    return std::make_unique<VanishingListing>(std::move(child), folder_ + "/" + name_, vanishing_);
  }

 private:
  std::string folder_;
  const std::string& vanishing_;
  std::string name_;
};

TEST(ParallelWalkVanishing, EntriesThatVanishWhileListedGiveTheRowsOfOneThread) {
  std::vector<std::string> results[2];
  for (int run = 0; run < 2; ++run) {
    TempTree tree;
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    for (int i = 0; i < 30; ++i) {
      const std::string folder = "f" + std::to_string(i);
      tree.File(folder + "/gone.txt", "x");
      tree.SetDos(folder + "/gone.txt", H);
      tree.File(folder + "/kept.txt", "y");
      tree.SetDos(folder + "/kept.txt", H);
    }
    posix::PosixFileSystem fs;
    const std::string vanishing = "gone.txt";
    SystemError why;
    auto root = std::make_unique<VanishingListing>(fs.ListFolder(tree.Root(), kMaskAll, why),
                                                   tree.Root(), vanishing);
    EventRecorder recorder;
    if (run == 0) {
      SubtreeReader(std::move(root)).ReadAll(recorder);
    } else {
      ParallelWalk(std::move(root), 3).Deliver(recorder);
    }
    // Play the events into a scan's delivery through a recording receiver of names.
    struct Names final : WalkEvents {
      std::vector<std::string>* out;
      bool EntryFetched(bool) override { return true; }
      void NamePassedOver(std::string_view name) override {
        out->push_back("passed over " + std::string(name));
      }
      void AttributesNotRead(std::string_view name, const SystemError&) override {
        out->push_back("unread " + std::string(name));
      }
      void HiddenEntry(std::string_view name, Attributes,
                       const HiddenEntryDetails& details) override {
        out->push_back(std::string(name) + (details.Get() ? " found" : " vanished"));
      }
      void FolderEntered(std::string_view name) override {
        out->push_back("> " + std::string(name));
      }
      void FolderNotOpened(std::string_view name, const SystemError&) override {
        out->push_back("closed " + std::string(name));
      }
      void FolderLeft(const SystemError*) override { out->push_back("<"); }
    } names;
    names.out = &results[run];
    EventPlayer player(recorder.Take());
    while (player.Next(names) == EventPlayer::Step::kDelivered) {
    }
  }
  EXPECT_EQ(results[1], results[0]);
  // The entries that stayed are all there; the vanished ones are never taken for found.
  EXPECT_EQ(std::count(results[0].begin(), results[0].end(), "kept.txt found"), 30);
  EXPECT_EQ(std::count(results[0].begin(), results[0].end(), "gone.txt found"), 0);
}

}  // namespace
}  // namespace tarnwick
