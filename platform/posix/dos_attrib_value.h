// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user.DOSATTRIB extended attribute that Samba and Wine share.
//
// Two forms exist: text ("0x" and hex digits, with or without a NUL; Wine
// writes it without, and reads nothing else) and Samba's binary form (a
// NUL-terminated hex string, a version and level, then a versioned record
// holding the attribute word). In versions 1 to 3 the word is there twice, as
// the text and in the record; Samba reads the record, Wine the text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::posix {

// The attribute word of a value in either form as the peers read it: Samba's
// reading (the record's word subject to its valid flags where there is a
// record; else the hex string as its decoder scans it, white space, sign,
// trailing bytes and all), with the hidden bit set where Wine reads the text
// as hidden; Wine's reading alone where Samba reads nothing. nullopt when
// neither peer reads a word from it.
std::optional<std::uint32_t> ParseDosAttrib(std::string_view value);

// The value to store for `word`, given what was stored before (empty when
// nothing): the attribute word replaced in the record and in the text where
// the value has both, every other byte kept; nothing stored becomes the text
// form "0x%x" as Wine writes it. nullopt when `previous` is not a form that
// can be written back with only the word changed ("0x" and hex digits that
// fit in 32 bits, with or without a NUL, or a binary value Samba decodes):
// it is never overwritten.
std::optional<std::string> EncodeDosAttrib(std::string_view previous, std::uint32_t word);

}  // namespace tarnwick::posix
