// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The write side of the attribute stores: an entry's attributes as an action
// finds them, and writes that change only the bits the action changes.

#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

#include "attribute_store.h"
#include "core/attributes.h"
#include "verified_entry.h"

namespace tarnwick::posix {

// What an action found stored for an entry: enough to write it back later
// with only the changed bits different.
struct FoundState {
  StoreKind store = StoreKind::kDosAttribXattr;
  bool isDirectory = false;
  mode_t permissions = 0;   // as found
  std::uint32_t word = 0;   // the stored word (the parsed one for user.DOSATTRIB)
  bool wordStored = false;  // false: nothing stored, `word` is the type alone
  bool writable = true;     // false: a link, or a stored form that cannot be written back exactly
  // errno for a refused write: EINVAL for a link, ENOTSUP ("Operation not
  // supported") for a stored form that is not written back.
  int refusal = EINVAL;
  std::string dosValue;  // the user.DOSATTRIB bytes as found; empty when none
  // The xattr's bytes as found, of whatever form; nullopt when none is stored
  // (and for the FAT word, which is `word`).
  std::optional<std::string> storedBytes;
  Attributes attributes = 0;
};

// The entry's attributes and stored form, read through its handle; nullopt
// (errno set) when they cannot be read.
std::optional<FoundState> ReadFoundState(StoreKind store, const VerifiedEntry& entry);
// The same with the permission bits already read (those the entry was found with).
std::optional<FoundState> ReadFoundState(StoreKind store, const VerifiedEntry& entry,
                                         mode_t permissions);

// Makes the entry what `found` was with the bits in which `attrs` differs from
// found.attributes changed (read-only, hidden, system, archive): the stored
// word keeps every other bit, a Samba value every other byte, and where
// read-only lives in the permissions only the owner's write bit changes.
// False when a step fails; a link and a value that cannot be written back
// exactly are never written (errno found.refusal).
// `left`, where given, gets what the write left stored when the volume keeps
// exactly the bytes written (user.DOSATTRIB and the permission bits), and
// stays nullopt where only reading again tells.
struct LeftState {
  mode_t permissions = 0;            // the 07777 bits
  std::optional<std::string> value;  // nullopt: none stored
};
bool WriteChangedAttributes(const VerifiedEntry& entry, const FoundState& found, Attributes attrs,
                            std::optional<LeftState>* left = nullptr);

}  // namespace tarnwick::posix
