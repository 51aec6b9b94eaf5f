// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names read as UTF-8 for the texts that show them: where a character starts
// and ends, and which characters act on a screen instead of showing.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

// Length of the well-formed UTF-8 sequence that starts `text` (no overlong
// forms, surrogates or code points beyond U+10FFFF); 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view text);

// The code point of the well-formed sequence of `length` bytes that starts `text`.
char32_t Utf8CodePoint(std::string_view text, std::size_t length);

// True for the C0 controls and DEL.
bool IsAsciiControl(char32_t c);

// True for characters that act instead of showing beyond ASCII: the C1
// controls, and the marks, embeddings, overrides and isolates that turn the
// direction of text (with which "photo\u202Egpj.exe" reads as "photoexe.jpg").
bool IsDirectionOrC1Control(char32_t c);

enum class HexDigits { kLower, kUpper };

// `bytes` as UTF-8 text that a screen shows rather than obeys: control
// characters, DEL and bytes that are not well-formed UTF-8 become \xHH, the C1
// controls and the direction marks \uHHHH, with hex digits as `digits` says.
// The ASCII characters in `kept` (such as a text's line breaks) stay as they are.
std::string EscapeActingCharacters(std::string_view bytes, HexDigits digits,
                                   std::string_view kept = {});

}  // namespace tarnwick
