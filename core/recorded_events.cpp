// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorded_events.h"

#include <cstring>
#include <utility>

namespace tarnwick {

namespace {

enum Op : std::uint8_t {
  kEntries = 1,        // u32 count of entries without further events
  kDotEntry,           //
  kPassedOver,         // text name
  kAttributesNotRead,  // name, error
  kHidden,       // name, u32 attributes, u8 details?, [u64 size, u64 written, u64 dev, u64 ino, u8
                 // known,
                 //   u32 exact attributes]
  kFolderTaken,  // name, u32 task
  kFolderEntered,    // name
  kFolderNotOpened,  // name, error
  kFolderLeft,       // u8 failed, [error]
};

class RecordedDetails final : public HiddenEntryDetails {
 public:
  explicit RecordedDetails(std::optional<EntryDetails> details) : details_(std::move(details)) {}
  std::optional<EntryDetails> Get() const override { return details_; }

 private:
  std::optional<EntryDetails> details_;
};

}  // namespace

std::string EventRecorder::Take() {
  runAt_ = std::string::npos;
  entries_ = 0;
  return std::exchange(bytes_, {});
}

void EventRecorder::Op(std::uint8_t op) {
  runAt_ = std::string::npos;
  bytes_ += static_cast<char>(op);
}

void EventRecorder::U32(std::uint32_t value) {
  char raw[sizeof value];
  std::memcpy(raw, &value, sizeof value);
  bytes_.append(raw, sizeof raw);
}

void EventRecorder::U64(std::uint64_t value) {
  char raw[sizeof value];
  std::memcpy(raw, &value, sizeof value);
  bytes_.append(raw, sizeof raw);
}

void EventRecorder::Text(std::string_view text) {
  U32(static_cast<std::uint32_t>(text.size()));
  bytes_.append(text);
}

void EventRecorder::Error(const SystemError& error) {
  U32(static_cast<std::uint32_t>(error.code));
  Text(error.text);
}

bool EventRecorder::EntryFetched(bool dotName) {
  if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return false;
  ++entries_;
  if (dotName) {
    Op(kDotEntry);
    return true;
  }
  if (runAt_ == std::string::npos) {
    Op(kEntries);
    runAt_ = bytes_.size();
    U32(0);
  }
  std::uint32_t count;
  std::memcpy(&count, bytes_.data() + runAt_, sizeof count);
  ++count;
  std::memcpy(bytes_.data() + runAt_, &count, sizeof count);
  return true;
}

void EventRecorder::NamePassedOver(std::string_view name) {
  Op(kPassedOver);
  Text(name);
}

void EventRecorder::AttributesNotRead(std::string_view name, const SystemError& error) {
  Op(kAttributesNotRead);
  Text(name);
  Error(error);
}

void EventRecorder::HiddenEntry(std::string_view name, Attributes attrs,
                                const HiddenEntryDetails& details) {
  Op(kHidden);
  Text(name);
  U32(attrs);
  const std::optional<EntryDetails> found = details.Get();
  bytes_ += static_cast<char>(found.has_value());
  if (found) {
    U64(found->size);
    U64(found->lastWriteTime);
    U64(found->identity.device);
    U64(found->identity.inode);
    bytes_ += static_cast<char>(found->identity.known);
    U32(found->attributes);
  }
}

bool EventRecorder::TakeFolder(DirectoryListing& listing, std::string_view name) {
  if (!taker_) return false;
  const std::optional<std::uint32_t> task = taker_(listing, name);
  if (!task) return false;
  Op(kFolderTaken);
  Text(name);
  U32(*task);
  return true;
}

void EventRecorder::FolderEntered(std::string_view name) {
  Op(kFolderEntered);
  Text(name);
}

void EventRecorder::FolderNotOpened(std::string_view name, const SystemError& error) {
  Op(kFolderNotOpened);
  Text(name);
  Error(error);
}

void EventRecorder::FolderLeft(const SystemError* listingFailed) {
  Op(kFolderLeft);
  bytes_ += static_cast<char>(listingFailed != nullptr);
  if (listingFailed != nullptr) Error(*listingFailed);
}

std::uint8_t EventPlayer::ReadOp() { return static_cast<std::uint8_t>(bytes_[at_++]); }

std::uint32_t EventPlayer::ReadU32() {
  std::uint32_t value;
  std::memcpy(&value, bytes_.data() + at_, sizeof value);
  at_ += sizeof value;
  return value;
}

std::uint64_t EventPlayer::ReadU64() {
  std::uint64_t value;
  std::memcpy(&value, bytes_.data() + at_, sizeof value);
  at_ += sizeof value;
  return value;
}

std::string_view EventPlayer::ReadText() {
  const std::uint32_t size = ReadU32();
  const std::string_view text(bytes_.data() + at_, size);
  at_ += size;
  return text;
}

SystemError EventPlayer::ReadError() {
  SystemError error;
  error.code = static_cast<int>(ReadU32());
  error.text = std::string(ReadText());
  return error;
}

EventPlayer::Step EventPlayer::Next(WalkEvents& receiver) {
  if (runLeft_ > 0) {
    --runLeft_;
    return receiver.EntryFetched(false) ? Step::kDelivered : Step::kStopped;
  }
  if (at_ >= bytes_.size()) return Step::kEnd;
  switch (ReadOp()) {
    case kEntries:
      runLeft_ = ReadU32();
      return Next(receiver);
    case kDotEntry:
      return receiver.EntryFetched(true) ? Step::kDelivered : Step::kStopped;
    case kPassedOver:
      receiver.NamePassedOver(ReadText());
      return Step::kDelivered;
    case kAttributesNotRead: {
      const std::string_view name = ReadText();
      receiver.AttributesNotRead(name, ReadError());
      return Step::kDelivered;
    }
    case kHidden: {
      const std::string_view name = ReadText();
      const Attributes attrs = ReadU32();
      std::optional<EntryDetails> details;
      if (ReadOp() != 0) {
        details.emplace();
        details->size = ReadU64();
        details->lastWriteTime = ReadU64();
        details->identity.device = ReadU64();
        details->identity.inode = ReadU64();
        details->identity.known = ReadOp() != 0;
        details->attributes = ReadU32();
      }
      receiver.HiddenEntry(name, attrs, RecordedDetails(std::move(details)));
      return Step::kDelivered;
    }
    case kFolderTaken:
      folderName_ = ReadText();
      task_ = ReadU32();
      return Step::kFolderTaken;
    case kFolderEntered:
      receiver.FolderEntered(ReadText());
      return Step::kDelivered;
    case kFolderNotOpened: {
      const std::string_view name = ReadText();
      receiver.FolderNotOpened(name, ReadError());
      return Step::kDelivered;
    }
    case kFolderLeft:
      if (ReadOp() != 0) {
        const SystemError error = ReadError();
        receiver.FolderLeft(&error);
      } else {
        receiver.FolderLeft(nullptr);
      }
      return Step::kDelivered;
    default:
      at_ = bytes_.size();  // cannot happen: the recorder writes only the ops above
      return Step::kEnd;
  }
}

}  // namespace tarnwick
