// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan_delivery.h"

#include <utility>

namespace tarnwick {

namespace {

// Counters wrap like the 32-bit integers they are instead of overflowing.
void Increment(std::int32_t& counter) {
  counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

}  // namespace

ScanDelivery::ScanDelivery(ScanHooks& hooks, TimeServices& time, char delimiter,
                           ScanProgress& progress, std::string rootPath)
    : hooks_(hooks),
      time_(time),
      delimiter_(delimiter),
      progress_(progress),
      path_(std::move(rootPath)) {}

std::string ScanDelivery::ChildPath(std::string_view name) const {
  std::string path;
  path.reserve(path_.size() + 1 + name.size());
  path += path_;
  path += delimiter_;
  path += name;
  return path;
}

void ScanDelivery::Report(ScanProblem::Kind kind, std::string path, const SystemError& error) {
  // Once the user aborted, nothing more is said of the walk.
  if (aborted_) return;
  hooks_.CouldNotRead(ScanProblem{kind, std::move(path), error});
}

bool ScanDelivery::EntryFetched(bool dotName) {
  hooks_.ProcessEvents();
  if (hooks_.AbortRequested()) {
    aborted_ = true;
    return false;
  }
  if (dotName) return true;
  Increment(progress_.counters.scanned);
  if (RefreshDue(time_.TickCount(), progress_.lastRefresh)) {
    hooks_.ShowCounters(progress_.counters);
    progress_.lastRefresh = time_.TickCount();
  }
  return true;
}

void ScanDelivery::NamePassedOver(std::string_view name) {
  if (aborted_) return;
  Increment(progress_.counters.passedOver);
  hooks_.PassedOver(ChildPath(name));
}

void ScanDelivery::AttributesNotRead(std::string_view name, const SystemError& error) {
  // Not known to be hidden: said, never taken for "not hidden" in silence.
  Report(ScanProblem::Kind::kAttributesNotRead, ChildPath(name), error);
}

void ScanDelivery::HiddenEntry(std::string_view name, Attributes attrs,
                               const HiddenEntryDetails& details) {
  const ScanFilters filters = hooks_.Filters();
  const std::string extension = LowerExtension(name);
  const bool isDirectory = (attrs & kAttrDirectory) != 0;
  const bool leftOut = (filters.excludeSystem && (attrs & kAttrSystem)) ||
                       (filters.excludeDirectories && isDirectory) ||
                       (filters.exeOnly && !IsExecutableExtension(extension));
  if (leftOut) return;

  ResultRow row;
  row.path = ChildPath(name);
  row.kind = KindOfHiddenEntry(attrs);
  row.imageIndex = ImageIndexForExtension(extension);
  row.modifiedText = kUnknownTimeText;
  row.attributes = attrs;
  // An entry that vanished since it was listed keeps its row, with what is known of it.
  if (const auto found = details.Get()) {
    row.size = isDirectory ? 0 : found->size;
    row.identity = found->identity;
    row.lastWriteTime = found->lastWriteTime;
    if (found->attributes != kInvalidAttributes) row.attributes = found->attributes;
    if (const auto local = time_.LocalTimeOfFileTime(found->lastWriteTime)) {
      row.modifiedText = FormatModifiedText(*local, progress_.separators);
    }
  }
  const EntryKind kind = row.kind;
  hooks_.AddRow(std::move(row));
  ScanCounters& counters = progress_.counters;
  Increment(kind == EntryKind::kSystem      ? counters.system
            : kind == EntryKind::kDirectory ? counters.directories
                                            : counters.hidden);
}

void ScanDelivery::FolderEntered(std::string_view name) {
  parentLengths_.push_back(path_.size());
  path_ += delimiter_;
  path_ += name;
  hooks_.FolderOpened(path_);
}

void ScanDelivery::FolderNotOpened(std::string_view name, const SystemError& error) {
  Report(ScanProblem::Kind::kFolderNotListed, ChildPath(name), error);
}

void ScanDelivery::FolderLeft(const SystemError* listingFailed) {
  if (listingFailed != nullptr) {
    // The root of "/" is walked as "": name it as the user knows it.
    Report(ScanProblem::Kind::kFolderNotListed, path_.empty() ? std::string(1, delimiter_) : path_,
           *listingFailed);
  }
  if (!parentLengths_.empty()) {
    path_.resize(parentLengths_.back());
    parentLengths_.pop_back();
  }
}

}  // namespace tarnwick
