// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcut_file.h"

#include <algorithm>
#include <string_view>

#include "ini_document.h"
#include "int_conversion.h"
#include "pe_version.h"
#include "utf16_text.h"

namespace tarnwick {
namespace {

// Turns the first bytes of a shortcut-like file into one ShortcutFacts, choosing the reader by
// extension alone. ReadShortcutFile caps the bytes, then sends .lnk through ReadShellLink and
// FromShellLink, and .url and .scf through FromIniText. A .pif, .scr or .com is tested for a PE
// image first, and just .pif falls back to fields at fixed offsets. A nullopt result means the
// bytes did not fit the extension; nothing is kept between calls.
constexpr std::uint32_t kDirectoryBit = 0x10;

// A program information file: title, program path and parameters at fixed
// places, each an 8-bit NUL-padded field.
constexpr std::size_t kPifMinimumSize = 0x171;
// The last of these fields ends at 0xA5 + 64 = 229, below the minimum size of 0x171 = 369, so one
// size check covers them all.
constexpr std::size_t kPifProgramOffset = 0x24;
constexpr std::size_t kPifProgramSize = 63;
constexpr std::size_t kPifDirectoryOffset = 0x65;
constexpr std::size_t kPifDirectorySize = 64;
constexpr std::size_t kPifParametersOffset = 0xA5;
constexpr std::size_t kPifParametersSize = 64;

// The field must lie inside `bytes`, since subspan does not check it; ReadShortcutFile tests the
// size before calling.
std::string PifField(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size) {
  return Utf8FromWindows1252(bytes.subspan(offset, size));
}

ShortcutFacts FromShellLink(const ShellLinkReading& reading) {
  const ShellLink& link = reading.link;
  ShortcutFacts facts;
  facts.kind = ShortcutKind::kShellLink;
  facts.target = link.TargetPath();
  // A link without any path may still name its last ID list item; that is a bare name, not a full
  // path.
  if (facts.target.empty()) facts.target = link.idListLastName.value_or("");
  facts.arguments = link.arguments.value_or("");
  facts.workingDirectory = link.workingDirectory.value_or("");
  facts.iconLocation = link.IconPath();
  facts.iconIndex = link.iconIndex;
  facts.description = link.name.value_or("");
  facts.targetIsFolder = (link.targetAttributes & kDirectoryBit) != 0;
  // A reading that was cut short still yields facts from what was kept, and this flag is what
  // tells the two apart.
  facts.readWhole = reading.status == ShellLinkReading::Status::kRead;
  return facts;
}

// .url: [InternetShortcut] URL, IconFile, IconIndex. .scf: [Shell] Command, IconFile.
std::optional<ShortcutFacts> FromIniText(ShortcutKind kind, std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const IniDocument ini = IniDocument::Parse(text);
  const std::string_view section =
      kind == ShortcutKind::kInternetShortcut ? "InternetShortcut" : "Shell";
  const std::string_view key = kind == ShortcutKind::kInternetShortcut ? "URL" : "Command";
  // A sentinel that no trimmed value can equal tells a missing key from an empty one.
  constexpr std::string_view kMissing = "\n";
  const std::string target = ini.ReadString(section, key, kMissing);
  // A present but empty "URL=" therefore still gives facts, with an empty target.
  if (target == kMissing) return std::nullopt;
  ShortcutFacts facts;
  facts.kind = kind;
  facts.target = target;
  facts.iconLocation = ini.ReadString(section, "IconFile", "");
  facts.iconIndex = ini.ReadInteger(section, "IconIndex", 0);
  return facts;
}

}  // namespace

bool IsShortcutLikeExtension(std::string_view lowerExtension) {
  // The match is exact, so ".LNK" is not found. An extension added here also needs a branch in
  // ReadShortcutFile, which otherwise answers nullopt.
  constexpr std::string_view kTaken[] = {".lnk", ".url", ".scf", ".pif", ".scr", ".com"};
  return std::find(std::begin(kTaken), std::end(kTaken), lowerExtension) != std::end(kTaken);
}

std::optional<ShortcutFacts> ReadShortcutFile(std::string_view lowerExtension,
                                              std::span<const std::uint8_t> bytes) {
  // first() must not be asked for more bytes than there are, hence the min; the later size tests
  // see the capped length.
  bytes = bytes.first(std::min(bytes.size(), kMaxShortcutFileBytes));
  if (lowerExtension == ".lnk") {
    const ShellLinkReading reading = ReadShellLink(bytes);
    if (reading.status == ShellLinkReading::Status::kNotShortcut) return std::nullopt;
    return FromShellLink(reading);
  }
  if (lowerExtension == ".url") return FromIniText(ShortcutKind::kInternetShortcut, bytes);
  if (lowerExtension == ".scf") return FromIniText(ShortcutKind::kShellCommandFile, bytes);
  if (lowerExtension == ".pif" || lowerExtension == ".scr" || lowerExtension == ".com") {
    // This test has to precede the .pif fields, or a PE image named .pif would have its bytes read
    // as a title and paths.
    if (IsPeImage(bytes)) {
      ShortcutFacts facts;
      facts.kind = ShortcutKind::kProgram;
      return facts;
    }
    if (lowerExtension != ".pif" || bytes.size() < kPifMinimumSize) return std::nullopt;
    ShortcutFacts facts;
    facts.kind = ShortcutKind::kProgramInformation;
    facts.target = PifField(bytes, kPifProgramOffset, kPifProgramSize);
    facts.workingDirectory = PifField(bytes, kPifDirectoryOffset, kPifDirectorySize);
    facts.arguments = PifField(bytes, kPifParametersOffset, kPifParametersSize);
    return facts;
  }
  return std::nullopt;
}

}  // namespace tarnwick
