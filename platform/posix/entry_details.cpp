// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_details.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <array>
#include <string>

#include "dos_attrib_create_time.h"
#include "xattr_at.h"

namespace tarnwick::posix {

namespace {

FileTime ToFileTime(const struct statx_timestamp& t) {
  return FileTimeFromUnix(t.tv_sec, t.tv_nsec);
}

// ntfs-3g's creation time: the NTFS time itself, 8 bytes little-endian.
std::optional<FileTime> NtfsCreationTime(int dirfd, const char* name) {
  std::array<unsigned char, 8> le{};
  if (GetXattrAt(dirfd, name, "system.ntfs_crtime", le.data(), le.size()) != 8) return std::nullopt;
  FileTime time = 0;
  for (std::size_t i = 0; i < le.size(); ++i) time |= static_cast<FileTime>(le[i]) << (8 * i);
  return time;
}

// The creation time in a Samba user.DOSATTRIB record.
std::optional<FileTime> SambaCreationTime(int dirfd, const char* name) {
  std::string value(256, '\0');
  ssize_t n = GetXattrAt(dirfd, name, "user.DOSATTRIB", value.data(), value.size());
  if (n < 0 && errno == ERANGE) {
    n = GetXattrAt(dirfd, name, "user.DOSATTRIB", nullptr, 0);
    if (n <= 0) return std::nullopt;
    value.assign(static_cast<std::size_t>(n), '\0');
    n = GetXattrAt(dirfd, name, "user.DOSATTRIB", value.data(), value.size());
  }
  if (n <= 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(n));
  const auto time = DosAttribCreateTime(value);
  if (!time) return std::nullopt;
  return static_cast<FileTime>(*time);
}

}  // namespace

std::optional<EntryDetails> DetailsAt(StoreKind store, int dirfd, const char* name, mode_t* mode) {
  struct statx sx {};
  constexpr unsigned kWanted =
      STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_INO;
  if (::statx(dirfd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kWanted, &sx) != 0) {
    return std::nullopt;
  }
  EntryDetails details;
  details.size = S_ISDIR(sx.stx_mode) ? 0 : sx.stx_size;
  details.lastWriteTime = ToFileTime(sx.stx_mtime);
  details.identity = {makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino, true};
  std::optional<FileTime> created;
  // Samba keeps the time Windows clients see, which may differ from the birth of the inode.
  if (store == StoreKind::kDosAttribXattr) created = SambaCreationTime(dirfd, name);
  if (!created && (sx.stx_mask & STATX_BTIME)) created = ToFileTime(sx.stx_btime);
  // FUSE passes no birth time: ntfs-3g answers for it by name.
  if (!created && store == StoreKind::kNtfsXattr) created = NtfsCreationTime(dirfd, name);
  details.creationTime = created;
  if (mode) *mode = sx.stx_mode;
  return details;
}

}  // namespace tarnwick::posix
