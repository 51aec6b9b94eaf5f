// SPDX-License-Identifier: GPL-3.0-or-later
#include "cifs_attributes.h"

#include <array>
#include <cerrno>

#include "xattr_at.h"

namespace tarnwick::posix {

namespace {

constexpr const char* kCifsAttribute = "user.cifs.dosattrib";
constexpr const char* kCifsCreationTime = "user.cifs.creationtime";

constexpr long kCifsMagic = 0xFF534D42;  // CIFS_SUPER_MAGIC
constexpr long kSmb2Magic = 0xFE534D42;  // SMB2_SUPER_MAGIC

constexpr std::uint32_t kAttributeNormal = 0x80;  // FILE_ATTRIBUTE_NORMAL

template <std::size_t N>
std::uint64_t LittleEndian(const std::array<unsigned char, N>& bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = N; i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

}  // namespace

bool IsCifsMagic(long magic) { return magic == kCifsMagic || magic == kSmb2Magic; }

StoredWord ReadCifsWord(int dirfd, const char* name) {
  std::array<unsigned char, 4> le{};
  const ssize_t n = GetXattrAt(dirfd, name, kCifsAttribute, le.data(), le.size());
  if (n < 0) {
    const bool gone = errno == ENOENT || errno == ENOTDIR;
    return {gone ? StoredStatus::kGone : StoredStatus::kAbsent, 0};
  }
  if (n != 4) return {StoredStatus::kAbsent, 0};
  return {StoredStatus::kFound, static_cast<std::uint32_t>(LittleEndian(le))};
}

std::uint32_t CifsWordToSend(std::uint32_t wanted) {
  if (wanted == 0 || wanted == kAttributeNormal) return kAttributeNormal;
  return wanted & ~kAttributeNormal;
}

std::optional<FileTime> ReadCifsCreationTime(int dirfd, const char* name) {
  std::array<unsigned char, 8> le{};
  const ssize_t n = GetXattrAt(dirfd, name, kCifsCreationTime, le.data(), le.size());
  if (n != 8) return std::nullopt;
  const std::uint64_t time = LittleEndian(le);
  if (time == 0) return std::nullopt;
  return FileTime{time};
}

}  // namespace tarnwick::posix
