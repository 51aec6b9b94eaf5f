// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file that starts something says it starts, whatever its kind: a
// shell link (.lnk), an internet shortcut (.url), a shell command file
// (.scf), a program information file (.pif). A .pif, .scr or .com that holds
// a PE image is a program instead.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell_link.h"

namespace tarnwick {

enum class ShortcutKind : std::uint8_t {
  kShellLink,           // .lnk
  kInternetShortcut,    // .url
  kShellCommandFile,    // .scf
  kProgramInformation,  // .pif that is a DOS program information file
  kProgram,             // .pif, .scr or .com holding a PE image
};

// The fields of a shortcut that the findings and the review show, as UTF-8.
struct ShortcutFacts {
  ShortcutKind kind = ShortcutKind::kShellLink;
  std::string target;  // path, URL or shell command
  std::string arguments;
  std::string workingDirectory;
  std::string iconLocation;
  std::int32_t iconIndex = 0;
  std::string description;
  bool targetIsFolder = false;  // the link recorded its target as a folder
  bool readWhole = true;        // false when the file was cut short or lies
};

// Most bytes of such a file the reader is handed: the shortcut limit, which
// also holds a PE header.
inline constexpr std::size_t kMaxShortcutFileBytes = kMaxShortcutBytes;

// True for the extensions this reader takes (lower case, with the full stop):
// .lnk .url .scf .pif .scr .com.
bool IsShortcutLikeExtension(std::string_view lowerExtension);

// The facts of a file with that extension read from its first bytes; nullopt
// when the bytes are not of that kind (a .lnk without a shortcut header, a
// .scr or .com that is not a PE image, a .url or .scf without its section).
std::optional<ShortcutFacts> ReadShortcutFile(std::string_view lowerExtension,
                                              std::span<const std::uint8_t> bytes);

}  // namespace tarnwick
