// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the events of a walk into what the scan hands out: hook calls, result
// rows, counters and reports, on the scan's own thread.

#include <cstdint>
#include <string>
#include <vector>

#include "scan_hooks.h"
#include "scan_progress.h"
#include "walk_events.h"

namespace tarnwick {

class ScanDelivery final : public WalkEvents {
 public:
  // Delivers the events of the walk of `rootPath`, whose FolderOpened was told.
  ScanDelivery(ScanHooks& hooks, TimeServices& time, char delimiter, ScanProgress& progress,
               std::string rootPath);

  // True once the hooks asked for the abort.
  bool Aborted() const { return aborted_; }

  bool EntryFetched(bool dotName) override;
  void NamePassedOver(std::string_view name) override;
  void AttributesNotRead(std::string_view name, const SystemError& error) override;
  void HiddenEntry(std::string_view name, Attributes attrs,
                   const HiddenEntryDetails& details) override;
  void FolderEntered(std::string_view name) override;
  void FolderNotOpened(std::string_view name, const SystemError& error) override;
  void FolderLeft(const SystemError* listingFailed) override;

 private:
  std::string ChildPath(std::string_view name) const;
  void Report(ScanProblem::Kind kind, std::string path, const SystemError& error);

  ScanHooks& hooks_;
  TimeServices& time_;
  char delimiter_;
  ScanProgress& progress_;
  std::string path_;
  std::vector<std::size_t> parentLengths_;
  bool aborted_ = false;
};

}  // namespace tarnwick
