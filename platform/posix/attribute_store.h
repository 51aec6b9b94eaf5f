// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a volume keeps the Windows attribute word of its entries, and how to read and write it.
//
//   FAT, exFAT  FAT_IOCTL_GET/SET_ATTRIBUTES on the entry itself
//   NTFS        the xattr system.ntfs_attrib_be (ntfs-3g and ntfs3)
//   SMB shares  the server's word through the xattr user.cifs.dosattrib (cifs_attributes.h)
//   elsewhere   the xattr user.DOSATTRIB of Samba and Wine; read-only is the owner's write bit

#include <sys/types.h>

#include <cstdint>
#include <optional>

#include "core/attributes.h"
#include "stored_word.h"

namespace tarnwick::posix {

enum class StoreKind { kFatIoctl, kNtfsXattr, kCifsXattr, kDosAttribXattr };

// The store of the volume that holds the open directory `dirfd`.
StoreKind DetectStore(int dirfd);

// The stored word of dirfd/name; kGone when the entry is not there, kFailed
// (with errno) when it could not be read.
StoredWord ReadStoredWord(StoreKind store, int dirfd, const char* name);

// Attribute bits of an entry from its stored word: the directory bit is the
// entry's type; `mode`, when given, decides read-only where the volume keeps it there.
Attributes ComposeAttributes(StoreKind store, const StoredWord& stored, bool isDirectory,
                             std::optional<mode_t> mode);

// Writing goes through an entry found once for the action: attribute_write.h.

}  // namespace tarnwick::posix
