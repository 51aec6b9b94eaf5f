// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// user.DOSATTRIB values in every form Samba and Wine write, and what each
// attribute write must leave of them: one table for the byte-exact tests and
// for the checks with the peers' own readers (Samba's decoder, Wine's attrib).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::testing {

// Samba's binary form: the hex string and its NUL, padding to 2, version and
// level, padding to 4, then the record (the attribute word first in version 1,
// after flags or valid_flags in versions 2 to 5), then `trailer`.
std::string SambaValue(std::uint16_t version, const std::string& hex, std::uint32_t word,
                       std::uint32_t validFlags = 0x1, const std::string& trailer = {});

enum class WriteAction {
  kUnhide,         // UnhideEntry
  kClearReadOnly,  // the attributes read, written back without read-only
  kSetReadOnly,    // the attributes read, written back with read-only
  kSetArchive,     // the attributes read, written back with archive
};

struct DosAttribWriteCase {
  std::string name;
  unsigned mode = 0644;  // the file's mode before
  std::string before;
  WriteAction action = WriteAction::kUnhide;
  std::string after;  // the exact bytes afterwards
  unsigned modeAfter = 0644;
  std::uint32_t wordAfter = 0;  // the attribute word both peers read afterwards
};

// Every value form times every action.
std::vector<DosAttribWriteCase> DosAttribWriteCases();

// What Samba's decoder makes of a value.
enum class SambaView {
  kWord,       // decodes it and reads `sambaWord`
  kFails,      // cannot decode it
  kUnsetWord,  // decodes it, but no digit converts: the word is whatever was in memory
};

// A value as a hostile volume may hold it, and what the program lists of it
// and does when asked to unhide it.
struct DosAttribReadCase {
  std::string name;
  std::string value;
  SambaView samba = SambaView::kWord;
  std::uint32_t sambaWord = 0;
  std::uint32_t listed = 0;  // the word listed: Samba's, hidden too where Wine reads hidden
  // The exact bytes after unhide; nullopt where the form is not written back:
  // the unhide is refused and every byte stays.
  std::optional<std::string> unhidden;
};

// Text forms with and without Samba's leading and trailing bytes, the forms
// only one peer reads, and cut records.
std::vector<DosAttribReadCase> DosAttribReadCases();

// What Samba reads from a value.
struct SambaReading {
  bool decoded = false;
  unsigned version = 0;  // 65535: text alone
  std::uint32_t attrib = 0;
  std::string text;  // the hex string; empty when there is none
};

// Samba's decoder (python3-samba) on each value; nullopt when it cannot be run.
std::optional<std::vector<SambaReading>> ReadWithSamba(const std::vector<std::string>& values);

}  // namespace tarnwick::testing
