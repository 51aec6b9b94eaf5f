// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_write.h"

#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <array>
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "cifs_attributes.h"
#include "dos_attrib_value.h"

namespace tarnwick::posix {

namespace {

constexpr const char* kNtfsAttribute = "system.ntfs_attrib_be";
constexpr const char* kDosAttribute = "user.DOSATTRIB";
constexpr const char* kCifsAttribute = "user.cifs.dosattrib";

// The bits a user can change; the directory bit is the entry's type.
constexpr Attributes kChangeable = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

std::optional<std::uint32_t> ReadFatWord(const VerifiedEntry& entry) {
  UniqueFd owned;
  const int fd = entry.Readable(owned);
  std::uint32_t word = 0;
  if (fd < 0 || ::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &word) != 0) return std::nullopt;
  return word;
}

// A 4-byte attribute word kept in the xattr `name`, in the given byte order;
// `bytes` gets what is stored whenever something is, of any length.
std::optional<std::uint32_t> ReadWordXattr(const VerifiedEntry& entry, const char* name,
                                           bool bigEndian, std::optional<std::string>* bytes) {
  std::array<unsigned char, 4> b{};
  const ssize_t n = entry.GetXattr(name, b.data(), b.size());
  if (n < 0) return std::nullopt;
  if (bytes) bytes->emplace(reinterpret_cast<const char*>(b.data()), static_cast<std::size_t>(n));
  if (n != 4) {
    errno = ENODATA;
    return std::nullopt;
  }
  if (!bigEndian) std::reverse(b.begin(), b.end());
  return static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
         static_cast<std::uint32_t>(b[2]) << 8 | b[3];
}

std::optional<std::uint32_t> ReadNtfsWord(const VerifiedEntry& entry,
                                          std::optional<std::string>* bytes = nullptr) {
  return ReadWordXattr(entry, kNtfsAttribute, true, bytes);
}

std::optional<std::uint32_t> ReadCifsWordOf(const VerifiedEntry& entry,
                                            std::optional<std::string>* bytes = nullptr) {
  return ReadWordXattr(entry, kCifsAttribute, false, bytes);
}

// The raw user.DOSATTRIB value; nullopt when there is none (errno tells why).
std::optional<std::string> ReadDosValue(const VerifiedEntry& entry) {
  std::string value(256, '\0');
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t n = entry.GetXattr(kDosAttribute, value.data(), value.size());
    if (n >= 0) {
      value.resize(static_cast<std::size_t>(n));
      return value;
    }
    if (errno != ERANGE) return std::nullopt;
    const ssize_t needed = entry.GetXattr(kDosAttribute, nullptr, 0);
    if (needed < 0) return std::nullopt;
    value.assign(static_cast<std::size_t>(needed) + 1, '\0');
  }
  errno = ERANGE;
  return std::nullopt;
}

bool WriteFat(const VerifiedEntry& entry, std::uint32_t word) {
  UniqueFd owned;
  const int fd = entry.Readable(owned);
  if (fd < 0) return false;
  std::uint32_t now = 0;
  if (::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &now) == 0 && now == word) return true;
  std::uint32_t value = word;
  return ::ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &value) == 0;
}

bool WriteNtfs(const VerifiedEntry& entry, std::uint32_t word) {
  const auto now = ReadNtfsWord(entry);
  if (!now) return false;
  if (*now == word) return true;
  const std::array<unsigned char, 4> be{
      static_cast<unsigned char>(word >> 24), static_cast<unsigned char>(word >> 16),
      static_cast<unsigned char>(word >> 8), static_cast<unsigned char>(word)};
  return entry.SetXattr(kNtfsAttribute, be.data(), be.size()) == 0;
}

bool WriteCifs(const VerifiedEntry& entry, std::uint32_t word) {
  const auto now = ReadCifsWordOf(entry);
  if (!now) return false;
  const std::uint32_t sent = CifsWordToSend(word);
  if (sent == CifsWordToSend(*now)) return true;
  const std::array<unsigned char, 4> le{
      static_cast<unsigned char>(sent), static_cast<unsigned char>(sent >> 8),
      static_cast<unsigned char>(sent >> 16), static_cast<unsigned char>(sent >> 24)};
  return entry.SetXattr(kCifsAttribute, le.data(), le.size()) == 0;
}

// Sets the value; where the owner may not write and that stops the change
// (as it does for anyone but root), lifts the owner's write bit for the
// moment of the write. `permissions` follows what the mode is now.
bool SetDosValue(const VerifiedEntry& entry, const std::string& value, mode_t& permissions) {
  if (entry.SetXattr(kDosAttribute, value.data(), value.size()) == 0) return true;
  if ((errno != EACCES && errno != EPERM) || (permissions & S_IWUSR) != 0) return false;
  if (!entry.ChangePermissions(permissions | S_IWUSR)) return false;
  permissions |= S_IWUSR;
  return entry.SetXattr(kDosAttribute, value.data(), value.size()) == 0;
}

bool WriteDos(const VerifiedEntry& entry, const FoundState& found, Attributes changed,
              Attributes attrs, std::uint32_t word, std::optional<LeftState>* left) {
  // Read-only is the owner's write bit; nothing else of the mode ever changes.
  mode_t wanted = found.permissions;
  if (changed & kAttrReadOnly) {
    wanted = (attrs & kAttrReadOnly) ? (wanted & ~mode_t{S_IWUSR}) : (wanted | S_IWUSR);
  }
  // The value as found when no stored bit changes (nothing, where nothing was stored).
  std::optional<std::string> value;
  if (word != found.word) {
    value = EncodeDosAttrib(found.dosValue, word);
    if (!value) return false;
  } else if (found.wordStored) {
    value = found.dosValue;
  }
  // The mode as found or as this entry's own writes left it, not read again:
  // a mode changed by someone else meanwhile is at worst left as they made it
  // (the journal then tells it from the unhide's) or makes the write fail.
  const mode_t known = entry.PermissionsKnown();
  mode_t permissions = known;
  // Write permission first where the action gives it anyway.
  if ((wanted & S_IWUSR) && !(permissions & S_IWUSR)) {
    if (!entry.ChangePermissions(permissions | S_IWUSR)) return false;
    permissions |= S_IWUSR;
  }
  const auto current = ReadDosValue(entry);
  if (!current && StatusOfReadError(errno, false) != StoredStatus::kAbsent) return false;
  // An earlier write of this action may have stored a value where none was found.
  if (!value && current) value = EncodeDosAttrib({}, word);
  if (value && (!current || *current != *value) && !SetDosValue(entry, *value, permissions)) {
    if (permissions != known) entry.ChangePermissions(known);
    return false;
  }
  if (permissions != wanted && !entry.ChangePermissions(wanted)) return false;
  // The value is `value` now, as read or as written; none where none was read.
  if (left) *left = LeftState{static_cast<mode_t>(wanted & 07777), std::move(value)};
  return true;
}

}  // namespace

std::optional<FoundState> ReadFoundState(StoreKind store, const VerifiedEntry& entry) {
  const auto permissions = entry.Permissions();
  if (!permissions) return std::nullopt;
  return ReadFoundState(store, entry, *permissions);
}

std::optional<FoundState> ReadFoundState(StoreKind store, const VerifiedEntry& entry,
                                         mode_t permissions) {
  FoundState found;
  found.store = store;
  found.isDirectory = entry.IsDirectory();
  found.permissions = permissions;
  found.word = found.isDirectory ? kAttrDirectory : 0;
  if (entry.IsLink()) {
    // A link has attributes of its own, none of them set, and none to write.
    found.writable = false;
    return found;
  }
  StoredWord stored;
  switch (store) {
    case StoreKind::kFatIoctl:
      if (const auto word = ReadFatWord(entry)) {
        stored = {StoredStatus::kFound, *word};
      } else if (StatusOfReadError(errno, true) != StoredStatus::kAbsent) {
        return std::nullopt;
      }
      break;
    case StoreKind::kNtfsXattr:
    case StoreKind::kCifsXattr:
      // The volume's or the server's word: without it there is nothing to write to.
      if (const auto word = store == StoreKind::kNtfsXattr
                                ? ReadNtfsWord(entry, &found.storedBytes)
                                : ReadCifsWordOf(entry, &found.storedBytes)) {
        stored = {StoredStatus::kFound, *word};
      } else if (StatusOfReadError(errno, false) != StoredStatus::kAbsent) {
        return std::nullopt;
      } else {
        found.writable = false;
      }
      break;
    case StoreKind::kDosAttribXattr:
      if (auto value = ReadDosValue(entry)) {
        found.storedBytes = *value;
        found.dosValue = std::move(*value);
        if (const auto word = ParseDosAttrib(found.dosValue)) {
          stored = {StoredStatus::kFound, *word};
          // A form the peers read but that cannot be written back with only
          // the word changed is listed, never rewritten.
          found.writable = EncodeDosAttrib(found.dosValue, *word).has_value();
        } else {
          found.writable = found.dosValue.empty();
        }
        if (!found.writable) found.refusal = ENOTSUP;
      } else if (StatusOfReadError(errno, false) != StoredStatus::kAbsent) {
        return std::nullopt;
      }
      break;
  }
  if (stored.status == StoredStatus::kFound) {
    found.word = stored.word;
    found.wordStored = true;
  }
  found.attributes = ComposeAttributes(store, stored, found.isDirectory, found.permissions);
  return found;
}

bool WriteChangedAttributes(const VerifiedEntry& entry, const FoundState& found, Attributes attrs,
                            std::optional<LeftState>* left) {
  if (left) left->reset();
  if (!found.writable || entry.IsLink()) {
    errno = found.refusal;
    return false;
  }
  const Attributes changed = (found.attributes ^ attrs) & kChangeable;
  const std::uint32_t word = (found.word & ~changed) | (attrs & changed);
  switch (found.store) {
    case StoreKind::kFatIoctl:
      return WriteFat(entry, word);
    case StoreKind::kNtfsXattr:
      return WriteNtfs(entry, word);
    case StoreKind::kCifsXattr:
      return WriteCifs(entry, word);
    case StoreKind::kDosAttribXattr:
      break;
  }
  return WriteDos(entry, found, changed, attrs, word, left);
}

}  // namespace tarnwick::posix
