// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds small, valid PE32 and PE32+ images in memory, with or without a
// resource section, and the VS_VERSIONINFO blocks that go into them, so the
// version reader is tested against files laid out as a linker lays them out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarnwick::pebuild {

using Blob = std::vector<std::uint8_t>;

// One StringFileInfo table: its key ("040904B0": language, code page) and its strings.
struct StringTableLayout {
  std::u16string key;
  std::vector<std::pair<std::u16string, std::u16string>> strings;
};

// A VS_VERSIONINFO block. Without `withVarFileInfo` there is no Translation list.
struct VersionInfoLayout {
  std::vector<StringTableLayout> tables;
  bool withVarFileInfo = true;
  std::vector<std::uint32_t>
      translations;  // language id in the low word, code page in the high word
};

// The Translation word for a language/code-page pair.
constexpr std::uint32_t Translation(std::uint16_t language, std::uint16_t codePage) {
  return std::uint32_t{language} | (std::uint32_t{codePage} << 16);
}

// Serialises the block as a resource compiler does (4-byte alignment from its start).
Blob BuildVersionInfo(const VersionInfoLayout& layout);

// One resource: type (id or name), name id, language and data.
struct ResourceLayout {
  std::variant<std::uint16_t, std::u16string> type;
  std::uint16_t name = 1;
  std::uint16_t language = 0x0409;
  Blob data;
};

enum class PeKind { Pe32, Pe32Plus };

// A whole image; without resources there is no .rsrc section at all.
struct PeLayout {
  PeKind kind = PeKind::Pe32;
  std::vector<ResourceLayout> resources;
};

// The bytes and where the parts a test may want to damage sit in them.
struct PeImage {
  Blob bytes;
  std::size_t peHeader = 0;  // "PE\0\0"; also the value at 0x3C
  std::size_t optionalHeader = 0;
  std::size_t sectionTable = 0;
  std::size_t resourceSection = 0;  // file offset of .rsrc (0 when none)
  std::uint32_t resourceRva = 0;
  // File offsets per resource, in layout order: the entry of its type in the root
  // directory, its language entry, its data entry, and its data.
  std::vector<std::size_t> typeEntry;
  std::vector<std::size_t> languageEntry;
  std::vector<std::size_t> dataEntry;
  std::vector<std::size_t> resourceData;
};

PeImage BuildPe(const PeLayout& layout);

// The image most tests start from: one RT_VERSION resource holding `versionInfo`,
// beside an icon, a manifest and a named resource type.
PeImage BuildPeWithVersion(PeKind kind, const Blob& versionInfo);
inline constexpr std::size_t kVersionResource = 2;  // its index in PeImage's per-resource lists

// Little-endian patching helpers for damaging an image.
void Put16(Blob& bytes, std::size_t offset, std::uint16_t value);
void Put32(Blob& bytes, std::size_t offset, std::uint32_t value);
std::uint16_t Get16(const Blob& bytes, std::size_t offset);
std::uint32_t Get32(const Blob& bytes, std::size_t offset);

// Offset of the first version node whose key is `key`; SIZE_MAX when there is none.
std::size_t FindNode(const Blob& versionInfo, const std::u16string& key);

}  // namespace tarnwick::pebuild
