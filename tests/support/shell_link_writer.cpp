// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/shell_link_writer.h"

#include <cstddef>

namespace tarnwick::testing {
namespace {

void PutU16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

void SetU32(std::string& out, std::size_t at, std::uint32_t value) {
  std::string word;
  PutU32(word, value);
  out.replace(at, 4, word);
}

constexpr std::uint32_t kHasIdList = 0x1, kHasLinkInfo = 0x2, kHasName = 0x4,
                        kHasRelativePath = 0x8, kHasWorkingDir = 0x10, kHasArguments = 0x20,
                        kHasIconLocation = 0x40, kIsUnicode = 0x80, kHasExpString = 0x200;

// {20D04FE0-3AEA-1069-A2D8-08002B30309D}, My Computer, as stored.
const char kMyComputer[16] = {'\xE0', '\x4F', '\xD0', '\x20', '\xEA', '\x3A', '\x69', '\x10',
                              '\xA2', '\xD8', '\x08', '\x00', '\x2B', '\x30', '\x30', '\x9D'};

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string IdList(const ShellLinkFields& fields) {
  std::string items;
  // The root item: My Computer.
  PutU16(items, 20);
  items += '\x1F';
  items += '\x50';
  items.append(kMyComputer, 16);
  for (std::size_t i = 0; i < fields.idListPath.size(); ++i) {
    const std::string& part = fields.idListPath[i];
    std::string item;
    if (i == 0) {
      // The drive: its name in a fixed field of 22 bytes.
      item += '\x2F';
      item += part;
      item.resize(1 + 22, '\0');
    } else {
      const bool last = i + 1 == fields.idListPath.size();
      const bool folder = !last || (fields.targetAttributes & 0x10) != 0;
      const bool wide = !IsAscii(part);
      item += static_cast<char>((folder ? 0x31 : 0x32) | (wide ? 0x04 : 0x00));
      item += '\0';
      PutU32(item, last ? fields.targetSize : 0);
      PutU32(item, 0);  // FAT date and time
      PutU16(item, folder ? 0x10 : 0x20);
      if (wide) {
        item += Utf16Le(part);
        item.append(2, '\0');
      } else {
        item += part;
        item += '\0';
        if (item.size() % 2 != 0) item += '\0';
      }
    }
    PutU16(items, static_cast<std::uint32_t>(item.size() + 2));
    items += item;
  }
  PutU16(items, 0);  // the terminator
  std::string list;
  PutU16(list, static_cast<std::uint32_t>(items.size()));
  return list + items;
}

std::string LinkInfo(const ShellLinkFields& fields) {
  const bool local = fields.localBasePath.has_value();
  const bool network = fields.networkShare.has_value();
  const std::uint32_t headerSize = 0x1C;
  std::string info(headerSize, '\0');
  SetU32(info, 4, headerSize);
  SetU32(info, 8, (local ? 1u : 0u) | (network ? 2u : 0u));
  if (local) {
    SetU32(info, 12, static_cast<std::uint32_t>(info.size()));
    std::string volume;
    PutU32(volume, 0);  // size, set below
    PutU32(volume, fields.driveType);
    PutU32(volume, fields.driveSerialNumber);
    PutU32(volume, 0x10);  // label offset
    volume += fields.volumeLabel;
    volume += '\0';
    SetU32(volume, 0, static_cast<std::uint32_t>(volume.size()));
    info += volume;
    SetU32(info, 16, static_cast<std::uint32_t>(info.size()));
    info += *fields.localBasePath;
    info += '\0';
  }
  if (network) {
    SetU32(info, 20, static_cast<std::uint32_t>(info.size()));
    std::string link;
    PutU32(link, 0);           // size, set below
    PutU32(link, 0x2);         // ValidNetType
    PutU32(link, 0x14);        // net name offset
    PutU32(link, 0);           // no device name
    PutU32(link, 0x00020000);  // WNNC_NET_LANMAN
    link += *fields.networkShare;
    link += '\0';
    SetU32(link, 0, static_cast<std::uint32_t>(link.size()));
    info += link;
  }
  SetU32(info, 24, static_cast<std::uint32_t>(info.size()));
  info += fields.commonPathSuffix;
  info += '\0';
  SetU32(info, 0, static_cast<std::uint32_t>(info.size()));
  return info;
}

std::string StringData(const std::string& text, bool unicode) {
  std::string out;
  const std::string stored = unicode ? Utf16Le(text) : text;
  PutU16(out, static_cast<std::uint32_t>(unicode ? stored.size() / 2 : stored.size()));
  return out + stored;
}

std::string EnvironmentBlock(const std::string& target) {
  std::string block;
  PutU32(block, 0x314);
  PutU32(block, 0xA0000001);
  std::string ansi = target;
  ansi.resize(260, '\0');
  std::string wide = Utf16Le(target);
  wide.resize(520, '\0');
  return block + ansi + wide;
}

}  // namespace

std::string Utf16Le(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t cp = byte;
    std::size_t length = 1;
    if (byte >= 0xF0) {
      cp = byte & 0x07;
      length = 4;
    } else if (byte >= 0xE0) {
      cp = byte & 0x0F;
      length = 3;
    } else if (byte >= 0xC0) {
      cp = byte & 0x1F;
      length = 2;
    }
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    i += length;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      PutU16(out, 0xD800 + static_cast<std::uint32_t>(cp >> 10));
      PutU16(out, 0xDC00 + static_cast<std::uint32_t>(cp & 0x3FF));
    } else {
      PutU16(out, static_cast<std::uint32_t>(cp));
    }
  }
  return out;
}

std::string WriteShellLink(const ShellLinkFields& fields) {
  std::uint32_t flags = fields.unicode ? kIsUnicode : 0;
  if (!fields.idListPath.empty()) flags |= kHasIdList;
  if (fields.localBasePath || fields.networkShare) flags |= kHasLinkInfo;
  if (fields.name) flags |= kHasName;
  if (fields.relativePath) flags |= kHasRelativePath;
  if (fields.workingDirectory) flags |= kHasWorkingDir;
  if (fields.arguments) flags |= kHasArguments;
  if (fields.iconLocation) flags |= kHasIconLocation;
  if (fields.environmentTarget) flags |= kHasExpString;

  std::string out;
  PutU32(out, 0x4C);
  // {00021401-0000-0000-C000-000000000046}
  out += std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
  PutU32(out, flags);
  PutU32(out, fields.targetAttributes);
  out.append(24, '\0');  // creation, access and write times
  PutU32(out, fields.targetSize);
  PutU32(out, static_cast<std::uint32_t>(fields.iconIndex));
  PutU32(out, fields.showCommand);
  out.append(2 + 2 + 4 + 4, '\0');  // hot key and reserved fields

  if (flags & kHasIdList) out += IdList(fields);
  if (flags & kHasLinkInfo) out += LinkInfo(fields);
  for (const auto* field : {&fields.name, &fields.relativePath, &fields.workingDirectory,
                            &fields.arguments, &fields.iconLocation}) {
    if (*field) out += StringData(**field, fields.unicode);
  }
  if (fields.environmentTarget) out += EnvironmentBlock(*fields.environmentTarget);
  PutU32(out, 0);  // the terminal block
  return out;
}

}  // namespace tarnwick::testing
