// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan.h"

#include <memory>
#include <vector>

namespace tarnwick {

namespace {

// Counters wrap like the 32-bit integers they are instead of overflowing.
void Increment(std::int32_t& counter) {
  counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

std::string ChildPath(const std::string& folder, char delimiter, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path += folder;
  path += delimiter;
  path += name;
  return path;
}

}  // namespace

Scanner::Scanner(FileSystem& fs, TimeServices& time, ScanHooks& hooks)
    : fs_(fs), time_(time), hooks_(hooks) {}

void Scanner::Start() {
  counters_ = {};
  separators_ = time_.Separators();
  lastRefresh_ = time_.TickCount();
}

void Scanner::Report(ScanProblem::Kind kind, const std::string& path, SystemError error) {
  // The root of "/" is walked as "": name it as the user knows it.
  ScanProblem problem{kind, path.empty() ? std::string(1, fs_.PathDelimiter()) : path,
                      std::move(error)};
  hooks_.CouldNotRead(problem);
}

ResultRow Scanner::MakeRow(DirectoryListing& listing, const std::string& path,
                           std::string_view name, Attributes attrs,
                           const std::string& lowerExtension) {
  ResultRow row;
  row.path = path;
  row.path += fs_.PathDelimiter();
  row.path += name;
  row.kind = KindOfHiddenEntry(attrs);
  row.imageIndex = ImageIndexForExtension(lowerExtension);
  row.modifiedText = kUnknownTimeText;
  // An entry that vanished since it was listed keeps its row, with what is known of it.
  if (const auto details = listing.EntryDetailsNow()) {
    row.size = (attrs & kAttrDirectory) ? 0 : details->size;
    row.identity = details->identity;
    if (const auto local = time_.LocalTimeOfFileTime(details->lastWriteTime)) {
      row.modifiedText = FormatModifiedText(*local, separators_);
    }
  }
  return row;
}

void Scanner::RecursiveScan(const std::string& folder) {
  // Depth first with an explicit stack, so that the depth of a tree is bounded
  // by memory rather than by the call stack. Each frame's listing is the
  // directory handle its children are opened and read relative to.
  struct Frame {
    std::unique_ptr<DirectoryListing> listing;
    std::size_t pathLength;
  };
  std::vector<Frame> stack;
  std::string path = folder;
  SystemError why;
  auto rootListing = fs_.ListFolderOrSayWhy(folder, kMaskAll, why);
  if (!rootListing) {
    // A folder the user chose that cannot be listed is said whatever the
    // reason, vanished included: nothing of it was examined.
    Report(ScanProblem::Kind::kFolderNotListed, folder, std::move(why));
    return;
  }
  stack.push_back({std::move(rootListing), path.size()});
  hooks_.FolderOpened(path);

  const char delimiter = fs_.PathDelimiter();
  ListedEntry entry;
  while (!stack.empty()) {
    DirectoryListing& listing = *stack.back().listing;
    path.resize(stack.back().pathLength);
    if (!listing.Next(entry)) {
      if (listing.LastOutcome() == ReadOutcome::kFailed) {
        Report(ScanProblem::Kind::kFolderNotListed, path, listing.LastError());
      }
      stack.pop_back();
      continue;
    }
    hooks_.ProcessEvents();
    if (hooks_.AbortRequested()) {
      stack.pop_back();
      continue;
    }
    if (entry.name.empty() || entry.name.front() == '.') continue;

    Increment(counters_.scanned);
    if (RefreshDue(time_.TickCount(), lastRefresh_)) {
      hooks_.ShowCounters(counters_);
      lastRefresh_ = time_.TickCount();
    }

    const Attributes attrs = listing.EntryAttributes();
    if (listing.LastOutcome() == ReadOutcome::kFailed) {
      // Not known to be hidden: said, never taken for "not hidden" in silence.
      Report(ScanProblem::Kind::kAttributesNotRead, ChildPath(path, delimiter, entry.name),
             listing.LastError());
    }
    const bool isDirectory = (attrs & kAttrDirectory) != 0;
    if (attrs & kAttrHidden) {
      const ScanFilters filters = hooks_.Filters();
      const std::string extension = LowerExtension(entry.name);
      const bool leftOut = (filters.excludeSystem && (attrs & kAttrSystem)) ||
                           (filters.excludeDirectories && isDirectory) ||
                           (filters.exeOnly && !IsExecutableExtension(extension));
      if (!leftOut) {
        ResultRow row = MakeRow(listing, path, entry.name, attrs, extension);
        const EntryKind kind = row.kind;
        hooks_.AddRow(std::move(row));
        Increment(kind == EntryKind::kSystem      ? counters_.system
                  : kind == EntryKind::kDirectory ? counters_.directories
                                        : counters_.hidden);
      }
    }
    if (isDirectory) {
      if (auto child = listing.OpenEntry(kMaskAll)) {
        path += delimiter;
        path += entry.name;
        stack.push_back({std::move(child), path.size()});
        hooks_.FolderOpened(path);
      } else if (listing.LastOutcome() == ReadOutcome::kFailed) {
        Report(ScanProblem::Kind::kFolderNotListed, ChildPath(path, delimiter, entry.name),
               listing.LastError());
      }
    }
  }
}

}  // namespace tarnwick
