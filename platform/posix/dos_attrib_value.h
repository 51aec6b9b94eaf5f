// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user.DOSATTRIB extended attribute that Samba and Wine share.
//
// Two forms exist: text ("0x" and hex digits, with or without a NUL; Wine
// writes it without) and Samba's binary form (a NUL-terminated hex string, a
// version and level, then a versioned record holding the attribute word).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::posix {

// The attribute word of a value in either form; nullopt when it holds none.
std::optional<std::uint32_t> ParseDosAttrib(std::string_view value);

// The value to store for `word`, given what was stored before (empty when
// nothing): a binary value keeps every byte but the attribute word; anything
// else becomes the text form "0x%x".
std::string EncodeDosAttrib(std::string_view previous, std::uint32_t word);

}  // namespace tarnwick::posix
