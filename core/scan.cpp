// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan.h"

#include <memory>

#include "parallel_walk.h"
#include "scan_delivery.h"
#include "subtree_reader.h"

namespace tarnwick {

Scanner::Scanner(FileSystem& fs, TimeServices& time, ScanHooks& hooks)
    : fs_(fs), time_(time), hooks_(hooks) {}

void Scanner::Start() {
  progress_ = {};
  progress_.separators = time_.Separators();
  progress_.lastRefresh = time_.TickCount();
}

void Scanner::ShowCounters() { hooks_.ShowCounters(progress_.counters); }

const ScanCounters& Scanner::Counters() const { return progress_.counters; }

void Scanner::RecursiveScan(const std::string& folder) {
  SystemError why;
  auto root = fs_.ListFolder(folder, kMaskAll, why);
  if (!root) {
    // A folder the user chose that cannot be listed is said whatever the
    // reason, vanished included: nothing of it was examined.
    hooks_.CouldNotRead(ScanProblem{ScanProblem::Kind::kFolderNotListed,
                                    folder.empty() ? std::string(1, fs_.PathDelimiter()) : folder,
                                    std::move(why)});
    return;
  }
  hooks_.FolderOpened(folder);
  ScanDelivery delivery(hooks_, time_, fs_.PathDelimiter(), progress_, folder);
  if (readers_ > 1 && fs_.CanListInParallel()) {
    ParallelWalk(std::move(root), readers_, {}, includeDotNames_).Deliver(delivery);
  } else {
    SubtreeReader(std::move(root), includeDotNames_).ReadAll(delivery);
  }
}

}  // namespace tarnwick
