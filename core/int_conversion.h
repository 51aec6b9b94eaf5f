// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text to whole number the way the settings reader takes an INI value.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick {

// The whole number of a settings value.
//
// First, a text longer than two characters that begins with "0x" or "0X" has
// those two characters replaced by '$'.
// Then leading spaces (' ' only, not tabs) are skipped; then an optional '+'
// or '-'; then either decimal digits, or a hex marker ('$', 'x', 'X', "0x",
// "0X") followed by hex digits of either case. Nothing may follow the digits,
// and nothing may stand between the sign and what follows it ("- 5" fails).
// The sign comes before the marker: "-$10" is -16, "$-10" fails.
//
// Range: a decimal number must lie in [-2147483648, 2147483647]. A hex number
// is a 32-bit pattern: its value must fit in 32 bits (up to eight significant
// digits; leading zeros do not count, as in the platform's reader), it is taken
// as a signed 32-bit number ($FFFFFFFF is -1, $80000000 is -2147483648) and a
// minus sign negates that modulo 2^32 (-$FFFFFFFF is 1).
//
// Empty text, only spaces, a sign or marker without digits, and any other text
// give std::nullopt.
std::optional<std::int32_t> TextToInt32(std::string_view text);

// True when TextToInt32 succeeds with a number other than 0; false when
// it gives 0 or fails.
bool ReadBoolValue(std::string_view text);

}  // namespace tarnwick
