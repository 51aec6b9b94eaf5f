// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A receiver of walk events that keeps every call with every argument, so two
// ways of delivering a walk can be compared whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/walk_events.h"

namespace tarnwick::testing {

// Records a walk as a list of plain values that can be compared and printed. WalkCalls receives
// the events, turns each into a WalkCall with the helper functions, and appends it to its list in
// the order of arrival. A test can build its expected list with the same helpers, and SameCalls
// then names the first call that differs.
struct WalkCall {
  enum class Kind : std::uint8_t {
    kEntryFetched,
    kNamePassedOver,
    kAttributesNotRead,
    kHiddenEntry,
    kFolderEntered,
    kFolderNotOpened,
    kFolderLeft,
  };
  // A helper sets only the fields its event carries and leaves the rest at these defaults, which
  // is what makes comparing whole records meaningful.
  Kind kind = Kind::kEntryFetched;
  bool dotName = false;
  std::string name;
  Attributes attributes = 0;
  std::optional<EntryDetails> details;
  std::optional<SystemError> error;
  // Being defaulted, the comparison takes in a newly added field by itself; PrintTo has to be
  // extended by hand to show it.
  friend bool operator==(const WalkCall&, const WalkCall&) = default;
};

// Relies on the default kind being kEntryFetched.
inline WalkCall Fetched(bool dotName) {
  WalkCall call;
  call.dotName = dotName;
  return call;
}

inline WalkCall Named(WalkCall::Kind kind, std::string_view name) {
  WalkCall call;
  call.kind = kind;
  call.name = std::string(name);
  return call;
}

inline WalkCall Failed(WalkCall::Kind kind, std::string_view name, SystemError error) {
  WalkCall call = Named(kind, name);
  call.error = std::move(error);
  return call;
}

inline WalkCall Hidden(std::string_view name, Attributes attrs,
                       std::optional<EntryDetails> details) {
  WalkCall call = Named(WalkCall::Kind::kHiddenEntry, name);
  call.attributes = attrs;
  call.details = std::move(details);
  return call;
}

// An empty error means that the folder was left without a listing failure.
inline WalkCall Left(std::optional<SystemError> listingFailed) {
  WalkCall call;
  call.kind = WalkCall::Kind::kFolderLeft;
  call.error = std::move(listingFailed);
  return call;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WalkCall. The kind prints as its position in the enum: 3 is kHiddenEntry.
inline void PrintTo(const WalkCall& call, std::ostream* out) {
  *out << "{kind " << static_cast<int>(call.kind) << ", dot " << call.dotName << ", name \""
       << call.name << "\", attributes " << call.attributes;
  if (const auto& d = call.details) {
    *out << ", details {size " << d->size << ", created "
         << (d->creationTime ? std::to_string(*d->creationTime) : "none") << ", written "
         << d->lastWriteTime << ", identity " << d->identity.device << "/" << d->identity.inode
         << "/" << d->identity.known << ", attributes " << d->attributes << "}";
  }
  if (const auto& e = call.error) *out << ", error " << e->code << " \"" << e->text << "\"";
  *out << "}";
}

// Success when both walks told the same calls; otherwise the first that differs.
inline ::testing::AssertionResult SameCalls(const std::vector<WalkCall>& actual,
                                            const std::vector<WalkCall>& expected) {
  const std::size_t common = std::min(actual.size(), expected.size());
  // The shared part is compared before the lengths, so a list of 5 against one of 7 that differs
  // at index 2 reports call 2 and not the count.
  for (std::size_t i = 0; i < common; ++i) {
    if (!(actual[i] == expected[i])) {
      return ::testing::AssertionFailure()
             << "call " << i << " is " << ::testing::PrintToString(actual[i]) << ", not "
             << ::testing::PrintToString(expected[i]);
    }
  }
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << actual.size() << " calls instead of " << expected.size();
  }
  return ::testing::AssertionSuccess();
}

class WalkCalls final : public WalkEvents {
 public:
  std::vector<WalkCall> calls;
  // EntryFetched says stop once this many entries were fetched.
  std::optional<std::size_t> stopAfter;

  bool EntryFetched(bool dotName) override {
    // Tested before counting: with stopAfter at 2 two entries are recorded and the third is
    // refused without a record. Zero refuses the first entry, and an unset value sets no limit.
    if (stopAfter && fetched_ == *stopAfter) return false;
    ++fetched_;
    calls.push_back(Fetched(dotName));
    return true;
  }
  void NamePassedOver(std::string_view name) override {
    calls.push_back(Named(WalkCall::Kind::kNamePassedOver, name));
  }
  void AttributesNotRead(std::string_view name, const SystemError& error) override {
    calls.push_back(Failed(WalkCall::Kind::kAttributesNotRead, name, error));
  }
  void HiddenEntry(std::string_view name, Attributes attrs,
                   const HiddenEntryDetails& details) override {
    // The details are fetched during the event and kept by value, so the record does not need the
    // details object afterwards.
    calls.push_back(Hidden(name, attrs, details.Get()));
  }
  void FolderEntered(std::string_view name) override {
    calls.push_back(Named(WalkCall::Kind::kFolderEntered, name));
  }
  void FolderNotOpened(std::string_view name, const SystemError& error) override {
    calls.push_back(Failed(WalkCall::Kind::kFolderNotOpened, name, error));
  }
  void FolderLeft(const SystemError* listingFailed) override {
    // The error is copied out of the pointer, and null becomes an empty optional, so the record
    // stays valid after the event returns.
    calls.push_back(Left(listingFailed ? std::optional(*listingFailed) : std::nullopt));
  }

 private:
  // Counted apart from calls, which also holds events of the other kinds.
  std::size_t fetched_ = 0;
};

}  // namespace tarnwick::testing
