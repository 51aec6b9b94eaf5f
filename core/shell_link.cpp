// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_link.h"

#include <algorithm>
#include <array>

#include "little_endian.h"
#include "utf16_text.h"

namespace tarnwick {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t kHeaderSize = 0x4C;
constexpr std::array<std::uint8_t, 16> kLinkClsid = {
    0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// LinkInfo flags.
constexpr std::uint32_t kVolumeIdAndLocalBasePath = 0x1;
constexpr std::uint32_t kNetworkLinkAndPathSuffix = 0x2;
// CommonNetworkRelativeLink flags.
constexpr std::uint32_t kValidDevice = 0x1;

// Extra data blocks that carry a path with environment variables.
constexpr std::uint32_t kEnvironmentBlock = 0xA0000001;
constexpr std::uint32_t kIconEnvironmentBlock = 0xA0000007;
constexpr std::uint32_t kEnvironmentBlockSize = 0x314;
constexpr std::size_t kEnvironmentAnsiSize = 260;
constexpr std::size_t kEnvironmentUnicodeSize = 520;

// Thrown inside the reader when a structure does not fit; caught at its top.
struct CutShort {};

template <typename T>
T Need(std::optional<T> value) {
  if (!value) throw CutShort{};
  return *value;
}

// The bytes of [offset, offset + size) of `bytes`; CutShort when they do not fit.
Bytes Slice(Bytes bytes, std::uint64_t offset, std::uint64_t size) {
  if (offset > bytes.size() || bytes.size() - offset < size) throw CutShort{};
  return bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

// An 8-bit NUL-terminated string at `offset` inside `area`; CutShort when the
// offset lies outside or the string has no end there.
std::string AnsiStringAt(Bytes area, std::uint64_t offset) {
  if (offset >= area.size()) throw CutShort{};
  const Bytes rest = area.subspan(static_cast<std::size_t>(offset));
  if (std::find(rest.begin(), rest.end(), std::uint8_t{0}) == rest.end()) throw CutShort{};
  return Utf8FromWindows1252(rest);
}

// A UTF-16LE NUL-terminated string at `offset` inside `area`, as AnsiStringAt.
std::string UnicodeStringAt(Bytes area, std::uint64_t offset) {
  if (offset >= area.size()) throw CutShort{};
  const Bytes rest = area.subspan(static_cast<std::size_t>(offset));
  for (std::size_t i = 0; i + 1 < rest.size(); i += 2) {
    if (rest[i] == 0 && rest[i + 1] == 0) return Utf8FromUtf16Le(rest.first(i));
  }
  throw CutShort{};
}

bool IsReadableName(const std::string& name) {
  return !name.empty() && std::none_of(name.begin(), name.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The name an ID list item carries, where it is a drive or a file-system entry.
std::optional<std::string> ItemName(Bytes item) {
  if (item.size() < 3) return std::nullopt;
  const std::uint8_t type = item[2];
  std::optional<std::string> name;
  try {
    if ((type & 0x70) == 0x20) {
      name = AnsiStringAt(item, 3);  // a drive: "C:\"
    } else if ((type & 0x70) == 0x30) {
      // A file entry: size, date and attributes, then its primary name.
      name = (type & 0x04) != 0 ? UnicodeStringAt(item, 14) : AnsiStringAt(item, 14);
    }
  } catch (const CutShort&) {
    return std::nullopt;
  }
  if (name && !IsReadableName(*name)) return std::nullopt;
  return name;
}

// Returns the offset after the ID list.
std::uint64_t ReadIdList(Bytes bytes, std::uint64_t offset, ShellLink& link) {
  const std::uint16_t listSize = Need(ReadU16(bytes, offset));
  const Bytes list = Slice(bytes, offset + 2, listSize);
  std::size_t at = 0;
  for (;;) {
    const std::uint16_t itemSize = Need(ReadU16(list, at));
    if (itemSize == 0) break;
    // An item holds at least its own size field and lies inside the list.
    if (itemSize < 2 || list.size() - at < itemSize) throw CutShort{};
    ++link.idListItems;
    link.idListLastName = ItemName(list.subspan(at, itemSize));
    at += itemSize;
  }
  return offset + 2 + listSize;
}

void ReadVolumeId(Bytes info, std::uint32_t offset, ShellLink& link) {
  const std::uint32_t size = Need(ReadU32(info, offset));
  const Bytes volume = Slice(info, offset, size);
  link.driveType = Need(ReadU32(volume, 4));
  link.driveSerialNumber = Need(ReadU32(volume, 8));
  const std::uint32_t labelOffset = Need(ReadU32(volume, 12));
  if (labelOffset == 0x14) {
    link.volumeLabel = UnicodeStringAt(volume, Need(ReadU32(volume, 16)));
  } else {
    link.volumeLabel = AnsiStringAt(volume, labelOffset);
  }
}

void ReadNetworkLink(Bytes info, std::uint32_t offset, ShellLink& link) {
  const std::uint32_t size = Need(ReadU32(info, offset));
  const Bytes network = Slice(info, offset, size);
  const std::uint32_t flags = Need(ReadU32(network, 4));
  const std::uint32_t netNameOffset = Need(ReadU32(network, 8));
  const std::uint32_t deviceNameOffset = Need(ReadU32(network, 12));
  if (netNameOffset > 0x14) {
    link.networkShare = UnicodeStringAt(network, Need(ReadU32(network, 20)));
    if (flags & kValidDevice)
      link.deviceName = UnicodeStringAt(network, Need(ReadU32(network, 24)));
  } else {
    link.networkShare = AnsiStringAt(network, netNameOffset);
    if (flags & kValidDevice) link.deviceName = AnsiStringAt(network, deviceNameOffset);
  }
}

// Returns the offset after LinkInfo.
std::uint64_t ReadLinkInfo(Bytes bytes, std::uint64_t offset, ShellLink& link) {
  const std::uint32_t size = Need(ReadU32(bytes, offset));
  const Bytes info = Slice(bytes, offset, size);
  const std::uint32_t headerSize = Need(ReadU32(info, 4));
  if (headerSize < 0x1C || headerSize > size) throw CutShort{};
  const std::uint32_t flags = Need(ReadU32(info, 8));
  const std::uint32_t volumeIdOffset = Need(ReadU32(info, 12));
  const std::uint32_t localBasePathOffset = Need(ReadU32(info, 16));
  const std::uint32_t networkOffset = Need(ReadU32(info, 20));
  const std::uint32_t suffixOffset = Need(ReadU32(info, 24));
  const bool unicodeOffsets = headerSize >= 0x24;

  if (flags & kVolumeIdAndLocalBasePath) {
    ReadVolumeId(info, volumeIdOffset, link);
    link.localBasePath = unicodeOffsets && Need(ReadU32(info, 28)) != 0
                             ? UnicodeStringAt(info, Need(ReadU32(info, 28)))
                             : AnsiStringAt(info, localBasePathOffset);
  }
  if (flags & kNetworkLinkAndPathSuffix) ReadNetworkLink(info, networkOffset, link);
  link.commonPathSuffix = unicodeOffsets && Need(ReadU32(info, 32)) != 0
                              ? UnicodeStringAt(info, Need(ReadU32(info, 32)))
                              : AnsiStringAt(info, suffixOffset);
  return offset + size;
}

// One StringData field; returns the offset after it.
std::uint64_t ReadStringData(Bytes bytes, std::uint64_t offset, bool unicode,
                             std::optional<std::string>& out) {
  const std::uint16_t characters = Need(ReadU16(bytes, offset));
  const std::uint64_t length = unicode ? std::uint64_t{characters} * 2 : characters;
  const Bytes text = Slice(bytes, offset + 2, length);
  // Counted, not terminated: a NUL inside ends the text as Windows reads it.
  out = unicode ? Utf8FromUtf16Le(text) : Utf8FromWindows1252(text);
  return offset + 2 + length;
}

// The path of an environment-variable block: its Unicode form where it has one.
std::string EnvironmentBlockPath(Bytes block) {
  const std::string unicode =
      Utf8FromUtf16Le(block.subspan(8 + kEnvironmentAnsiSize, kEnvironmentUnicodeSize));
  return unicode.empty() ? Utf8FromWindows1252(block.subspan(8, kEnvironmentAnsiSize)) : unicode;
}

void ReadExtraData(Bytes bytes, std::uint64_t offset, ShellLink& link) {
  for (;;) {
    const std::uint32_t blockSize = Need(ReadU32(bytes, offset));
    if (blockSize < 4) return;  // the terminal block
    if (blockSize < 8) throw CutShort{};
    const Bytes block = Slice(bytes, offset, blockSize);
    const std::uint32_t signature = Need(ReadU32(block, 4));
    if ((signature == kEnvironmentBlock || signature == kIconEnvironmentBlock) &&
        blockSize == kEnvironmentBlockSize) {
      (signature == kEnvironmentBlock ? link.environmentTarget : link.iconEnvironmentPath) =
          EnvironmentBlockPath(block);
    }
    offset += blockSize;
  }
}

void ReadAfterHeader(Bytes bytes, ShellLink& link) {
  std::uint64_t offset = kHeaderSize;
  if (link.linkFlags & kLinkHasIdList) offset = ReadIdList(bytes, offset, link);
  if (link.linkFlags & kLinkHasLinkInfo) offset = ReadLinkInfo(bytes, offset, link);
  const bool unicode = (link.linkFlags & kLinkIsUnicode) != 0;
  const std::pair<std::uint32_t, std::optional<std::string>*> strings[] = {
      {kLinkHasName, &link.name},
      {kLinkHasRelativePath, &link.relativePath},
      {kLinkHasWorkingDir, &link.workingDirectory},
      {kLinkHasArguments, &link.arguments},
      {kLinkHasIconLocation, &link.iconLocation},
  };
  for (const auto& [flag, field] : strings) {
    if (link.linkFlags & flag) offset = ReadStringData(bytes, offset, unicode, *field);
  }
  ReadExtraData(bytes, offset, link);
}

}  // namespace

std::string ShellLink::TargetPath() const {
  const std::string suffix = commonPathSuffix.value_or("");
  if (localBasePath && !localBasePath->empty()) return *localBasePath + suffix;
  if (networkShare && !networkShare->empty()) {
    return suffix.empty() ? *networkShare : *networkShare + "\\" + suffix;
  }
  if (environmentTarget && !environmentTarget->empty()) return *environmentTarget;
  return relativePath.value_or("");
}

std::string ShellLink::IconPath() const {
  if (iconLocation && !iconLocation->empty()) return *iconLocation;
  return iconEnvironmentPath.value_or("");
}

ShellLinkReading ReadShellLink(std::span<const std::uint8_t> bytes) {
  bytes = bytes.first(std::min(bytes.size(), kMaxShortcutBytes));
  ShellLinkReading reading;
  if (ReadU32(bytes, 0) != kHeaderSize || bytes.size() < kHeaderSize ||
      !std::equal(kLinkClsid.begin(), kLinkClsid.end(), bytes.begin() + 4)) {
    return reading;
  }
  ShellLink& link = reading.link;
  link.linkFlags = *ReadU32(bytes, 0x14);
  link.targetAttributes = *ReadU32(bytes, 0x18);
  link.targetSize = *ReadU32(bytes, 0x34);
  link.iconIndex = static_cast<std::int32_t>(*ReadU32(bytes, 0x38));
  link.showCommand = *ReadU32(bytes, 0x3C);
  try {
    ReadAfterHeader(bytes, link);
    reading.status = ShellLinkReading::Status::kRead;
  } catch (const CutShort&) {
    reading.status = ShellLinkReading::Status::kCutShort;
  }
  return reading;
}

}  // namespace tarnwick
