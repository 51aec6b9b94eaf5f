// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/watcher/arrival_check.h"

#include <cstdint>

#include "core/scan.h"
#include "platform/scan_readers.h"
#include "platform/volume_root_check.h"

namespace tarnwick::ui {

namespace {

// Counts and keeps nothing: the counters are all the watcher tells.
class CountingHooks final : public ScanHooks {
 public:
  void ProcessEvents() override {}
  bool AbortRequested() override { return false; }
  ScanFilters Filters() override { return {}; }
  void ShowCounters(const ScanCounters&) override {}
  void AddRow(ResultRow&&) override {}
};

}  // namespace

RootCheck CheckArrivedVolume(FileSystem& fs, TimeServices& time, const Drive& drive) {
  CountingHooks hooks;
  Scanner scanner(fs, time, hooks);
  scanner.SetReaders(platform::ScanReaders());
  scanner.Start();
  scanner.RecursiveScan(WithoutTrailingDelimiter(drive.root));
  RootCheck findings = platform::CheckVolumeRoot(fs, drive);
  // Every row is a hidden entry, whichever kind it is listed as.
  const ScanCounters& counters = scanner.Counters();
  findings.hiddenEntries = static_cast<std::uint64_t>(counters.hidden) +
                           static_cast<std::uint64_t>(counters.system) +
                           static_cast<std::uint64_t>(counters.directories);
  return findings;
}

}  // namespace tarnwick::ui
