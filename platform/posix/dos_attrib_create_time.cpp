// SPDX-License-Identifier: GPL-3.0-or-later
#include "dos_attrib_create_time.h"

#include <cstddef>

namespace tarnwick::posix {

namespace {

constexpr std::uint32_t kCreateTimeValid = 0x10;  // XATTR_DOSINFO_CREATE_TIME

std::uint64_t LittleEndian(std::string_view value, std::size_t at, std::size_t bytes) {
  std::uint64_t number = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    number |= static_cast<std::uint64_t>(static_cast<unsigned char>(value[at + i])) << (8 * i);
  }
  return number;
}

}  // namespace

std::optional<std::uint64_t> DosAttribCreateTime(std::string_view value) {
  // The hex string and its NUL, padding to 2, version and level (equal), padding to 4.
  const std::size_t nul = value.find('\0');
  if (nul == std::string_view::npos) return std::nullopt;
  std::size_t record = nul + 1;
  record += record % 2;
  if (record + 4 > value.size()) return std::nullopt;
  const auto version = LittleEndian(value, record, 2);
  if (LittleEndian(value, record + 2, 2) != version) return std::nullopt;
  record = (record + 4 + 3) / 4 * 4;

  // Where each record keeps the time (times are aligned to 4, as Samba's NDR does).
  std::size_t at = 0;
  switch (version) {
    case 1:  // attrib, ea_size, size, alloc_size, create_time
      at = record + 24;
      break;
    case 3:  // valid_flags, attrib, ea_size, size, alloc_size, create_time
      at = record + 28;
      break;
    case 4:  // valid_flags, attrib, itime, create_time
      at = record + 16;
      break;
    case 5:  // valid_flags, attrib, create_time
      at = record + 8;
      break;
    default:
      return std::nullopt;
  }
  if (at + 8 > value.size()) return std::nullopt;
  if (version != 1 && (LittleEndian(value, record, 4) & kCreateTimeValid) == 0) {
    return std::nullopt;
  }
  const std::uint64_t time = LittleEndian(value, at, 8);
  if (time == 0 || time == ~std::uint64_t{0}) return std::nullopt;
  return time;
}

}  // namespace tarnwick::posix
