// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows attribute bits of an entry and the enumeration masks that filter on them.

#include <cstdint>

namespace tarnwick {

using Attributes = std::uint32_t;

inline constexpr Attributes kAttrReadOnly = 0x01;
inline constexpr Attributes kAttrHidden = 0x02;
inline constexpr Attributes kAttrSystem = 0x04;
inline constexpr Attributes kAttrDirectory = 0x10;
inline constexpr Attributes kAttrArchive = 0x20;

// All bits set: the attributes of the entry could not be read.
inline constexpr Attributes kInvalidAttributes = 0xFFFFFFFFu;

// Enumeration masks. Hidden, system and directory are the special bits: an
// entry that carries one the mask lacks is skipped.
using EnumMask = std::uint32_t;
inline constexpr EnumMask kMaskAll = 63;                // every entry
inline constexpr EnumMask kMaskAllButDirectories = 47;  // no directories
inline constexpr EnumMask kMaskPlain = 16;  // directories and files, nothing hidden or system

// True when an enumeration with `mask` delivers an entry with `attrs`.
constexpr bool MaskAdmits(EnumMask mask, Attributes attrs) {
  constexpr Attributes special = kAttrHidden | kAttrSystem | kAttrDirectory;
  return (attrs & special & ~mask) == 0;
}

}  // namespace tarnwick
