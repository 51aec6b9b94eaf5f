// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An INI file held as its bytes, with the reading and writing rules of the
// settings file.
//
// The document is a list of lines. Each line keeps its text (the bytes between
// line ends, 8-bit, never re-encoded) and its own original line end: CR LF, LF,
// CR, or none for a last line that has none. Serialize() writes every line the
// document did not change exactly as it was read, its line end included, so a
// Parse/Serialize round trip gives back the same bytes for any input. A line
// that the document writes or adds ends with CR LF; so does a last line without
// a line end when a line has to be added after it.
//
// How lines are read (the text of a line, ignoring a leading run of spaces and
// tabs):
//   - blank: nothing left;
//   - comment: begins with ';' or '#'; never a key, whatever it contains;
//   - section: begins with '[' and holds a ']' after it; the name is the text
//     between the '[' and the last ']' of the line, spaces and tabs around it
//     dropped; anything after that ']' is ignored ("[Filter] ; x" is Filter);
//   - key: otherwise, when the line holds '='; the name is the text before the
//     first '=' and the value the text after it, each with spaces and tabs
//     around it dropped ("a = b=c " is key "a", value "b=c");
//   - any other line (no '=', or "[" without "]" and no '='): kept, never read.
// Key lines before the first section line belong to no section and are never
// found. Names match regardless of ASCII letter case; other bytes match exactly.
// Section and key names given to the operations have spaces and tabs around
// them dropped as well.
//
// Duplicates: the first section line with the name is the section; later ones
// with the same name are ignored by both reading and writing (a key that only
// a later duplicate holds is not found, and is added to the first). Within the
// section the first key line with the name is the key.
//
// Names and values given to WriteString must not hold CR or LF, a key name no
// '=', a section name no ']'; the document does not check this.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class IniDocument {
 public:
  // At most this many characters of a value are taken when reading.
  static constexpr std::size_t kMaxValueLength = 2047;

  // An empty file (no lines).
  IniDocument() = default;

  // Splits the bytes into lines: CR LF, LF or CR each end a line. A line end at
  // the very end of the bytes does not start a further (empty) line.
  static IniDocument Parse(std::string_view bytes);

  // The value of the key in the section, spaces and tabs around it dropped, at
  // most kMaxValueLength characters of it; defaultValue when the section or key
  // is missing. An existing key with an empty value gives "".
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;

  // The platform's integer read: the value converted by TextToInt32;
  // defaultValue when the key is missing or its value does not convert.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;

  // The platform's Boolean read: ReadInteger(section, key, defaultValue) != 0.
  // With defaultValue false (the only use of the program) this is
  // ReadBoolValue of the value text: true only for a nonzero number.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Sets the key's value:
  //   - key found: its line becomes "<key name as spelt in the file>=<value>"
  //     with CR LF, where it stands; when the value there already equals
  //     `value` (after the reading's trimming) the line is left untouched;
  //   - section found, key missing: "<key>=<value>" CR LF is inserted right
  //     after the section's last key line (right after the section line when it
  //     has no key lines), so blank lines, comments and other lines that follow
  //     the last key stay after the new key;
  //   - section missing: "[<section>]" CR LF and "<key>=<value>" CR LF are
  //     appended at the end of the document.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  // The platform's Boolean write: "1" for true, "0" for false.
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // The bytes of the file.
  std::string Serialize() const;

 private:
  enum class LineEnd : std::uint8_t { kNone, kCrLf, kLf, kCr };

  struct Line {
    std::string text;  // without its line end
    LineEnd end = LineEnd::kCrLf;
  };

  // Index of the first section line with the (trimmed) name, or npos.
  std::size_t FindSection(std::string_view trimmedName) const;
  // Index one past the last line of the section whose header is at `header`.
  std::size_t SectionEnd(std::size_t header) const;
  // Gives the last line a CR LF if it has no line end.
  void TerminateLastLine();

  std::vector<Line> lines_;
};

}  // namespace tarnwick
