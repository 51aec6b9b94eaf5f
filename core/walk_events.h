// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a depth-first walk reads, told event by event in the order it reads it.
//
// A SubtreeReader produces these events; the scan either delivers them at once
// (one thread) or records them on a reading thread and delivers them later, in
// the same order, on the scan's own thread.

#include <optional>
#include <string_view>

#include "attributes.h"
#include "file_system.h"

namespace tarnwick {

// The size, times and identity of a hidden entry, fetched only by a receiver that wants them.
class HiddenEntryDetails {
 public:
  // nullopt when the entry has vanished since it was listed.
  virtual std::optional<EntryDetails> Get() const = 0;

 protected:
  ~HiddenEntryDetails() = default;
};

class WalkEvents {
 public:
  virtual ~WalkEvents() = default;
  // An entry was fetched (`dotName`: it is skipped, being "." or "..", or a
  // name that starts with '.' in a walk that passes those over); false when
  // the walk is to stop.
  virtual bool EntryFetched(bool dotName) = 0;
  // The entry `name` of the current folder, fetched as a dot name, was passed
  // over: neither examined nor entered ("." and ".." are never told).
  virtual void NamePassedOver(std::string_view name) = 0;
  // The attributes of the entry `name` of the current folder could not be read.
  virtual void AttributesNotRead(std::string_view name, const SystemError& error) = 0;
  // The entry `name` of the current folder carries the hidden attribute.
  virtual void HiddenEntry(std::string_view name, Attributes attrs,
                           const HiddenEntryDetails& details) = 0;
  // Offered each directory entry before the walk opens it: true when the
  // receiver walks that folder elsewhere (its events come in its place), so the
  // walk goes on with the next entry.
  virtual bool TakeFolder(DirectoryListing& /*listing*/, std::string_view /*name*/) {
    return false;
  }
  // The walk went down into the folder `name` of the current folder.
  virtual void FolderEntered(std::string_view name) = 0;
  // The folder `name` of the current folder could not be opened for listing.
  virtual void FolderNotOpened(std::string_view name, const SystemError& error) = 0;
  // The walk leaves the current folder; `listingFailed` when its listing ended
  // in an error (the rest of the folder was not examined).
  virtual void FolderLeft(const SystemError* listingFailed) = 0;
};

}  // namespace tarnwick
