// SPDX-License-Identifier: GPL-3.0-or-later
#include "pe_version.h"

#include <algorithm>

#include "little_endian.h"
#include "utf16_text.h"

namespace tarnwick {
namespace {

using Bytes = std::span<const std::uint8_t>;

// ---- PE headers and the resource directory -------------------------------

constexpr std::uint32_t kPeSignature = 0x00004550;  // "PE\0\0"
constexpr std::uint16_t kPe32Magic = 0x10b;
constexpr std::uint16_t kPe32PlusMagic = 0x20b;
constexpr std::uint64_t kCoffHeaderSize = 20;
constexpr std::uint64_t kSectionHeaderSize = 40;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint32_t kRtVersion = 16;
constexpr std::uint32_t kSubdirectoryBit = 0x80000000u;

struct SectionTable {
  Bytes file;
  std::uint64_t offset = 0;  // first section header
  std::uint32_t count = 0;

  // The file's bytes from `rva` to the end of the file-backed part of the
  // first section holding it; empty when no section holds it.
  Bytes At(std::uint64_t rva) const {
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t header = offset + std::uint64_t{i} * kSectionHeaderSize;
      const auto virtualSize = ReadU32(file, header + 8);
      const auto virtualAddress = ReadU32(file, header + 12);
      const auto rawSize = ReadU32(file, header + 16);
      const auto rawPointer = ReadU32(file, header + 20);
      if (!virtualSize || !virtualAddress || !rawSize || !rawPointer) break;
      // Raw data beyond the virtual size is never loaded; a virtual size of 0
      // means the raw size counts.
      const std::uint64_t backed = *virtualSize == 0 ? *rawSize : std::min(*virtualSize, *rawSize);
      if (rva < *virtualAddress || rva - *virtualAddress >= backed) continue;
      const std::uint64_t delta = rva - *virtualAddress;
      const std::uint64_t start = std::uint64_t{*rawPointer} + delta;
      if (start >= file.size()) return {};
      const std::uint64_t length = std::min<std::uint64_t>(backed - delta, file.size() - start);
      return file.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    }
    return {};
  }
};

struct ResourceDirectory {
  Bytes entries;            // from the first entry to the end of the mapped bytes
  std::uint32_t named = 0;  // named entries come first, then id entries
  std::uint32_t total = 0;
};

struct ResourceEntry {
  std::uint32_t name = 0;    // id, or name offset with the top bit set
  std::uint32_t target = 0;  // subdirectory offset with the top bit set, else data entry offset
};

std::optional<ResourceDirectory> ReadDirectory(const SectionTable& sections, std::uint32_t rootRva,
                                               std::uint32_t offset) {
  const Bytes directory = sections.At(std::uint64_t{rootRva} + offset);
  const auto named = ReadU16(directory, 12);
  const auto ids = ReadU16(directory, 14);
  if (!named || !ids) return std::nullopt;
  return ResourceDirectory{directory.subspan(16), *named, std::uint32_t{*named} + *ids};
}

std::optional<ResourceEntry> EntryAt(const ResourceDirectory& directory, std::uint32_t index) {
  if (index >= directory.total) return std::nullopt;
  const std::uint64_t at = std::uint64_t{index} * 8;
  const auto name = ReadU32(directory.entries, at);
  const auto target = ReadU32(directory.entries, at + 4);
  if (!name || !target) return std::nullopt;
  return ResourceEntry{*name, *target};
}

// Offset of the subdirectory that the first entry of `directory` leads to.
std::optional<std::uint32_t> FirstSubdirectory(const std::optional<ResourceDirectory>& directory) {
  if (!directory) return std::nullopt;
  const auto entry = EntryAt(*directory, 0);
  if (!entry || (entry->target & kSubdirectoryBit) == 0) return std::nullopt;
  return entry->target & ~kSubdirectoryBit;
}

// Type 16, then its first name, then that name's first language: the bytes of
// that data entry, cut to what the file holds.
std::optional<Bytes> FindVersionData(const SectionTable& sections, std::uint32_t rootRva) {
  const auto types = ReadDirectory(sections, rootRva, 0);
  if (!types) return std::nullopt;
  std::optional<std::uint32_t> namesOffset;
  for (std::uint32_t i = types->named; i < types->total; ++i) {
    const auto entry = EntryAt(*types, i);
    if (!entry) break;
    if (entry->name == kRtVersion) {
      if ((entry->target & kSubdirectoryBit) != 0) namesOffset = entry->target & ~kSubdirectoryBit;
      break;
    }
  }
  if (!namesOffset) return std::nullopt;
  const auto languagesOffset = FirstSubdirectory(ReadDirectory(sections, rootRva, *namesOffset));
  if (!languagesOffset) return std::nullopt;
  const auto languages = ReadDirectory(sections, rootRva, *languagesOffset);
  if (!languages) return std::nullopt;
  const auto language = EntryAt(*languages, 0);
  if (!language || (language->target & kSubdirectoryBit) != 0) return std::nullopt;

  const Bytes dataEntry = sections.At(std::uint64_t{rootRva} + language->target);
  const auto dataRva = ReadU32(dataEntry, 0);  // an RVA, not an offset from the root
  const auto dataSize = ReadU32(dataEntry, 4);
  if (!dataRva || !dataSize) return std::nullopt;
  const Bytes data = sections.At(*dataRva);
  return data.first(std::min<std::size_t>(data.size(), *dataSize));
}

std::optional<Bytes> FindVersionResource(Bytes file) {
  if (file.size() < 2 || file[0] != 'M' || file[1] != 'Z') return std::nullopt;
  const auto peOffset = ReadU32(file, 0x3C);
  if (!peOffset) return std::nullopt;
  const auto signature = ReadU32(file, *peOffset);
  if (!signature || *signature != kPeSignature) return std::nullopt;

  const std::uint64_t coff = std::uint64_t{*peOffset} + 4;
  const auto sectionCount = ReadU16(file, coff + 2);
  const auto optionalSize = ReadU16(file, coff + 16);
  if (!sectionCount || !optionalSize) return std::nullopt;

  const std::uint64_t optional = coff + kCoffHeaderSize;
  const auto magic = ReadU16(file, optional);
  if (!magic) return std::nullopt;
  std::uint64_t countField = 0;
  std::uint64_t directories = 0;
  if (*magic == kPe32Magic) {
    countField = 92;
    directories = 96;
  } else if (*magic == kPe32PlusMagic) {
    countField = 108;
    directories = 112;
  } else {
    return std::nullopt;
  }
  // The resource entry counts only inside the optional header the COFF header declares.
  const std::uint64_t resourceEntry = directories + kResourceDirectoryIndex * 8;
  const auto directoryCount = ReadU32(file, optional + countField);
  if (!directoryCount || *directoryCount <= kResourceDirectoryIndex ||
      resourceEntry + 8 > *optionalSize) {
    return std::nullopt;
  }
  const auto resourceRva = ReadU32(file, optional + resourceEntry);
  if (!resourceRva || *resourceRva == 0) return std::nullopt;
  return FindVersionData(SectionTable{file, optional + *optionalSize, *sectionCount}, *resourceRva);
}

// ---- VS_VERSIONINFO -------------------------------------------------------

// Every node: wLength, wValueLength, wType, NUL-terminated UTF-16 key, padding
// to 4, value, padding to 4, children. Alignment counts from the block start.
constexpr std::size_t kNodeHeaderSize = 6;
constexpr std::uint16_t kTextType = 1;

std::size_t AlignUp4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

struct Node {
  std::size_t end = 0;       // one past the node's last byte, never past its parent's
  Bytes key;                 // UTF-16LE without the NUL
  Bytes value;               // as wValueLength gives it, cut at the node's end
  Bytes text;                // from the value's start to the node's end
  std::size_t children = 0;  // offset of the first child
};

// The node at `offset`, kept inside [offset, limit); nullopt when its header
// or key does not fit there.
std::optional<Node> ReadNode(Bytes block, std::size_t offset, std::size_t limit) {
  limit = std::min(limit, block.size());
  if (offset > limit || limit - offset < kNodeHeaderSize) return std::nullopt;
  const auto length = ReadU16(block, offset);
  const auto valueLength = ReadU16(block, offset + 2);
  const auto type = ReadU16(block, offset + 4);
  if (!length || !valueLength || !type || *length < kNodeHeaderSize) return std::nullopt;
  const std::size_t end = offset + std::min<std::size_t>(*length, limit - offset);

  const std::size_t keyStart = offset + kNodeHeaderSize;
  std::size_t keyEnd = keyStart;
  for (;; keyEnd += 2) {
    if (end - keyEnd < 2) return std::nullopt;
    if (block[keyEnd] == 0 && block[keyEnd + 1] == 0) break;
  }
  const std::size_t valueStart = std::min(AlignUp4(keyEnd + 2), end);
  // Text values are counted in UTF-16 units, binary values in bytes.
  const std::size_t declared = *type == kTextType ? std::size_t{*valueLength} * 2 : *valueLength;
  const std::size_t valueEnd = valueStart + std::min(declared, end - valueStart);
  return Node{end, block.subspan(keyStart, keyEnd - keyStart),
              block.subspan(valueStart, valueEnd - valueStart),
              block.subspan(valueStart, end - valueStart), std::min(AlignUp4(valueEnd), end)};
}

// Calls `visit` with each child of `parent` in order, up to the first that
// cannot be read.
template <typename Visit>
void ForEachChild(Bytes block, const Node& parent, Visit visit) {
  std::size_t offset = parent.children;
  while (offset < parent.end) {
    const auto child = ReadNode(block, offset, parent.end);
    if (!child) return;
    visit(*child);
    // A node is at least its header long, so every step moves on.
    offset = AlignUp4(child->end);
  }
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::uint16_t UnitAt(Bytes utf16, std::size_t index) {
  return static_cast<std::uint16_t>(utf16[2 * index] | (utf16[2 * index + 1] << 8));
}

// Whether a UTF-16LE key spells `ascii`, ASCII case ignored.
bool KeyIs(Bytes key, std::string_view ascii) {
  if (key.size() != ascii.size() * 2) return false;
  for (std::size_t i = 0; i < ascii.size(); ++i) {
    const std::uint16_t unit = UnitAt(key, i);
    if (unit >= 0x80 || AsciiLower(static_cast<char>(unit)) != AsciiLower(ascii[i])) return false;
  }
  return true;
}

// A string table's key: eight hex digits, language id then code page.
std::optional<std::uint32_t> TableId(Bytes key) {
  if (key.size() != 16) return std::nullopt;
  std::uint32_t id = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::uint16_t unit = UnitAt(key, i);
    std::uint32_t digit = 0;
    if (unit >= '0' && unit <= '9') {
      digit = unit - std::uint32_t{'0'};
    } else if (unit >= 'a' && unit <= 'f') {
      digit = unit - std::uint32_t{'a'} + 10;
    } else if (unit >= 'A' && unit <= 'F') {
      digit = unit - std::uint32_t{'A'} + 10;
    } else {
      return std::nullopt;
    }
    id = (id << 4) | digit;
  }
  return id;
}

// First pair of the first Translation value, as a table id; nullopt when
// there is no such list or it is empty.
std::optional<std::uint32_t> FirstTranslation(Bytes block, const Node& root) {
  std::optional<std::uint32_t> first;
  bool seen = false;
  ForEachChild(block, root, [&](const Node& varFileInfo) {
    if (!KeyIs(varFileInfo.key, "VarFileInfo")) return;
    ForEachChild(block, varFileInfo, [&](const Node& var) {
      if (seen || !KeyIs(var.key, "Translation")) return;
      seen = true;
      // Each pair: language id in the low word, code page in the high word.
      if (const auto pair = ReadU32(var.value, 0)) first = (*pair << 16) | (*pair >> 16);
    });
  });
  return first;
}

}  // namespace

bool AsciiCaseLess::operator()(std::string_view a, std::string_view b) const noexcept {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(AsciiLower(x)) < static_cast<unsigned char>(AsciiLower(y));
  });
}

std::optional<VersionStrings> ParseVersionInfo(std::span<const std::uint8_t> block) {
  const auto root = ReadNode(block, 0, block.size());
  if (!root) return std::nullopt;

  const auto wanted = FirstTranslation(block, *root);
  std::optional<Node> table;
  ForEachChild(block, *root, [&](const Node& stringFileInfo) {
    if (table || !KeyIs(stringFileInfo.key, "StringFileInfo")) return;
    ForEachChild(block, stringFileInfo, [&](const Node& candidate) {
      if (!table && (!wanted || TableId(candidate.key) == wanted)) table = candidate;
    });
  });

  VersionStrings strings;
  if (table) {
    ForEachChild(block, *table, [&](const Node& entry) {
      // wValueLength is not trusted for the text: writers disagree on its unit,
      // so the value runs to its NUL or the node's end.
      strings.values.try_emplace(Utf8FromUtf16Le(entry.key), Utf8FromUtf16Le(entry.text));
    });
  }
  return strings;
}

std::optional<VersionStrings> ReadVersionStrings(std::span<const std::uint8_t> fileBytes) {
  const auto data = FindVersionResource(fileBytes);
  if (!data) return std::nullopt;
  return ParseVersionInfo(*data);
}

bool IsPeImage(std::span<const std::uint8_t> fileBytes) {
  if (fileBytes.size() < 2 || fileBytes[0] != 'M' || fileBytes[1] != 'Z') return false;
  const auto peOffset = ReadU32(fileBytes, 0x3C);
  if (!peOffset) return false;
  const auto signature = ReadU32(fileBytes, *peOffset);
  const auto magic = ReadU16(fileBytes, std::uint64_t{*peOffset} + 4 + kCoffHeaderSize);
  return signature == kPeSignature && (magic == kPe32Magic || magic == kPe32PlusMagic);
}

std::string VersionString(const std::optional<VersionStrings>& strings, std::string_view key) {
  if (!strings) return {};
  const auto found = strings->values.find(key);
  return found == strings->values.end() ? std::string{} : found->second;
}

}  // namespace tarnwick
