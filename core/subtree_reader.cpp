// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtree_reader.h"

#include <limits>

namespace tarnwick {

namespace {

class ListingDetails final : public HiddenEntryDetails {
 public:
  explicit ListingDetails(DirectoryListing& listing) : listing_(listing) {}
  std::optional<EntryDetails> Get() const override { return listing_.EntryDetailsNow(); }

 private:
  DirectoryListing& listing_;
};

}  // namespace

SubtreeReader::SubtreeReader(std::unique_ptr<DirectoryListing> root, bool includeDotNames)
    : includeDotNames_(includeDotNames) {
  stack_.push_back(std::move(root));
}

void SubtreeReader::ReadAll(WalkEvents& events) {
  Read(events, std::numeric_limits<std::size_t>::max());
}

bool SubtreeReader::Read(WalkEvents& events, std::size_t entries) {
  // An explicit stack, so that the depth of a tree is bounded by memory rather
  // than by the call stack. Each listing is the directory handle its children
  // are opened and read relative to.
  ListedEntry entry;
  while (!stack_.empty()) {
    DirectoryListing& listing = *stack_.back();
    if (!listing.Next(entry)) {
      if (listing.LastOutcome() == ReadOutcome::kFailed) {
        const SystemError error = listing.LastError();
        events.FolderLeft(&error);
      } else {
        events.FolderLeft(nullptr);
      }
      stack_.pop_back();
      continue;
    }
    const bool self = entry.name.empty() || entry.name == "." || entry.name == "..";
    const bool passedOver = !self && !includeDotNames_ && entry.name.front() == '.';
    const bool dotName = self || passedOver;
    if (!events.EntryFetched(dotName)) {
      // Stopped: this folder ends here; each folder above it ends the same way
      // when it fetches its next entry.
      events.FolderLeft(nullptr);
      stack_.pop_back();
      continue;
    }
    if (dotName) {
      if (passedOver) events.NamePassedOver(entry.name);
      continue;
    }

    const Attributes attrs = listing.EntryAttributes();
    if (listing.LastOutcome() == ReadOutcome::kFailed) {
      events.AttributesNotRead(entry.name, listing.LastError());
    }
    if (attrs & kAttrHidden) events.HiddenEntry(entry.name, attrs, ListingDetails(listing));
    if (attrs & kAttrDirectory) {
      if (events.TakeFolder(listing, entry.name)) {
        // walked elsewhere
      } else if (auto child = listing.OpenEntry(kMaskAll)) {
        events.FolderEntered(entry.name);
        stack_.push_back(std::move(child));
      } else if (listing.LastOutcome() == ReadOutcome::kFailed) {
        events.FolderNotOpened(entry.name, listing.LastError());
      }
    }
    if (--entries == 0) break;
  }
  return stack_.empty();
}

}  // namespace tarnwick
