// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Field texts of the output formats: CSV fields, JSON strings, Base64, and
// names as a terminal may show them.

#include <string>
#include <string_view>

namespace tarnwick::cli {

// `field` as one RFC 4180 field: in double quotes, with inner quotes doubled,
// when it holds a comma, a double quote, a carriage return or a line feed.
// A field that begins with =, +, -, @, a tab, a carriage return or an
// apostrophe gets an apostrophe in front, so that no spreadsheet takes it
// for a formula.
std::string CsvField(std::string_view field);

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
// code points beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

// `text` as a JSON string literal, quotes included. Bytes that are not
// well-formed UTF-8 each become U+FFFD, so the result is always valid JSON;
// control characters and the marks that turn text direction are written as
// \u escapes, so that printing the record shows them instead of obeying them.
std::string JsonString(std::string_view text);

// `text` as a terminal may show it: control characters (C0, DEL) and bytes
// that are not well-formed UTF-8 become \xHH, the C1 controls and the marks
// that turn text direction \uHHHH, so that a name cannot move the cursor,
// recolour the screen or show its letters in another order.
std::string TerminalText(std::string_view text);

// RFC 4648 Base64 with padding.
std::string Base64(std::string_view bytes);

}  // namespace tarnwick::cli
