// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The creation time that Samba keeps in the binary form of user.DOSATTRIB.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick::posix {

// The creation time (NT time: 100-ns ticks since 1601, UTC) of a binary
// user.DOSATTRIB value, as Samba reads it: version 1 always carries one,
// versions 3 to 5 when their valid flags say so; 0 and all ones mean none.
// nullopt for the text form, other versions or a value too short.
std::optional<std::uint64_t> DosAttribCreateTime(std::string_view value);

}  // namespace tarnwick::posix
