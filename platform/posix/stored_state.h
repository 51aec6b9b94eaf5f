// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The attribute state a volume stores for an entry, whole and byte for byte,
// as the unhide journal keeps it: the value where the store keeps the word
// (the xattr's bytes, the FAT ioctl's word) and the permission bits, where
// read-only lives on most volumes.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "attribute_store.h"
#include "attribute_write.h"
#include "verified_entry.h"

namespace tarnwick::posix {

struct StoredState {
  StoreKind store = StoreKind::kDosAttribXattr;
  mode_t permissions = 0;  // the 07777 bits
  // The stored bytes (the FAT word as 4 bytes, little-endian); nullopt when nothing is stored.
  std::optional<std::string> value;
  friend bool operator==(const StoredState&, const StoredState&) = default;
};

// The state as bytes for the journal, and back; nullopt when `bytes` are not such a state.
std::string EncodeStoredState(const StoredState& state);
std::optional<StoredState> DecodeStoredState(std::string_view bytes);

// The state of `entry` now, read through its handle; nullopt (errno set) when
// it cannot be read, and for a link, which has no attributes to restore.
std::optional<StoredState> ReadStoredState(StoreKind store, const VerifiedEntry& entry);

// The state `entry` was found in, from what was read when it was found
// (ReadStoredState then, without reading again); nullopt (errno set) for a link.
std::optional<StoredState> StoredStateAsFound(const VerifiedEntry& entry, const FoundState& found);

// Makes the state of `entry` `wanted`: the stored bytes exactly (the xattr
// removed where nothing was stored; the owner's write bit lifted for the
// moment where it stops the write), then the owner's write bit, where
// read-only lives; no other permission bit is ever set or cleared. Only what
// differs is written. False when a step fails; a link is never written.
bool RestoreStoredState(const VerifiedEntry& entry, const StoredState& wanted);

}  // namespace tarnwick::posix
