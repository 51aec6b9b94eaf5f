// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the hidden-entry walk over a real tree on disk.
//
// The tree is the one tarnwick-make-tree builds with its defaults but
// 100,000 entries, under /tmp; it is made on the first run and kept. Set
// TARNWICK_BENCH_TREE to walk another tree instead (it must exist).
//
//   RecursiveScan/NoOpHooks    the walk with hooks that do nothing: the engine's own cost
//   RecursiveScan/UiLikeHooks  the walk with the per-entry work a window adds: a clock
//                              read per delivered entry, counter text at every refresh,
//                              every row kept in a list
//   ListingOnly                opening and listing every directory, no attribute read:
//                              what the walk costs before one xattr is read
//   CheapestLoop               the yardstick of tarnwick-cheapest-loop, in the same process
//
// The machine these run on is often shared: run with repetitions and random
// interleaving, so that a busy spell weighs on every benchmark alike:
//
//   walk_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/cheapest_loop.h"
#include "core/scan.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"

namespace {

using namespace tarnwick;

constexpr const char* kDefaultTree = "/tmp/tarnwick-bench/tree-100k";

// The tree to walk; built with tarnwick-make-tree when the default one is missing.
const std::string& TreeRoot() {
  static const std::string root = [] {
    if (const char* given = std::getenv("TARNWICK_BENCH_TREE"); given && *given) {
      return std::string(given);
    }
    const std::string tree = kDefaultTree;
    const std::string ready = tree + ".ready";
    struct stat st {};
    if (::stat(ready.c_str(), &st) != 0) {
      const std::string command = std::string("mkdir -p /tmp/tarnwick-bench && rm -rf '") + tree +
                                  "' && '" TARNWICK_MAKE_TREE "' --entries 100000 '" + tree +
                                  "' >&2 && touch '" + ready + "'";
      if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "walk_bench: could not build %s\n", tree.c_str());
        std::exit(1);
      }
    }
    return tree;
  }();
  return root;
}

// One walk before the first measurement, so that every benchmark meets a warm cache.
void WarmUp(const std::string& root);

const std::string& WarmTree() {
  static const bool warmed = [] {
    WarmUp(TreeRoot());
    return true;
  }();
  (void)warmed;
  return TreeRoot();
}

class NoOpHooks final : public ScanHooks {
 public:
  void ProcessEvents() override {}
  bool AbortRequested() override { return false; }
  ScanFilters Filters() override { return {}; }
  void ShowCounters(const ScanCounters&) override {}
  void AddRow(ResultRow&& row) override { benchmark::DoNotOptimize(row); }
};

class UiLikeHooks final : public ScanHooks {
 public:
  void ProcessEvents() override {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    benchmark::DoNotOptimize(now);
  }
  bool AbortRequested() override { return abort_; }
  ScanFilters Filters() override { return {}; }
  void ShowCounters(const ScanCounters& c) override {
    counterText_ = "Files Scanned: " + std::to_string(c.scanned) +
                   ", Hidden Files: " + std::to_string(c.hidden);
    benchmark::DoNotOptimize(counterText_);
  }
  void AddRow(ResultRow&& row) override { rows_.push_back(std::move(row)); }
  void FolderOpened(const std::string& path) override { folder_ = path; }
  void Clear() { rows_.clear(); }

 private:
  volatile bool abort_ = false;
  std::string counterText_;
  std::string folder_;
  std::vector<ResultRow> rows_;
};

template <class Hooks>
void ScanTree(benchmark::State& state) {
  const std::string& root = WarmTree();
  posix::PosixFileSystem fs;
  posix::PosixTimeServices time;
  Hooks hooks;
  Scanner scanner(fs, time, hooks);
  std::int64_t scanned = 0;
  std::int64_t rows = 0;
  for (auto _ : state) {
    if constexpr (requires { hooks.Clear(); }) hooks.Clear();
    scanner.Start();
    scanner.RecursiveScan(root);
    const ScanCounters& c = scanner.Counters();
    scanned = c.scanned;
    rows = c.hidden + c.system + c.directories;
  }
  state.SetItemsProcessed(state.iterations() * scanned);
  state.counters["entries"] = static_cast<double>(scanned);
  state.counters["rows"] = static_cast<double>(rows);
  if (scanned == 0) state.SkipWithError("the tree holds no entries");
}

// Lists every directory and opens every subdirectory, as the walk does, without reading attributes.
std::int64_t ListAll(DirectoryListing& listing) {
  std::int64_t entries = 0;
  ListedEntry entry;
  while (listing.Next(entry)) {
    if (entry.name.empty() || entry.name.front() == '.') continue;
    ++entries;
    if (entry.isDirectory) {
      if (auto child = listing.OpenEntry(kMaskAll)) entries += ListAll(*child);
    }
  }
  return entries;
}

void BM_ListingOnly(benchmark::State& state) {
  const std::string& root = WarmTree();
  posix::PosixFileSystem fs;
  std::int64_t entries = 0;
  for (auto _ : state) {
    auto listing = fs.ListFolder(root, kMaskAll);
    if (!listing) {
      state.SkipWithError("the tree cannot be listed");
      return;
    }
    entries = ListAll(*listing);
  }
  state.SetItemsProcessed(state.iterations() * entries);
  state.counters["entries"] = static_cast<double>(entries);
}

void WarmUp(const std::string& root) {
  posix::PosixFileSystem fs;
  posix::PosixTimeServices time;
  NoOpHooks hooks;
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  scanner.RecursiveScan(root);
}

void BM_CheapestLoop(benchmark::State& state) {
  const std::string& root = WarmTree();
  std::uint64_t entries = 0;
  for (auto _ : state) {
    const auto totals = tarnwick::bench::CheapestLoop(root.c_str());
    if (!totals) {
      state.SkipWithError("the tree cannot be opened");
      return;
    }
    entries = totals->entries;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries));
  state.counters["entries"] = static_cast<double>(entries);
}

void BM_RecursiveScan_NoOpHooks(benchmark::State& state) { ScanTree<NoOpHooks>(state); }
void BM_RecursiveScan_UiLikeHooks(benchmark::State& state) { ScanTree<UiLikeHooks>(state); }

BENCHMARK(BM_RecursiveScan_NoOpHooks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecursiveScan_UiLikeHooks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListingOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheapestLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
