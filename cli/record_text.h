// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Field texts of the machine-readable formats: CSV fields, JSON strings, Base64.

#include <string>
#include <string_view>

namespace tarnwick::cli {

// `field` as one RFC 4180 field: in double quotes, with inner quotes doubled,
// when it holds a comma, a double quote, a carriage return or a line feed.
std::string CsvField(std::string_view field);

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
// code points beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

// `text` as a JSON string literal, quotes included. Bytes that are not
// well-formed UTF-8 each become U+FFFD, so the result is always valid JSON.
std::string JsonString(std::string_view text);

// RFC 4648 Base64 with padding.
std::string Base64(std::string_view bytes);

}  // namespace tarnwick::cli
