// SPDX-License-Identifier: GPL-3.0-or-later
#include "unhide_journal.h"

#include <array>
#include <charconv>

namespace tarnwick {

namespace {

// Writes the lines of an unhide journal and parses them back. The record writers join their fields
// with single spaces and pass the line to Sealed, which adds the checksum; ParseJournal checks
// that sum before it splits a line and picks the record by its first word and field count. Paths
// are percent-encoded and state bytes are hex, so neither can contain a space or line end. Entries
// are numbered by position, and after and move records refer back to them by that number.
constexpr std::string_view kHeaderStart = "tarnwick unhide journal ";
// ParseJournal also takes this as the one form that may hold folder and move records, so raising
// it without keeping "3" as an older form would make existing journals unreadable.
constexpr std::string_view kVersion = "3";
// Written by earlier versions: no folders and moves; in the first, no stamps either.
constexpr std::string_view kSecondVersion = "2";
constexpr std::string_view kFirstVersion = "1";
constexpr char kHexDigits[] = "0123456789abcdef";

// Each slot holds what eight single-bit steps make of one byte, low bit first. For n = 128, seven
// shifts leave 1 and the eighth gives 0xEDB88320.
std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// The cast to unsigned matters where char is signed: byte 0xE9 would otherwise give a negative
// index instead of "e9".
std::string Hex(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    text += kHexDigits[u >> 4];
    text += kHexDigits[u & 15];
  }
  return text;
}

// The value of one lower-case hex digit, or -1.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Bytes from lower-case hex; nullopt for anything else, the empty text included.
std::optional<std::string> Unhex(std::string_view text) {
  // Because empty text is refused, a record written with empty state bytes could not be read back.
  // The even length also keeps text[i + 1] in range below.
  if (text.empty() || text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = HexValue(text[i]);
    const int low = HexValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high << 4 | low);
  }
  return bytes;
}

// A decimal number as the journal writes it: digits only, no leading zero but for 0 itself.
std::optional<std::uint64_t> Decimal(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow sets the error, as with 18446744073709551616, while trailing characters as in "12a"
  // leave `end` short of the text's end.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Checksum(std::string_view text) {
  const std::uint32_t crc = Crc32(text);
  std::string digits(8, '0');
  // The highest four bits come first (shift 28, then 24, down to 0), and leading zeros stay, so
  // 0x2a becomes "0000002a".
  for (int i = 0; i < 8; ++i)
    digits[static_cast<std::size_t>(i)] = kHexDigits[crc >> (28 - 4 * i) & 15];
  return digits;
}

// `text` with its checksum and line end.
std::string Sealed(std::string text) {
  // Summed before the separating space is added, which matches the part ParseJournal checks:
  // everything up to the last space.
  const std::string crc = Checksum(text);
  text += ' ';
  text += crc;
  text += '\n';
  return text;
}

// The fields of a line separated by single spaces.
std::vector<std::string_view> Fields(std::string_view line) {
  // There is at least one field even for an empty line, so f[0] can be read without a test. Two
  // spaces in a row give an empty field: "a  b" splits into "a", "" and "b". The views point into
  // `line` and live no longer than its bytes.
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  for (;;) {
    const std::size_t space = line.find(' ', at);
    fields.push_back(line.substr(at, space == std::string_view::npos ? space : space - at));
    if (space == std::string_view::npos) return fields;
    at = space + 1;
  }
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  // Built on the first call and reused after that; the language makes this initialization safe
  // across threads.
  static const std::array<std::uint32_t, 256> table = MakeCrcTable();
  // Starting from all ones lets leading zero bytes change the sum, and the final inversion
  // completes the standard form: "123456789" gives 0xCBF43926.
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string EncodeJournalPath(std::string_view path) {
  std::string text;
  text.reserve(path.size());
  for (const char b : path) {
    const auto u = static_cast<unsigned char>(b);
    // Space and control bytes would break the field and line structure, and a bare '%' would read
    // as an escape. "/a b" becomes "/a%20b"; bytes above '~' are escaped one by one, so the path
    // need not be valid UTF-8.
    if (u > ' ' && u <= '~' && u != '%') {
      text += b;
    } else {
      text += '%';
      text += kHexDigits[u >> 4];
      text += kHexDigits[u & 15];
    }
  }
  return text;
}

std::optional<std::string> DecodeJournalPath(std::string_view text) {
  std::string path;
  path.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    if (u <= ' ' || u > '~') return std::nullopt;
    if (u != '%') {
      path += text[i];
      continue;
    }
    // Both digits must be present: in "a%20" the '%' is at 1 and 1 + 2 is still below 4, but "a%2"
    // is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const char b = static_cast<char>(high << 4 | low);
    // Only what the encoder escapes may be escaped: one form per path.
    if (const auto d = static_cast<unsigned char>(b); d > ' ' && d <= '~' && d != '%') {
      return std::nullopt;
    }
    path += b;
    // Skips the two digits; the loop's own step passes the '%'.
    i += 2;
  }
  if (path.empty()) return std::nullopt;
  return path;
}

// The header carries no checksum, so ParseJournal handles it before checking sums.
std::string JournalHeader() { return std::string(kHeaderStart) + std::string(kVersion) + "\n"; }

// `index` has to be the number of entries written before this one, or ParseJournal refuses the
// journal. Just the path, device, inode and before-state are written; the other members belong to
// the after and move records.
std::string JournalEntryLine(std::size_t index, const JournalEntry& entry) {
  return Sealed("entry " + std::to_string(index) + " " + std::to_string(entry.identity.device) +
                " " + std::to_string(entry.identity.inode) + " " + EncodeJournalPath(entry.path) +
                " " + Hex(entry.before));
}

std::string JournalAfterLine(std::size_t index, std::string_view after,
                             const std::optional<std::string>& stamp) {
  // Appended piece by piece: "after " + std::string draws 32-bit GCC 12's
  // false -Wrestrict at -O3 (GCC bug 105651).
  std::string line = std::to_string(index);
  line.insert(0, std::string_view("after "));
  line.append(" ").append(Hex(after));
  // An empty stamp is left out like a missing one, since Unhex would refuse an empty field.
  if (stamp && !stamp->empty()) line.append(" ").append(Hex(*stamp));
  return Sealed(std::move(line));
}

std::string JournalMoveLine(std::size_t index, const FileIdentity& from, std::string_view to) {
  std::string line = std::to_string(index);
  line.insert(0, std::string_view("move "));
  line.append(" ").append(std::to_string(from.device));
  line.append(" ").append(std::to_string(from.inode));
  line.append(" ").append(EncodeJournalPath(to));
  return Sealed(std::move(line));
}

// Folder records carry no index, so they may stand before any entry; their order in the file
// becomes their order in UnhideJournal::folders.
std::string JournalFolderLine(const JournalFolder& folder) {
  std::string line = std::to_string(folder.identity.device);
  line.insert(0, std::string_view("folder "));
  line.append(" ").append(std::to_string(folder.identity.inode));
  line.append(" ").append(EncodeJournalPath(folder.path));
  return Sealed(std::move(line));
}

JournalParse ParseJournal(std::string_view text) {
  const auto fail = [](std::size_t line, const std::string& why) {
    return JournalParse{std::nullopt, "line " + std::to_string(line) + ": " + why};
  };
  // A last line without its end is a write a crash cut short.
  const std::size_t lastEnd = text.rfind('\n');
  if (lastEnd == std::string_view::npos) return {std::nullopt, "not an unhide journal"};
  // From here on the text ends with '\n', so the search for a line end in the loop cannot fail.
  text = text.substr(0, lastEnd + 1);

  std::size_t lineNumber = 0;
  std::size_t at = 0;
  UnhideJournal journal;
  // These two flags, set from the header, decide which record shapes the later lines may have: no
  // stamp in form 1, and moves and folders in form 3 alone.
  bool firstVersion = false;
  bool movesAllowed = false;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (line.substr(0, kHeaderStart.size()) != kHeaderStart) {
        return {std::nullopt, "not an unhide journal"};
      }
      const std::string_view version = line.substr(kHeaderStart.size());
      firstVersion = version == kFirstVersion;
      movesAllowed = version == kVersion;
      if (version != kVersion && version != kSecondVersion && !firstVersion) {
        return {std::nullopt, "written in a form this version cannot read (" +
                                  std::string(line.substr(kHeaderStart.size())) + ")"};
      }
      continue;
    }
    const std::size_t lastSpace = line.rfind(' ');
    // The sum is checked before any field is looked at. A blank line has no space and is refused
    // here too.
    if (lastSpace == std::string_view::npos ||
        line.substr(lastSpace + 1) != Checksum(line.substr(0, lastSpace))) {
      return fail(lineNumber, "damaged (its checksum does not match)");
    }
    const std::vector<std::string_view> f = Fields(line.substr(0, lastSpace));
    if (f[0] == "entry" && f.size() == 6) {
      const auto index = Decimal(f[1]);
      const auto device = Decimal(f[2]);
      const auto inode = Decimal(f[3]);
      auto path = DecodeJournalPath(f[4]);
      auto before = Unhex(f[5]);
      if (!index || !device || !inode || !path || !before) {
        return fail(lineNumber, "an entry record out of form");
      }
      // An entry's index must equal the count read so far (0, then 1, and so on), which makes it
      // the position in `entries` that after and move records look up.
      if (*index != journal.entries.size()) return fail(lineNumber, "an entry out of turn");
      journal.entries.push_back({std::move(*path),
                                 {*device, *inode, true},
                                 std::move(*before),
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt});
    } else if (f[0] == "after" && (f.size() == 3 || (f.size() == 4 && !firstVersion))) {
      const auto index = Decimal(f[1]);
      auto after = Unhex(f[2]);
      // A missing stamp is valid, but one that is present and not proper hex is an error, so the
      // check below has to look at the field count as well.
      auto stamp = f.size() == 4 ? Unhex(f[3]) : std::optional<std::string>();
      if (!index || !after || (f.size() == 4 && !stamp)) {
        return fail(lineNumber, "an after record out of form");
      }
      // Compared as a 64-bit value before the cast, so that an index of 4294967296 cannot wrap to
      // 0 where size_t has 32 bits.
      if (*index >= journal.entries.size()) {
        return fail(lineNumber, "an after record of an entry not recorded before it");
      }
      auto& entry = journal.entries[static_cast<std::size_t>(*index)];
      // A set `after` doubles as the mark that this entry's record was already seen.
      if (entry.after) return fail(lineNumber, "a second after record of one entry");
      entry.after = std::move(*after);
      entry.stamp = std::move(stamp);
    } else if (f[0] == "move" && f.size() == 5 && movesAllowed) {
      const auto index = Decimal(f[1]);
      const auto device = Decimal(f[2]);
      const auto inode = Decimal(f[3]);
      auto to = DecodeJournalPath(f[4]);
      if (!index || !device || !inode || !to) return fail(lineNumber, "a move record out of form");
      if (*index >= journal.entries.size()) {
        return fail(lineNumber, "a move record of an entry not recorded before it");
      }
      auto& entry = journal.entries[static_cast<std::size_t>(*index)];
      if (entry.movedTo) return fail(lineNumber, "a second move record of one entry");
      entry.movedTo = std::move(*to);
      // This is the identity of the folder the entry left, not of the entry itself, which keeps
      // its own in `identity`.
      entry.movedFrom = {*device, *inode, true};
    } else if (f[0] == "folder" && f.size() == 4 && movesAllowed) {
      const auto device = Decimal(f[1]);
      const auto inode = Decimal(f[2]);
      auto path = DecodeJournalPath(f[3]);
      if (!device || !inode || !path) return fail(lineNumber, "a folder record out of form");
      journal.folders.push_back({std::move(*path), {*device, *inode, true}});
    } else {
      // Also reached by a known word with the wrong number of fields, or by a record its form does
      // not allow, such as a move in form 2.
      return fail(lineNumber, "not a record of an unhide journal");
    }
  }
  // A header with no records after it succeeds with an empty journal. An entry whose after record
  // was not written whole keeps `after` as nullopt.
  return {std::move(journal), {}};
}

}  // namespace tarnwick
