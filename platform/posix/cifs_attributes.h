// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The attributes of a file on an SMB share mounted with the kernel's cifs
// client (cifs, smb3). The server keeps them; the client hands them out as
// pseudo extended attributes that it forwards to the server:
//   user.cifs.dosattrib      the attribute word, 4 bytes little-endian, settable
//   user.cifs.creationtime   the creation time, 8 bytes little-endian FILETIME
// user.DOSATTRIB on such a mount is not the attribute: the server keeps it to itself.

#include <cstdint>
#include <optional>

#include "core/attributes.h"
#include "core/date_time.h"
#include "stored_word.h"

namespace tarnwick::posix {

// True for the superblock magic of a cifs/smb3 mount.
bool IsCifsMagic(long magic);

// The word the server keeps for dirfd/name; kGone when the entry is not there.
StoredWord ReadCifsWord(int dirfd, const char* name);

// The word to send for `wanted`: the server reads 0 as "leave as it is", so a
// word with no bit left becomes FILE_ATTRIBUTE_NORMAL, which stands alone.
std::uint32_t CifsWordToSend(std::uint32_t wanted);

// The server's creation time of dirfd/name; nullopt when it gives none.
std::optional<FileTime> ReadCifsCreationTime(int dirfd, const char* name);

}  // namespace tarnwick::posix
