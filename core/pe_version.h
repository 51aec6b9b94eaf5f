// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string table of a PE file's version resource, read from the file's bytes.
// Every read is bounds-checked: a hostile or damaged file gives no strings or
// fewer strings, never a fault.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

// Most bytes of a file the caller hands to ReadVersionStrings (64 MiB). The
// reader needs the whole image up to the end of the version resource, so a
// resource placed beyond this prefix of a larger file reads as missing.
inline constexpr std::size_t kMaxVersionScanBytes = std::size_t{64} * 1024 * 1024;

// Orders keys ignoring ASCII letter case, as version keys are looked up on
// Windows; bytes outside A-Z compare as they are.
struct AsciiCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept;
};

// One string table of a version resource: key -> value, both UTF-8.
struct VersionStrings {
  // Keys are unique ignoring ASCII case; the first of a repeated key is kept.
  std::map<std::string, std::string, AsciiCaseLess> values;
};

// Strings of the table for the first language/code-page pair of
// VarFileInfo\Translation (the first table when that list is missing or
// empty; no strings when no table has that pair); nullopt when the bytes are
// not a PE image or hold no readable RT_VERSION resource.
std::optional<VersionStrings> ReadVersionStrings(std::span<const std::uint8_t> fileBytes);

// The same choice of table, made on a bare VS_VERSIONINFO block (the data of
// an RT_VERSION resource); nullopt when its root node cannot be read.
std::optional<VersionStrings> ParseVersionInfo(std::span<const std::uint8_t> block);

// True when the bytes start a PE image: the MZ header, the PE signature where
// it points, and a PE32 or PE32+ optional header magic. Only the headers are
// read, so the first few KiB of a file are enough.
bool IsPeImage(std::span<const std::uint8_t> fileBytes);

// Value of `key` (ASCII case ignored); "" when the key or the strings are missing.
std::string VersionString(const std::optional<VersionStrings>& strings, std::string_view key);

}  // namespace tarnwick
