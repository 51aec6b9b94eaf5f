// SPDX-License-Identifier: GPL-3.0-or-later
#include "stored_state.h"

#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>

#include "cifs_attributes.h"

namespace tarnwick::posix {

namespace {

// "P" for this backend and the form's version, so that a state of another
// backend or form is refused rather than misread.
constexpr char kTag = 'P';
constexpr char kForm = 1;
constexpr std::size_t kHeaderSize = 6;  // tag, form, store, two mode bytes, value flag

constexpr const char* kNtfsAttribute = "system.ntfs_attrib_be";
constexpr const char* kDosAttribute = "user.DOSATTRIB";
constexpr const char* kCifsAttribute = "user.cifs.dosattrib";

char StoreLetter(StoreKind store) {
  switch (store) {
    case StoreKind::kFatIoctl:
      return 'F';
    case StoreKind::kNtfsXattr:
      return 'N';
    case StoreKind::kCifsXattr:
      return 'C';
    case StoreKind::kDosAttribXattr:
      break;
  }
  return 'D';
}

std::optional<StoreKind> StoreOfLetter(char letter) {
  switch (letter) {
    case 'F':
      return StoreKind::kFatIoctl;
    case 'N':
      return StoreKind::kNtfsXattr;
    case 'C':
      return StoreKind::kCifsXattr;
    case 'D':
      return StoreKind::kDosAttribXattr;
    default:
      return std::nullopt;
  }
}

const char* XattrOf(StoreKind store) {
  switch (store) {
    case StoreKind::kNtfsXattr:
      return kNtfsAttribute;
    case StoreKind::kCifsXattr:
      return kCifsAttribute;
    case StoreKind::kDosAttribXattr:
      return kDosAttribute;
    case StoreKind::kFatIoctl:
      break;
  }
  return nullptr;
}

std::string WordBytes(std::uint32_t word) {
  return {static_cast<char>(word), static_cast<char>(word >> 8), static_cast<char>(word >> 16),
          static_cast<char>(word >> 24)};
}

std::uint32_t WordOf(const std::string& bytes) {
  std::uint32_t word = 0;
  for (std::size_t i = 4; i-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[i]);
  return word;
}

// The whole value of the xattr `name`; nullopt with errno set when there is none.
std::optional<std::string> ReadXattr(const VerifiedEntry& entry, const char* name) {
  std::string value(256, '\0');
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t n = entry.GetXattr(name, value.data(), value.size());
    if (n >= 0) {
      value.resize(static_cast<std::size_t>(n));
      return value;
    }
    if (errno != ERANGE) return std::nullopt;
    const ssize_t needed = entry.GetXattr(name, nullptr, 0);
    if (needed < 0) return std::nullopt;
    value.assign(static_cast<std::size_t>(needed) + 1, '\0');
  }
  errno = ERANGE;
  return std::nullopt;
}

// The FAT word as bytes; nullopt with errno set when the ioctl gives none.
std::optional<std::string> ReadFatValue(const VerifiedEntry& entry) {
  UniqueFd owned;
  const int fd = entry.Readable(owned);
  std::uint32_t word = 0;
  if (fd < 0 || ::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &word) != 0) return std::nullopt;
  return WordBytes(word);
}

// The stored bytes now: a value, nothing stored (nullopt inside), or a failure (nullopt).
std::optional<std::optional<std::string>> ReadValue(StoreKind store, const VerifiedEntry& entry) {
  const bool fat = store == StoreKind::kFatIoctl;
  auto value = fat ? ReadFatValue(entry) : ReadXattr(entry, XattrOf(store));
  if (value) return value;
  if (StatusOfReadError(errno, fat) == StoredStatus::kAbsent) return std::optional<std::string>();
  return std::nullopt;
}

bool WriteFat(const VerifiedEntry& entry, const std::string& bytes) {
  if (bytes.size() != 4) return false;
  UniqueFd owned;
  const int fd = entry.Readable(owned);
  if (fd < 0) return false;
  std::uint32_t word = WordOf(bytes);
  return ::ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &word) == 0;
}

// Writes `value` (nullopt: removes the xattr) as the store keeps it.
bool WriteValue(StoreKind store, const VerifiedEntry& entry,
                const std::optional<std::string>& value) {
  if (store == StoreKind::kFatIoctl) return value && WriteFat(entry, *value);
  if (!value) {
    // Only Samba's and Wine's value may be absent; the volume's own words cannot be taken away.
    return store == StoreKind::kDosAttribXattr && entry.RemoveXattr(kDosAttribute) == 0;
  }
  if (store == StoreKind::kCifsXattr) {
    // The server reads 0 as "leave as it is": what it kept is sent as it must be.
    if (value->size() != 4) return false;
    const std::string sent = WordBytes(CifsWordToSend(WordOf(*value)));
    return entry.SetXattr(kCifsAttribute, sent.data(), sent.size()) == 0;
  }
  return entry.SetXattr(XattrOf(store), value->data(), value->size()) == 0;
}

}  // namespace

std::string EncodeStoredState(const StoredState& state) {
  const auto mode = static_cast<unsigned>(state.permissions & 07777);
  std::string bytes{kTag,
                    kForm,
                    StoreLetter(state.store),
                    static_cast<char>(mode & 0xFF),
                    static_cast<char>(mode >> 8),
                    static_cast<char>(state.value ? 1 : 0)};
  if (state.value) bytes += *state.value;
  return bytes;
}

std::optional<StoredState> DecodeStoredState(std::string_view bytes) {
  if (bytes.size() < kHeaderSize || bytes[0] != kTag || bytes[1] != kForm) return std::nullopt;
  const auto store = StoreOfLetter(bytes[2]);
  const unsigned mode = static_cast<unsigned char>(bytes[3]) |
                        static_cast<unsigned>(static_cast<unsigned char>(bytes[4])) << 8;
  const char hasValue = bytes[5];
  if (!store || mode > 07777 || (hasValue != 0 && hasValue != 1)) return std::nullopt;
  StoredState state;
  state.store = *store;
  state.permissions = static_cast<mode_t>(mode);
  if (hasValue) {
    state.value = std::string(bytes.substr(kHeaderSize));
  } else if (bytes.size() != kHeaderSize) {
    return std::nullopt;
  }
  if (state.value && state.store != StoreKind::kDosAttribXattr && state.value->size() != 4) {
    return std::nullopt;
  }
  return state;
}

std::optional<StoredState> ReadStoredState(StoreKind store, const VerifiedEntry& entry) {
  if (entry.IsLink()) {
    errno = ELOOP;
    return std::nullopt;
  }
  const auto permissions = entry.Permissions();
  if (!permissions) return std::nullopt;
  auto value = ReadValue(store, entry);
  if (!value) return std::nullopt;
  return StoredState{store, static_cast<mode_t>(*permissions & 07777), std::move(*value)};
}

std::optional<StoredState> StoredStateAsFound(const VerifiedEntry& entry, const FoundState& found) {
  if (entry.IsLink()) {
    errno = ELOOP;
    return std::nullopt;
  }
  StoredState state{found.store, static_cast<mode_t>(found.permissions & 07777), std::nullopt};
  if (found.store == StoreKind::kFatIoctl) {
    if (found.wordStored) state.value = WordBytes(found.word);
  } else {
    state.value = found.storedBytes;
  }
  return state;
}

bool RestoreStoredState(const VerifiedEntry& entry, const StoredState& wanted) {
  if (entry.IsLink()) {
    errno = ELOOP;
    return false;
  }
  const auto now = ReadStoredState(wanted.store, entry);
  if (!now) return false;
  mode_t permissions = now->permissions;
  if (now->value != wanted.value && !WriteValue(wanted.store, entry, wanted.value)) {
    // A user may change the xattrs of a file only while it is writable to them.
    if ((errno != EACCES && errno != EPERM) || (permissions & S_IWUSR) != 0 ||
        wanted.store != StoreKind::kDosAttribXattr ||
        !entry.ChangePermissions(permissions | S_IWUSR)) {
      return false;
    }
    permissions |= S_IWUSR;
    if (!WriteValue(wanted.store, entry, wanted.value)) {
      entry.ChangePermissions(now->permissions);
      return false;
    }
  }
  // Only read-only is the unhide's to take back: set-user-ID and the like are never set from a
  // journal.
  const mode_t target = (now->permissions & ~S_IWUSR) | (wanted.permissions & S_IWUSR);
  return permissions == target || entry.ChangePermissions(target);
}

}  // namespace tarnwick::posix
