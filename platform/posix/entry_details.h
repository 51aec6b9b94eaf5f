// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Size, times and identity of one entry, read relative to its folder.

#include <optional>

#include "attribute_store.h"
#include "core/file_system.h"

namespace tarnwick::posix {

// The details of dirfd/name (links not followed); nullopt when it is not
// there. The creation time comes from where the volume keeps it: Samba's
// user.DOSATTRIB record where it says it holds one, the birth time that
// statx gives, ntfs-3g's system.ntfs_crtime; else there is none, never the
// change time. `mode`, when given, receives the entry's type and permissions.
std::optional<EntryDetails> DetailsAt(StoreKind store, int dirfd, const char* name,
                                      mode_t* mode = nullptr);

}  // namespace tarnwick::posix
