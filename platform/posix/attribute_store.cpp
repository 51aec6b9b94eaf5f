// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_store.h"

#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <string_view>

#include "cifs_attributes.h"
#include "dos_attrib_value.h"
#include "unique_fd.h"
#include "xattr_at.h"

namespace tarnwick::posix {

namespace {

constexpr const char* kNtfsAttribute = "system.ntfs_attrib_be";
constexpr const char* kDosAttribute = "user.DOSATTRIB";

constexpr long kMsdosMagic = 0x4d44;
constexpr long kExfatMagic = 0x2011BAB0;
constexpr long kNtfs3Magic = 0x7366746e;
constexpr long kNtfsMagic = 0x5346544e;
constexpr long kFuseMagic = 0x65735546;

StoredWord FromError(int error, bool fatIoctl = false) {
  return {StatusOfReadError(error, fatIoctl), 0, error};
}

UniqueFd OpenEntryForIoctl(int dirfd, const char* name) {
  return UniqueFd(::openat(dirfd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

StoredWord ReadFat(int dirfd, const char* name) {
  const UniqueFd fd = OpenEntryForIoctl(dirfd, name);
  if (!fd.Valid()) return FromError(errno);
  std::uint32_t word = 0;
  if (::ioctl(fd.Get(), FAT_IOCTL_GET_ATTRIBUTES, &word) != 0) return FromError(errno, true);
  return {StoredStatus::kFound, word};
}

StoredWord ReadNtfs(int dirfd, const char* name) {
  std::array<unsigned char, 4> be{};
  const ssize_t n = GetXattrAt(dirfd, name, kNtfsAttribute, be.data(), be.size());
  if (n < 0) return FromError(errno);
  if (n != 4) return {StoredStatus::kAbsent, 0};
  return {StoredStatus::kFound, static_cast<std::uint32_t>(be[0]) << 24 |
                                    static_cast<std::uint32_t>(be[1]) << 16 |
                                    static_cast<std::uint32_t>(be[2]) << 8 | be[3]};
}

// The raw user.DOSATTRIB value; nullopt when there is none (errno tells why).
std::optional<std::string> ReadDosValue(int dirfd, const char* name) {
  std::string value(256, '\0');
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t n = GetXattrAt(dirfd, name, kDosAttribute, value.data(), value.size());
    if (n >= 0) {
      value.resize(static_cast<std::size_t>(n));
      return value;
    }
    if (errno != ERANGE) return std::nullopt;
    const ssize_t needed = GetXattrAt(dirfd, name, kDosAttribute, nullptr, 0);
    if (needed < 0) return std::nullopt;
    value.assign(static_cast<std::size_t>(needed) + 1, '\0');
  }
  errno = ERANGE;
  return std::nullopt;
}

StoredWord FromValue(std::string_view value) {
  const auto word = ParseDosAttrib(value);
  if (!word) return {StoredStatus::kAbsent, 0};
  return {StoredStatus::kFound, *word};
}

StoredWord ReadDos(int dirfd, const char* name) {
  // The walk reads one value per entry: a buffer on the stack spares an
  // allocation each time; only an unusually long value goes the long way.
  char buffer[256];
  const ssize_t n = GetXattrAt(dirfd, name, kDosAttribute, buffer, sizeof buffer);
  if (n >= 0) return FromValue(std::string_view(buffer, static_cast<std::size_t>(n)));
  if (errno != ERANGE) return FromError(errno);
  const auto value = ReadDosValue(dirfd, name);
  if (!value) return FromError(errno);
  return FromValue(*value);
}

}  // namespace

StoreKind DetectStore(int dirfd) {
  struct statfs fs {};
  if (::fstatfs(dirfd, &fs) != 0) return StoreKind::kDosAttribXattr;
  const long magic = static_cast<long>(fs.f_type);
  if (magic == kMsdosMagic || magic == kExfatMagic) return StoreKind::kFatIoctl;
  if (magic == kNtfs3Magic || magic == kNtfsMagic) return StoreKind::kNtfsXattr;
  if (IsCifsMagic(magic)) return StoreKind::kCifsXattr;
  if (magic == kFuseMagic) {
    // ntfs-3g is a FUSE file system: it answers for the NTFS attribute word.
    std::array<unsigned char, 4> probe{};
    if (::fgetxattr(dirfd, kNtfsAttribute, probe.data(), probe.size()) == 4) {
      return StoreKind::kNtfsXattr;
    }
  }
  return StoreKind::kDosAttribXattr;
}

StoredWord ReadStoredWord(StoreKind store, int dirfd, const char* name) {
  switch (store) {
    case StoreKind::kFatIoctl:
      return ReadFat(dirfd, name);
    case StoreKind::kNtfsXattr:
      return ReadNtfs(dirfd, name);
    case StoreKind::kCifsXattr:
      return ReadCifsWord(dirfd, name);
    case StoreKind::kDosAttribXattr:
      break;
  }
  return ReadDos(dirfd, name);
}

Attributes ComposeAttributes(StoreKind store, const StoredWord& stored, bool isDirectory,
                             std::optional<mode_t> mode) {
  Attributes attrs = stored.status == StoredStatus::kFound ? stored.word : 0;
  attrs = (attrs & ~kAttrDirectory) | (isDirectory ? kAttrDirectory : 0);
  if (store == StoreKind::kDosAttribXattr) {
    attrs &= ~kAttrReadOnly;
    if (mode && (*mode & S_IWUSR) == 0) attrs |= kAttrReadOnly;
  }
  return attrs;
}

}  // namespace tarnwick::posix
