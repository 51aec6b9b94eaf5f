// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events of a walk kept as compact bytes, to be delivered later in the same
// order: a run of plain entries costs five bytes, an entered folder its name.

#include <cstddef>
#include <cstdint>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "walk_events.h"

namespace tarnwick {

// Records the events it is told into a byte buffer.
class EventRecorder final : public WalkEvents {
 public:
  // Offered each folder before the walk opens it: a task number when another
  // reader is to walk it, nullopt when this walk goes on into it.
  using FolderTaker =
      std::function<std::optional<std::uint32_t>(DirectoryListing&, std::string_view)>;

  // `stop`, when given, stops the walk at its next entry once it is set, as an abort does.
  explicit EventRecorder(FolderTaker taker = {}, const std::atomic<bool>* stop = nullptr)
      : taker_(std::move(taker)), stop_(stop) {}

  // The recorded bytes and the number of entries they hold; Take() empties them.
  std::size_t Size() const { return bytes_.size(); }
  std::size_t Entries() const { return entries_; }
  std::string Take();

  bool EntryFetched(bool dotName) override;
  void NamePassedOver(std::string_view name) override;
  void AttributesNotRead(std::string_view name, const SystemError& error) override;
  void HiddenEntry(std::string_view name, Attributes attrs,
                   const HiddenEntryDetails& details) override;
  bool TakeFolder(DirectoryListing& listing, std::string_view name) override;
  void FolderEntered(std::string_view name) override;
  void FolderNotOpened(std::string_view name, const SystemError& error) override;
  void FolderLeft(const SystemError* listingFailed) override;

 private:
  // Ends the open run of plain entries and keeps `event`.
  template <class Event>
  void Record(Event event);

  FolderTaker taker_;
  std::string bytes_;
  std::size_t entries_ = 0;
  std::size_t runAt_ = std::string::npos;  // where the open run of plain entries keeps its count
  const std::atomic<bool>* stop_;
};

// Delivers recorded events one at a time.
class EventPlayer {
 public:
  enum class Step : std::uint8_t {
    kDelivered,    // one event went to the receiver
    kFolderTaken,  // a folder walked elsewhere: FolderName() and Task() say which
    kStopped,      // the receiver said stop
    kEnd,          // nothing left
  };

  explicit EventPlayer(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  Step Next(WalkEvents& receiver);
  std::string_view FolderName() const { return folderName_; }
  std::uint32_t Task() const { return task_; }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
  std::uint32_t runLeft_ = 0;  // plain entries of the current run not yet delivered
  std::string_view folderName_;
  std::uint32_t task_ = 0;
};

}  // namespace tarnwick
