// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorded_events.h"

#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "byte_archive.h"

namespace tarnwick {

// The structs an event carries, member by member. Each binding names every
// member, so one added to the struct stops the build here until it is kept too.

template <class Archive, FieldsOf<EntryDetails> Self>
static void Fields(Archive& archive, Self& details) {
  auto& [size, creationTime, lastWriteTime, identity, attributes] = details;
  archive(size, creationTime, lastWriteTime, identity, attributes);
}

template <class Archive, FieldsOf<FileIdentity> Self>
static void Fields(Archive& archive, Self& identity) {
  auto& [device, inode, known] = identity;
  archive(device, inode, known);
}

template <class Archive, FieldsOf<SystemError> Self>
static void Fields(Archive& archive, Self& error) {
  auto& [code, text] = error;
  archive(code, text);
}

namespace {

class RecordedDetails final : public HiddenEntryDetails {
 public:
  explicit RecordedDetails(const std::optional<EntryDetails>& details) : details_(details) {}
  std::optional<EntryDetails> Get() const override { return details_; }

 private:
  const std::optional<EntryDetails>& details_;
};

// The events as kept. Each lists its fields once, for the recorder and the
// player alike, and tells itself to a receiver: false when the receiver says
// stop. Names are views: into the walk's buffer when recording, into the
// recorded bytes when playing back.
namespace kept {

struct DotEntry {
  void Fields(auto& /*archive*/) {}
  bool Tell(WalkEvents& receiver) const { return receiver.EntryFetched(true); }
};

struct PassedOver {
  std::string_view name;
  void Fields(auto& archive) { archive(name); }
  bool Tell(WalkEvents& receiver) const {
    receiver.NamePassedOver(name);
    return true;
  }
};

struct AttributesNotRead {
  std::string_view name;
  SystemError error;
  void Fields(auto& archive) { archive(name, error); }
  bool Tell(WalkEvents& receiver) const {
    receiver.AttributesNotRead(name, error);
    return true;
  }
};

struct Hidden {
  std::string_view name;
  Attributes attributes = 0;
  std::optional<EntryDetails> details;  // nullopt: vanished since it was listed
  void Fields(auto& archive) { archive(name, attributes, details); }
  bool Tell(WalkEvents& receiver) const {
    receiver.HiddenEntry(name, attributes, RecordedDetails(details));
    return true;
  }
};

// Not told: the player stops at it, for its caller to follow the task.
struct FolderTaken {
  std::string_view name;
  std::uint32_t task = 0;
  void Fields(auto& archive) { archive(name, task); }
};

struct FolderEntered {
  std::string_view name;
  void Fields(auto& archive) { archive(name); }
  bool Tell(WalkEvents& receiver) const {
    receiver.FolderEntered(name);
    return true;
  }
};

struct FolderNotOpened {
  std::string_view name;
  SystemError error;
  void Fields(auto& archive) { archive(name, error); }
  bool Tell(WalkEvents& receiver) const {
    receiver.FolderNotOpened(name, error);
    return true;
  }
};

struct FolderLeft {
  std::optional<SystemError> listingFailed;
  void Fields(auto& archive) { archive(listingFailed); }
  bool Tell(WalkEvents& receiver) const {
    receiver.FolderLeft(listingFailed ? &*listingFailed : nullptr);
    return true;
  }
};

}  // namespace kept

// Every plain entry costs nothing but a count, so a run of them is kept apart,
// under op 0, as a u32 the recorder raises in place.
constexpr std::uint8_t kPlainRun = 0;

// Each other event's op byte is its place in this list, plus one.
using KeptEvents =
    std::tuple<kept::DotEntry, kept::PassedOver, kept::AttributesNotRead, kept::Hidden,
               kept::FolderTaken, kept::FolderEntered, kept::FolderNotOpened, kept::FolderLeft>;

template <class Event, std::size_t I = 0>
constexpr std::uint8_t OpOf() {
  if constexpr (std::is_same_v<Event, std::tuple_element_t<I, KeptEvents>>) {
    return static_cast<std::uint8_t>(I + 1);
  } else {
    return OpOf<Event, I + 1>();
  }
}

// Reads the event kept under `op` and hands it to `use`; false when no event
// is kept under `op`.
template <std::size_t I = 0, class Use>
bool WithKeptEvent(std::uint8_t op, ByteReader& reader, Use&& use) {
  if constexpr (I == std::tuple_size_v<KeptEvents>) {
    return false;
  } else {
    if (static_cast<std::size_t>(op) != I + 1) return WithKeptEvent<I + 1>(op, reader, use);
    std::tuple_element_t<I, KeptEvents> event;
    event.Fields(reader);
    use(event);
    return true;
  }
}

}  // namespace

std::string EventRecorder::Take() {
  runAt_ = std::string::npos;
  entries_ = 0;
  return std::exchange(bytes_, {});
}

template <class Event>
void EventRecorder::Record(Event event) {
  runAt_ = std::string::npos;
  bytes_ += static_cast<char>(OpOf<Event>());
  ByteWriter writer(bytes_);
  event.Fields(writer);
}

bool EventRecorder::EntryFetched(bool dotName) {
  if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return false;
  ++entries_;
  if (dotName) {
    Record(kept::DotEntry{});
    return true;
  }
  if (runAt_ == std::string::npos) {
    bytes_ += static_cast<char>(kPlainRun);
    runAt_ = bytes_.size();
    ByteWriter writer(bytes_);
    writer(std::uint32_t{0});
  }
  std::uint32_t count;
  std::memcpy(&count, bytes_.data() + runAt_, sizeof count);
  ++count;
  std::memcpy(bytes_.data() + runAt_, &count, sizeof count);
  return true;
}

void EventRecorder::NamePassedOver(std::string_view name) { Record(kept::PassedOver{name}); }

void EventRecorder::AttributesNotRead(std::string_view name, const SystemError& error) {
  Record(kept::AttributesNotRead{name, error});
}

void EventRecorder::HiddenEntry(std::string_view name, Attributes attrs,
                                const HiddenEntryDetails& details) {
  Record(kept::Hidden{name, attrs, details.Get()});
}

bool EventRecorder::TakeFolder(DirectoryListing& listing, std::string_view name) {
  if (!taker_) return false;
  const std::optional<std::uint32_t> task = taker_(listing, name);
  if (!task) return false;
  Record(kept::FolderTaken{name, *task});
  return true;
}

void EventRecorder::FolderEntered(std::string_view name) { Record(kept::FolderEntered{name}); }

void EventRecorder::FolderNotOpened(std::string_view name, const SystemError& error) {
  Record(kept::FolderNotOpened{name, error});
}

void EventRecorder::FolderLeft(const SystemError* listingFailed) {
  Record(kept::FolderLeft{listingFailed ? std::optional(*listingFailed) : std::nullopt});
}

EventPlayer::Step EventPlayer::Next(WalkEvents& receiver) {
  if (runLeft_ > 0) {
    --runLeft_;
    return receiver.EntryFetched(false) ? Step::kDelivered : Step::kStopped;
  }
  if (at_ >= bytes_.size()) return Step::kEnd;
  const auto op = static_cast<std::uint8_t>(bytes_[at_++]);
  ByteReader reader(bytes_, at_);
  if (op == kPlainRun) {
    reader(runLeft_);
    return Next(receiver);
  }
  Step step = Step::kDelivered;
  const bool known = WithKeptEvent(op, reader, [&](auto& event) {
    if constexpr (std::is_same_v<std::decay_t<decltype(event)>, kept::FolderTaken>) {
      folderName_ = event.name;
      task_ = event.task;
      step = Step::kFolderTaken;
    } else if (!event.Tell(receiver)) {
      step = Step::kStopped;
    }
  });
  if (!known) {
    at_ = bytes_.size();  // cannot happen: the recorder keeps only the events above
    return Step::kEnd;
  }
  return step;
}

}  // namespace tarnwick
