// SPDX-License-Identifier: GPL-3.0-or-later
// Walk events kept as bytes come back exactly as they were told: every event,
// every argument, every field of an entry's details and of an error.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "core/recorded_events.h"
#include "support/walk_calls.h"

namespace tarnwick {
namespace {

using testing::Failed;
using testing::Fetched;
using testing::Hidden;
using testing::Left;
using testing::Named;
using testing::WalkCall;
using testing::WalkCalls;
using Kind = WalkCall::Kind;

// Hands a call's stored details to the receiver through the interface a hidden entry is told with.
// Tell can thus replay both an entry whose details were read and one that answers nullopt, such as
// "gone" in EveryEvent.
class KnownDetails final : public HiddenEntryDetails {
 public:
  explicit KnownDetails(std::optional<EntryDetails> details) : details_(std::move(details)) {}
  std::optional<EntryDetails> Get() const override { return details_; }

 private:
  std::optional<EntryDetails> details_;
};

// Tells `call` to `receiver` as a walk would.
void Tell(const WalkCall& call, WalkEvents& receiver) {
  // Null when the call holds no error. Only kFolderLeft may pass that null on; kAttributesNotRead
  // and kFolderNotOpened dereference the pointer, so a call of those kinds must carry an error.
  const SystemError* error = call.error ? &*call.error : nullptr;
  switch (call.kind) {
    case Kind::kEntryFetched:
      receiver.EntryFetched(call.dotName);
      break;
    case Kind::kNamePassedOver:
      receiver.NamePassedOver(call.name);
      break;
    case Kind::kAttributesNotRead:
      receiver.AttributesNotRead(call.name, *error);
      break;
    case Kind::kHiddenEntry:
      // The KnownDetails object is a temporary that ends with this statement, so a receiver has to
      // call Get before HiddenEntry returns and must not keep a reference to it.
      receiver.HiddenEntry(call.name, call.attributes, KnownDetails(call.details));
      break;
    case Kind::kFolderEntered:
      receiver.FolderEntered(call.name);
      break;
    case Kind::kFolderNotOpened:
      receiver.FolderNotOpened(call.name, *error);
      break;
    case Kind::kFolderLeft:
      receiver.FolderLeft(error);
      break;
  }
}

// Plays until Next answers something other than kDelivered. An end, a stop and a taken folder all
// leave the loop alike, so a test that must tell them apart drives the player itself.
std::vector<WalkCall> Played(std::string bytes, WalkCalls& receiver) {
  EventPlayer player(std::move(bytes));
  while (player.Next(receiver) == EventPlayer::Step::kDelivered) {
  }
  return receiver.calls;
}

// Gives each number its own offset from `base`, so two swapped fields can't compare equal:
// Details(1000) has size 1001, times 1002 and 1003, and identity numbers 1004 and 1005.
EntryDetails Details(std::uint64_t base) {
  EntryDetails details;
  details.size = base + 1;
  details.creationTime = base + 2;
  details.lastWriteTime = base + 3;
  details.identity = {base + 4, base + 5, true};
  details.attributes = kAttrHidden | kAttrReadOnly | kAttrArchive;
  return details;
}

// Every event, with every field set and no two alike; names of every kind.
std::vector<WalkCall> EveryEvent() {
  // This base fills the upper 32 bits of each number. A size cut to 32 bits would come back as 1
  // instead of 0xFFFF'FFFF'0000'0001.
  EntryDetails noCreation = Details(0xFFFF'FFFF'0000'0000u);
  noCreation.creationTime.reset();
  noCreation.identity.known = false;
  const SystemError denied{13, "Permission denied"};
  const SystemError ioError{5, "Input/output error"};
  const SystemError unnamed{-7, ""};
  // The list holds five kEntryFetched calls, a count that the tests below rely on: one expects
  // Entries() to be 5, another stops at entries 0 to 4. Adding an entry here means changing both.
  // The name with a NUL byte is given its length, 10, because a plain literal would end at "nul".
  return {
      Fetched(false),
      Fetched(false),
      Fetched(true),
      Named(Kind::kNamePassedOver, ".profile"),
      Fetched(false),
      Failed(Kind::kAttributesNotRead, "caf\xE9", denied),
      Fetched(false),
      Hidden("\xFF\xFE", kAttrHidden | kAttrSystem, Details(1000)),
      Hidden("", kAttrHidden | kAttrDirectory, noCreation),
      Hidden("gone", kAttrHidden, std::nullopt),
      Named(Kind::kFolderEntered, "new\nline"),
      Failed(Kind::kFolderNotOpened, std::string_view("nul\0inside", 10), ioError),
      Left(unnamed),
      Named(Kind::kFolderEntered, ""),
      Left(std::nullopt),
  };
}

TEST(RecordedEvents, EveryEventAndFieldComesBackAsTold) {
  const std::vector<WalkCall> told = EveryEvent();
  EventRecorder recorder;
  for (const WalkCall& call : told) Tell(call, recorder);
  EXPECT_EQ(recorder.Entries(), 5u);
  WalkCalls played;
  EXPECT_TRUE(SameCalls(Played(recorder.Take(), played), told));
  // Take has moved the bytes out, so the recorder counts as empty again.
  EXPECT_EQ(recorder.Size(), 0u);
}

TEST(RecordedEvents, ARunOfPlainEntriesCostsFiveBytes) {
  EventRecorder recorder;
  for (int i = 0; i < 100000; ++i) recorder.EntryFetched(false);
  // The size stays at five bytes for 100000 calls, so a run of equal plain entries has to be kept
  // as a count and not as one record for each. The playback below must expand it to the full
  // number again.
  EXPECT_EQ(recorder.Size(), 5u);
  EXPECT_EQ(recorder.Entries(), 100000u);
  WalkCalls played;
  EXPECT_EQ(Played(recorder.Take(), played).size(), 100000u);
}

// The calls of `told` before its entry number `entry` (from 0).
std::vector<WalkCall> BeforeEntry(const std::vector<WalkCall>& told, std::size_t entry) {
  std::vector<WalkCall> before;
  for (const WalkCall& call : told) {
    // The count goes down only at a kEntryFetched call, because && skips the decrement for the
    // other kinds. With `entry` 1, the first fetched entry lowers it to 0 and is kept, and the
    // second ends the loop, leaving one call. With 0 the result is empty.
    if (call.kind == Kind::kEntryFetched && entry-- == 0) break;
    before.push_back(call);
  }
  return before;
}

TEST(RecordedEvents, TheReceiverStopsThePlaybackAtTheEntryItRefuses) {
  const std::vector<WalkCall> told = EveryEvent();
  EventRecorder recorder;
  for (const WalkCall& call : told) Tell(call, recorder);
  const std::string bytes = recorder.Take();
  for (std::size_t stopAfter = 0; stopAfter < 5; ++stopAfter) {
    SCOPED_TRACE(stopAfter);
    // Each round plays a copy of the same bytes from the start, so `bytes` must not be moved from
    // here.
    EventPlayer player(bytes);
    WalkCalls played;
    played.stopAfter = stopAfter;
    EventPlayer::Step step;
    // `step` is declared outside the loop so that the check below can tell a refusal, kStopped,
    // from bytes that simply ran out, kEnd.
    while ((step = player.Next(played)) == EventPlayer::Step::kDelivered) {
    }
    EXPECT_EQ(step, EventPlayer::Step::kStopped);
    EXPECT_TRUE(SameCalls(played.calls, BeforeEntry(told, stopAfter)));
  }
}

TEST(RecordedEvents, AStopFlagEndsTheWalkAtItsNextEntry) {
  std::atomic<bool> stop{false};
  // The recorder gets the address of the flag, which is declared first and so outlives it. The
  // empty first argument stands where a folder taker would go.
  EventRecorder recorder({}, &stop);
  EXPECT_TRUE(recorder.EntryFetched(false));
  stop = true;
  EXPECT_FALSE(recorder.EntryFetched(false));
  // The refused entry isn't counted, so the count stays at 1.
  EXPECT_EQ(recorder.Entries(), 1u);
}

// A listing the taker is shown but never reads.
class UnreadListing final : public DirectoryListing {
 public:
  bool Next(ListedEntry&) override { return false; }
  Attributes EntryAttributes() override { return kInvalidAttributes; }
  std::optional<EntryDetails> EntryDetailsNow() override { return std::nullopt; }
  std::unique_ptr<DirectoryListing> OpenEntry(EnumMask) override { return nullptr; }
  std::unique_ptr<DirectoryListing> OpenEntryOnItsOwn(EnumMask) override { return nullptr; }
  ReadOutcome LastOutcome() const override { return ReadOutcome::kAbsent; }
  SystemError LastError() const override { return {}; }
};

TEST(RecordedEvents, AFolderTakenElsewhereIsPlayedAsItsMarker) {
  // The taker answers with a task number to claim a folder, or nullopt to leave it to the walk. It
  // decides by name alone and ignores the listing. The four bytes of the number all differ, so a
  // changed byte order would show.
  EventRecorder recorder([](DirectoryListing&, std::string_view name) {
    return name == "taken\xFF" ? std::optional<std::uint32_t>(0xABCD'1234u) : std::nullopt;
  });
  UnreadListing listing;
  recorder.EntryFetched(false);
  // A folder the taker declines leaves nothing in the record: the playback below goes from the
  // first entry straight to the taken folder.
  EXPECT_FALSE(recorder.TakeFolder(listing, "kept"));
  EXPECT_TRUE(recorder.TakeFolder(listing, "taken\xFF"));
  recorder.EntryFetched(false);

  EventPlayer player(recorder.Take());
  WalkCalls played;
  EXPECT_EQ(player.Next(played), EventPlayer::Step::kDelivered);
  // The marker comes back as a step of its own, with its name and task read from the player before
  // the next call to Next. Playback then goes on with the entry recorded after it.
  EXPECT_EQ(player.Next(played), EventPlayer::Step::kFolderTaken);
  EXPECT_EQ(player.FolderName(), "taken\xFF");
  EXPECT_EQ(player.Task(), 0xABCD'1234u);
  EXPECT_EQ(player.Next(played), EventPlayer::Step::kDelivered);
  EXPECT_EQ(player.Next(played), EventPlayer::Step::kEnd);
  // Only the two entries reached the receiver; the taken folder was not told to it as a call.
  EXPECT_EQ(played.calls.size(), 2u);
}

}  // namespace
}  // namespace tarnwick
