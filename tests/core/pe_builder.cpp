// SPDX-License-Identifier: GPL-3.0-or-later
#include "pe_builder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace tarnwick::pebuild {
namespace {

void AlignTo(Blob& bytes, std::size_t alignment) {
  while (bytes.size() % alignment != 0) bytes.push_back(0);
}

std::size_t RoundUp(std::size_t value, std::size_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

void AppendUtf16(Blob& bytes, std::u16string_view text) {
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
}

std::uint16_t Word(std::size_t value) {
  if (value > std::numeric_limits<std::uint16_t>::max()) {
    throw std::length_error("version node longer than 65535 bytes");
  }
  return static_cast<std::uint16_t>(value);
}

// One version node; `children` appends the child nodes, each aligned to 4.
template <typename Children>
void AppendNode(Blob& out, std::u16string_view key, std::uint16_t type, std::uint16_t valueLength,
                const Blob& value, Children children) {
  AlignTo(out, 4);
  const std::size_t start = out.size();
  out.resize(start + 6, 0);
  Put16(out, start + 2, valueLength);
  Put16(out, start + 4, type);
  AppendUtf16(out, key);
  AppendUtf16(out, std::u16string_view(u"\0", 1));
  AlignTo(out, 4);
  out.insert(out.end(), value.begin(), value.end());
  children();
  Put16(out, start, Word(out.size() - start));
}

Blob FixedFileInfo() {
  Blob info(52, 0);
  Put32(info, 0, 0xFEEF04BD);  // signature
  Put32(info, 4, 0x00010000);  // structure version 1.0
  Put32(info, 8, 0x00010000);  // file version 1.0.0.14
  Put32(info, 12, 0x0000000E);
  Put32(info, 16, 0x00010000);  // product version 1.0.0.14
  Put32(info, 20, 0x0000000E);
  Put32(info, 24, 0x3F);        // flags mask
  Put32(info, 32, 0x00040004);  // VOS_NT_WINDOWS32
  Put32(info, 36, 1);           // VFT_APP
  return info;
}

constexpr std::uint16_t kText = 1;
constexpr std::uint16_t kBinary = 0;
auto NoChildren = [] {};

// ---- resource section ----

struct NameGroup {
  std::uint16_t name = 0;
  std::vector<std::size_t> items;  // indexes into the layout's resources
};

struct TypeGroup {
  std::variant<std::uint16_t, std::u16string> type;
  std::vector<NameGroup> names;
};

std::vector<TypeGroup> GroupResources(const std::vector<ResourceLayout>& resources) {
  std::vector<TypeGroup> types;
  for (std::size_t i = 0; i < resources.size(); ++i) {
    const ResourceLayout& resource = resources[i];
    auto type = std::find_if(types.begin(), types.end(),
                             [&](const TypeGroup& group) { return group.type == resource.type; });
    if (type == types.end()) type = types.insert(types.end(), TypeGroup{resource.type, {}});
    auto name = std::find_if(type->names.begin(), type->names.end(),
                             [&](const NameGroup& group) { return group.name == resource.name; });
    if (name == type->names.end())
      name = type->names.insert(type->names.end(), NameGroup{resource.name, {}});
    name->items.push_back(i);
  }
  // The directory lists named entries first, then ids in ascending order.
  std::stable_sort(types.begin(), types.end(), [](const TypeGroup& a, const TypeGroup& b) {
    const bool aNamed = std::holds_alternative<std::u16string>(a.type);
    const bool bNamed = std::holds_alternative<std::u16string>(b.type);
    if (aNamed != bNamed) return aNamed;
    if (aNamed) return false;
    return std::get<std::uint16_t>(a.type) < std::get<std::uint16_t>(b.type);
  });
  return types;
}

void PutDirectoryHeader(Blob& bytes, std::size_t offset, std::size_t named, std::size_t ids) {
  Put16(bytes, offset + 12, Word(named));
  Put16(bytes, offset + 14, Word(ids));
}

// Where each resource's parts sit, as offsets from the section start.
struct ResourcePlaces {
  std::vector<std::size_t> typeEntry, languageEntry, dataEntry, data;
};

// The .rsrc contents laid out for `rva`.
Blob BuildResourceSection(const std::vector<ResourceLayout>& resources, std::uint32_t rva,
                          ResourcePlaces& places) {
  constexpr std::uint32_t kSubdirectory = 0x80000000u;
  constexpr std::uint32_t kNamed = 0x80000000u;
  const std::vector<TypeGroup> types = GroupResources(resources);

  // Directories first, breadth first: root, type directories, name directories.
  std::size_t size = 16 + 8 * types.size();
  std::vector<std::size_t> typeDirectories;
  for (const TypeGroup& type : types) {
    typeDirectories.push_back(size);
    size += 16 + 8 * type.names.size();
  }
  std::vector<std::vector<std::size_t>> nameDirectories(types.size());
  for (std::size_t t = 0; t < types.size(); ++t) {
    for (const NameGroup& name : types[t].names) {
      nameDirectories[t].push_back(size);
      size += 16 + 8 * name.items.size();
    }
  }
  // Then the type name strings, the data entries and the data.
  std::vector<std::size_t> typeNames(types.size(), 0);
  for (std::size_t t = 0; t < types.size(); ++t) {
    if (const auto* text = std::get_if<std::u16string>(&types[t].type)) {
      typeNames[t] = size;
      size = RoundUp(size + 2 + 2 * text->size(), 4);
    }
  }
  std::vector<std::size_t>& dataEntries = places.dataEntry;
  dataEntries.assign(resources.size(), 0);
  for (std::size_t i = 0; i < resources.size(); ++i) {
    dataEntries[i] = size;
    size += 16;
  }
  std::vector<std::size_t>& dataOffsets = places.data;
  dataOffsets.assign(resources.size(), 0);
  places.typeEntry.assign(resources.size(), 0);
  places.languageEntry.assign(resources.size(), 0);
  for (std::size_t i = 0; i < resources.size(); ++i) {
    size = RoundUp(size, 8);
    dataOffsets[i] = size;
    size += resources[i].data.size();
  }

  Blob section(size, 0);
  std::size_t namedTypes = 0;
  for (const TypeGroup& type : types)
    namedTypes += std::holds_alternative<std::u16string>(type.type);
  PutDirectoryHeader(section, 0, namedTypes, types.size() - namedTypes);
  for (std::size_t t = 0; t < types.size(); ++t) {
    const std::size_t entry = 16 + 8 * t;
    if (const auto* text = std::get_if<std::u16string>(&types[t].type)) {
      Put32(section, entry, kNamed | static_cast<std::uint32_t>(typeNames[t]));
      Put16(section, typeNames[t], Word(text->size()));
      for (std::size_t c = 0; c < text->size(); ++c)
        Put16(section, typeNames[t] + 2 + 2 * c, (*text)[c]);
    } else {
      Put32(section, entry, std::get<std::uint16_t>(types[t].type));
    }
    Put32(section, entry + 4, kSubdirectory | static_cast<std::uint32_t>(typeDirectories[t]));

    PutDirectoryHeader(section, typeDirectories[t], 0, types[t].names.size());
    for (std::size_t n = 0; n < types[t].names.size(); ++n) {
      const NameGroup& name = types[t].names[n];
      const std::size_t nameEntry = typeDirectories[t] + 16 + 8 * n;
      Put32(section, nameEntry, name.name);
      Put32(section, nameEntry + 4,
            kSubdirectory | static_cast<std::uint32_t>(nameDirectories[t][n]));

      PutDirectoryHeader(section, nameDirectories[t][n], 0, name.items.size());
      for (std::size_t l = 0; l < name.items.size(); ++l) {
        const std::size_t item = name.items[l];
        const std::size_t languageEntry = nameDirectories[t][n] + 16 + 8 * l;
        places.typeEntry[item] = entry;
        places.languageEntry[item] = languageEntry;
        Put32(section, languageEntry, resources[item].language);
        Put32(section, languageEntry + 4, static_cast<std::uint32_t>(dataEntries[item]));
      }
    }
  }
  for (std::size_t i = 0; i < resources.size(); ++i) {
    Put32(section, dataEntries[i], rva + static_cast<std::uint32_t>(dataOffsets[i]));
    Put32(section, dataEntries[i] + 4, static_cast<std::uint32_t>(resources[i].data.size()));
    Put32(section, dataEntries[i] + 8, 1252);
    std::copy(resources[i].data.begin(), resources[i].data.end(),
              section.begin() + static_cast<std::ptrdiff_t>(dataOffsets[i]));
  }
  return section;
}

void PutName(Blob& bytes, std::size_t offset, std::string_view name) {
  std::copy(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

void Put16(Blob& bytes, std::size_t offset, std::uint16_t value) {
  bytes.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
  bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void Put32(Blob& bytes, std::size_t offset, std::uint32_t value) {
  Put16(bytes, offset, static_cast<std::uint16_t>(value & 0xFFFF));
  Put16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint16_t Get16(const Blob& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

std::uint32_t Get32(const Blob& bytes, std::size_t offset) {
  return Get16(bytes, offset) | (std::uint32_t{Get16(bytes, offset + 2)} << 16);
}

std::size_t FindNode(const Blob& versionInfo, const std::u16string& key) {
  Blob pattern;
  AppendUtf16(pattern, key);
  AppendUtf16(pattern, std::u16string_view(u"\0", 1));
  for (std::size_t at = 6; at + pattern.size() <= versionInfo.size(); at += 2) {
    if (std::equal(pattern.begin(), pattern.end(),
                   versionInfo.begin() + static_cast<std::ptrdiff_t>(at))) {
      return at - 6;
    }
  }
  return std::numeric_limits<std::size_t>::max();
}

Blob BuildVersionInfo(const VersionInfoLayout& layout) {
  Blob out;
  AppendNode(out, u"VS_VERSION_INFO", kBinary, 52, FixedFileInfo(), [&] {
    AppendNode(out, u"StringFileInfo", kText, 0, {}, [&] {
      for (const StringTableLayout& table : layout.tables) {
        AppendNode(out, table.key, kText, 0, {}, [&] {
          for (const auto& [key, value] : table.strings) {
            Blob text;
            AppendUtf16(text, value);
            AppendUtf16(text, std::u16string_view(u"\0", 1));
            AppendNode(out, key, kText, Word(value.size() + 1), text, NoChildren);
          }
        });
      }
    });
    if (layout.withVarFileInfo) {
      AppendNode(out, u"VarFileInfo", kText, 0, {}, [&] {
        Blob pairs;
        for (const std::uint32_t pair : layout.translations) {
          pairs.resize(pairs.size() + 4);
          Put32(pairs, pairs.size() - 4, pair);
        }
        AppendNode(out, u"Translation", kBinary, Word(pairs.size()), pairs, NoChildren);
      });
    }
  });
  return out;
}

PeImage BuildPe(const PeLayout& layout) {
  constexpr std::size_t kFileAlignment = 0x200;
  constexpr std::uint32_t kSectionAlignment = 0x1000;
  constexpr std::uint32_t kTextRva = 0x1000;
  constexpr std::uint32_t kResourceRva = 0x2000;
  const bool plus = layout.kind == PeKind::Pe32Plus;
  const bool withResources = !layout.resources.empty();

  PeImage image;
  image.peHeader = 0x80;
  const std::size_t coff = image.peHeader + 4;
  image.optionalHeader = coff + 20;
  const std::size_t optionalSize = plus ? 240 : 224;
  image.sectionTable = image.optionalHeader + optionalSize;
  const std::size_t sectionCount = withResources ? 2 : 1;

  Blob rsrc;
  ResourcePlaces places;
  if (withResources) rsrc = BuildResourceSection(layout.resources, kResourceRva, places);
  const std::size_t textOffset = kFileAlignment;
  const std::size_t rsrcOffset = textOffset + kFileAlignment;
  const std::size_t rsrcRawSize = RoundUp(rsrc.size(), kFileAlignment);
  const std::size_t imageSize =
      withResources ? RoundUp(kResourceRva + rsrc.size(), kSectionAlignment) : kResourceRva;

  Blob& bytes = image.bytes;
  bytes.assign(rsrcOffset + rsrcRawSize, 0);

  // DOS header: "MZ", the header size in paragraphs, and the PE header offset.
  PutName(bytes, 0, "MZ");
  Put16(bytes, 0x08, 4);
  Put32(bytes, 0x3C, static_cast<std::uint32_t>(image.peHeader));

  PutName(bytes, image.peHeader, std::string_view("PE\0\0", 4));
  Put16(bytes, coff, plus ? 0x8664 : 0x014C);  // machine
  Put16(bytes, coff + 2, static_cast<std::uint16_t>(sectionCount));
  Put16(bytes, coff + 16, static_cast<std::uint16_t>(optionalSize));
  Put16(bytes, coff + 18, plus ? 0x0022 : 0x0102);  // executable; large-address-aware / 32-bit

  const std::size_t opt = image.optionalHeader;
  Put16(bytes, opt, plus ? 0x20B : 0x10B);
  bytes[opt + 2] = 14;                    // linker version
  Put32(bytes, opt + 4, kFileAlignment);  // size of code
  Put32(bytes, opt + 8, static_cast<std::uint32_t>(rsrcRawSize));
  Put32(bytes, opt + 16, kTextRva);  // entry point
  Put32(bytes, opt + 20, kTextRva);  // base of code
  if (plus) {
    Put32(bytes, opt + 24, 0x40000000);  // image base, low half
    Put32(bytes, opt + 28, 0x00000001);
  } else {
    Put32(bytes, opt + 24, kResourceRva);  // base of data
    Put32(bytes, opt + 28, 0x00400000);    // image base
  }
  Put32(bytes, opt + 32, kSectionAlignment);
  Put32(bytes, opt + 36, kFileAlignment);
  Put16(bytes, opt + 40, 6);  // OS version 6.0
  Put16(bytes, opt + 48, 6);  // subsystem version 6.0
  Put32(bytes, opt + 56, static_cast<std::uint32_t>(imageSize));
  Put32(bytes, opt + 60, kFileAlignment);  // size of headers
  Put16(bytes, opt + 68, 2);               // Windows GUI
  Put16(bytes, opt + 70, 0x8140);          // NX, dynamic base, terminal-server aware
  const std::size_t stack = opt + 72;
  const std::size_t field = plus ? 8 : 4;
  Put32(bytes, stack, 0x100000);              // stack reserve
  Put32(bytes, stack + field, 0x1000);        // stack commit
  Put32(bytes, stack + 2 * field, 0x100000);  // heap reserve
  Put32(bytes, stack + 3 * field, 0x1000);    // heap commit
  const std::size_t directoryCount = stack + 4 * field + 4;
  Put32(bytes, directoryCount, 16);
  if (withResources) {
    Put32(bytes, directoryCount + 4 + 2 * 8, kResourceRva);
    Put32(bytes, directoryCount + 4 + 2 * 8 + 4, static_cast<std::uint32_t>(rsrc.size()));
  }

  const auto putSection = [&](std::size_t index, std::string_view name, std::uint32_t virtualSize,
                              std::uint32_t rva, std::size_t rawSize, std::size_t rawOffset,
                              std::uint32_t characteristics) {
    const std::size_t header = image.sectionTable + 40 * index;
    PutName(bytes, header, name);
    Put32(bytes, header + 8, virtualSize);
    Put32(bytes, header + 12, rva);
    Put32(bytes, header + 16, static_cast<std::uint32_t>(rawSize));
    Put32(bytes, header + 20, static_cast<std::uint32_t>(rawOffset));
    Put32(bytes, header + 36, characteristics);
  };
  putSection(0, ".text", 1, kTextRva, kFileAlignment, textOffset, 0x60000020);
  bytes[textOffset] = 0xC3;  // ret
  if (withResources) {
    putSection(1, ".rsrc", static_cast<std::uint32_t>(rsrc.size()), kResourceRva, rsrcRawSize,
               rsrcOffset, 0x40000040);
    std::copy(rsrc.begin(), rsrc.end(), bytes.begin() + static_cast<std::ptrdiff_t>(rsrcOffset));
    image.resourceSection = rsrcOffset;
    image.resourceRva = kResourceRva;
    const auto inFile = [&](std::vector<std::size_t> offsets) {
      for (std::size_t& offset : offsets) offset += rsrcOffset;
      return offsets;
    };
    image.typeEntry = inFile(places.typeEntry);
    image.languageEntry = inFile(places.languageEntry);
    image.dataEntry = inFile(places.dataEntry);
    image.resourceData = inFile(places.data);
  }
  return image;
}

PeImage BuildPeWithVersion(PeKind kind, const Blob& versionInfo) {
  PeLayout layout;
  layout.kind = kind;
  layout.resources.push_back({std::u16string(u"MYDATA"), 101, 0x0409, Blob{1, 2, 3, 4}});
  layout.resources.push_back({std::uint16_t{3}, 1, 0x0409, Blob(40, 0x11)});  // RT_ICON
  layout.resources.push_back({std::uint16_t{16}, 1, 0x0409, versionInfo});    // RT_VERSION
  layout.resources.push_back(
      {std::uint16_t{24}, 1, 0x0409, Blob{'<', 'x', '/', '>'}});  // RT_MANIFEST
  return BuildPe(layout);
}

}  // namespace tarnwick::pebuild
