// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dos_attrib_cases.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <sstream>

namespace tarnwick::testing {

namespace {

// Builds user.DOSATTRIB values byte by byte and sets them in tables beside the results expected of
// them. The write cases cross a list of value forms with a list of actions, then add single rows
// for changes of length or validity; the read cases pair odd or damaged values with their expected
// readings. ReadWithSamba hands values to Samba's own decoder in a child process and returns its
// replies in the order of the values, so a test can match them by index. Values are std::strings
// that may hold NULs, so their size counts, not a terminator.
void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// Lowest byte first, whatever the byte order of the host: 0xA22 becomes 22 0A 00 00.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The other time fields add 1, 2 or 7 to this, so that fields swapped within a record show in a
// byte comparison.
constexpr std::uint64_t kCreation = 0x01D45F6A12345678ull;

std::string Printed(const char* format, std::uint32_t word) {
  // The longest text the formats here give is "0x" with ten digits, 12 characters and the NUL, so
  // nothing is cut.
  char text[32];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(word));
  return text;
}

// A form: the value holding `word`, as found (`written` false) or as the
// program writes it (true).
struct Form {
  const char* name;
  // `written` matters only to forms the program does not reproduce as found. With the word 0xA22
  // the upper-case form is found as 0XA22 and written as 0xA22: the marker becomes lower case.
  std::function<std::string(std::uint32_t word, bool written)> make;
};

std::vector<Form> Forms() {
  using std::string;
  return {
      {"wine text", [](std::uint32_t w, bool) { return Printed("0x%x", w); }},
      {"old samba text with NUL", [](std::uint32_t w, bool) { return Printed("0x%x", w) + '\0'; }},
      {"upper-case marker and digits",
       [](std::uint32_t w, bool written) { return Printed(written ? "0x%X" : "0X%X", w); }},
      {"leading zeros, ten digits", [](std::uint32_t w, bool) { return Printed("0x%010x", w); }},
      {"upper case, leading zeros, NUL",
       [](std::uint32_t w, bool written) {
         return Printed(written ? "0x%08X" : "0X%08X", w) + '\0';
       }},
      {"samba version 1",
       [](std::uint32_t w, bool) { return SambaValue(1, Printed("0x%x", w), w); }},
      {"samba version 1 without text: the text is added, the record moves",
       [](std::uint32_t w, bool written) {
         return SambaValue(1, written ? Printed("0x%x", w) : "", w);
       }},
      {"samba version 2",
       [](std::uint32_t w, bool) { return SambaValue(2, Printed("0x%x", w), w); }},
      {"samba version 3",
       [](std::uint32_t w, bool) { return SambaValue(3, Printed("0x%x", w), w); }},
      {"samba version 3, leading zeros in the text",
       [](std::uint32_t w, bool) { return SambaValue(3, Printed("0x%08x", w), w); }},
      {"samba version 4", [](std::uint32_t w, bool) { return SambaValue(4, "", w); }},
      {"samba version 5", [](std::uint32_t w, bool) { return SambaValue(5, "", w); }},
      {"samba version 5, bytes after the record",
       [](std::uint32_t w, bool) { return SambaValue(5, "", w, 0x1, string("\x01\x02\x03", 3)); }},
  };
}

// Bits the program never changes: compressed and sparse, and in a text the
// letters of the hex digits.
constexpr std::uint32_t kKept = 0xA00;

}  // namespace

std::string SambaValue(std::uint16_t version, const std::string& hex, std::uint32_t word,
                       std::uint32_t validFlags, const std::string& trailer) {
  // Both paddings count from the start of the value, so the length of the text decides where all
  // that follows lies. "0x2" and its NUL take 4 bytes: the version is at 4, the level at 6, the
  // record at 8. "0x22" takes 5, padded to 6: the version is at 6, the level at 8, and the record
  // starts at 12 after two more bytes of padding.
  std::string v = hex;
  v.push_back('\0');
  while (v.size() % 2 != 0) v.push_back('\0');
  PutU16(v, version);
  // The level, equal to the version in a well-formed value.
  PutU16(v, version);
  while (v.size() % 4 != 0) v.push_back('\0');
  // Version 1 takes neither branch, so its word comes first in the record.
  if (version == 2) PutU32(v, 0);           // flags
  if (version >= 3) PutU32(v, validFlags);  // valid_flags
  PutU32(v, word);
  switch (version) {
    case 1:  // ea_size, size, alloc_size, create_time, change_time
    case 3:
      PutU32(v, 0);
      PutU64(v, 0x1234);
      PutU64(v, 0x2000);
      PutU64(v, kCreation);
      PutU64(v, kCreation + 1);
      break;
    case 2:  // ea_size, size, alloc_size, create_time, change_time, write_time, name
      PutU32(v, 0);
      PutU64(v, 0x1234);
      PutU64(v, 0x2000);
      PutU64(v, kCreation);
      PutU64(v, kCreation + 1);
      PutU64(v, kCreation + 2);
      // These 4 letters and the NUL are the last 5 bytes of a version 2 value without a trailer;
      // the read cases cut 5 bytes to drop the name and 1 to drop only its NUL.
      v += "name";
      v.push_back('\0');
      break;
    case 4:  // itime, create_time
      PutU64(v, kCreation + 7);
      PutU64(v, kCreation);
      break;
    default:  // 5: create_time
      PutU64(v, kCreation);
      break;
  }
  return v + trailer;
}

std::vector<DosAttribWriteCase> DosAttribWriteCases() {
  // `before` and `after` are attribute words: 0x1 is read-only, 0x2 hidden, 0x20 archive. Unhide
  // takes 0xA22 to 0xA20 and leaves the mode alone. The read-only actions change the owner's write
  // bit too, and no other: 0664 becomes 0464, and 0444 becomes 0644.
  const struct Action {
    const char* name;
    WriteAction action;
    unsigned mode, modeAfter;
    std::uint32_t before, after;
  } actions[] = {
      {"unhide", WriteAction::kUnhide, 0644, 0644, kKept | 0x22, kKept | 0x20},
      {"unhide keeps a stored read-only bit", WriteAction::kUnhide, 0644, 0644, kKept | 0x23,
       kKept | 0x21},
      {"unhide of a read-only file", WriteAction::kUnhide, 0444, 0444, kKept | 0x23, kKept | 0x21},
      {"clearing read-only", WriteAction::kClearReadOnly, 0444, 0644, kKept | 0x23, kKept | 0x22},
      {"setting read-only", WriteAction::kSetReadOnly, 0644, 0444, kKept | 0x22, kKept | 0x23},
      {"setting read-only where the bit is stored already", WriteAction::kSetReadOnly, 0664, 0464,
       kKept | 0x23, kKept | 0x23},
  };
  std::vector<DosAttribWriteCase> cases;
  // Each form meets each action, so a new form or action needs only one row in its own table. The
  // name joins both, to tell which pair failed.
  for (const Form& form : Forms()) {
    for (const Action& a : actions) {
      DosAttribWriteCase c;
      c.name = std::string(form.name) + ", " + a.name;
      c.mode = a.mode;
      c.before = form.make(a.before, false);
      c.action = a.action;
      // A word that does not change is not written: the value stays as it was.
      c.after = a.before == a.after ? c.before : form.make(a.after, true);
      c.modeAfter = a.modeAfter;
      c.wordAfter = a.after;
      cases.push_back(c);
    }
  }
  // Samba's word that valid_flags says does not count: the reading is 0; a
  // write sets the flag, and version 3 gains the text that goes with it.
  cases.push_back({"samba version 3, word not valid, setting read-only", 0644,
                   SambaValue(3, "", 0x22, 0x0), WriteAction::kSetReadOnly,
                   SambaValue(3, "0x1", 0x1, 0x1), 0444, 0x1});
  // The stored 0x22 has the hidden bit, but with valid_flags 0 it reads as 0, so unhide finds
  // nothing to clear and the bytes must stay identical.
  cases.push_back({"samba version 5, word not valid, unhide: nothing to change", 0644,
                   SambaValue(5, "", 0x22, 0x0), WriteAction::kUnhide, SambaValue(5, "", 0x22, 0x0),
                   0644, 0x0});
  // A longer text moves the version and the record.
  cases.push_back({"samba version 1, the text grows a digit", 0644, SambaValue(1, "0x2", 0x2),
                   WriteAction::kSetArchive, SambaValue(1, "0x22", 0x22), 0644, 0x22});
  // Plain text has no padding or record behind it: setting 0x20 on 0x2 just makes the value 4
  // bytes long, not 3.
  cases.push_back(
      {"wine text grows a digit", 0644, "0x2", WriteAction::kSetArchive, "0x22", 0644, 0x22});
  // Sixteen digits and more keep every digit, leading zeros included.
  cases.push_back({"text of sixteen digits, unhide", 0644, "0x0000000000000026",
                   WriteAction::kUnhide, "0x0000000000000024", 0644, 0x24});
  // Twenty digits are more than 64 bits hold, yet only the last one may change: 0x26 without the
  // hidden bit is 0x24.
  cases.push_back({"text of twenty digits, unhide", 0644, "0x00000000000000000026",
                   WriteAction::kUnhide, "0x00000000000000000024", 0644, 0x24});
  return cases;
}

std::vector<DosAttribReadCase> DosAttribReadCases() {
  using std::string;
  constexpr std::uint32_t H = 0x2;
  const auto cut = [](string value, std::size_t bytes) {
    // `bytes` must not exceed the size, or the unsigned subtraction wraps. The value is a copy, so
    // the caller's string stays whole.
    value.resize(value.size() - bytes);
    return value;
  };
  const auto words = [](std::uint32_t word, bool sambaReads = true) {
    // Where Samba cannot decode the value there is no word; the 0 only fills the pair.
    return sambaReads ? std::pair{SambaView::kWord, word} : std::pair{SambaView::kFails, 0u};
  };
  struct Row {
    const char* name;
    string value;
    std::pair<SambaView, std::uint32_t> samba;
    std::uint32_t listed;
    std::optional<string> unhidden;
  };
  // Values with a NUL inside are built with an explicit length, since a bare literal would end at
  // the NUL. Wide numbers are narrowed to 32 bits: 0x100000002 leaves 2, and -0x2 wraps to
  // 0xFFFFFFFE. In the record cut to 20 bytes, "0x22" puts valid_flags at 12 and the word at 16,
  // so the cut falls just behind the word and takes the sizes and times.
  const Row rows[] = {
      // Samba scans the hex string with sscanf("%x"): white space, a sign and
      // a missing "0x" are all the same word to it; so are trailing bytes.
      {"digits without 0x", "2", words(H), H, std::nullopt},
      {"two digits without 0x", "22", words(0x22), 0x22, std::nullopt},
      {"a leading zero without x", "022", words(0x22), 0x22, std::nullopt},
      {"a leading blank", " 0x22", words(0x22), 0x22, std::nullopt},
      {"a leading tab", "\t0x22", words(0x22), 0x22, std::nullopt},
      {"a trailing blank", "0x22 ", words(0x22), 0x22, std::nullopt},
      {"a trailing line feed", "0x22\n", words(0x22), 0x22, std::nullopt},
      {"a trailing CR LF", "0x22\r\n", words(0x22), 0x22, std::nullopt},
      {"trailing letters", "0x22junk", words(0x22), 0x22, std::nullopt},
      {"a trailing non-digit, one digit", "0x2z", words(H), H, std::nullopt},
      {"a plus sign", "+0x22", words(0x22), 0x22, std::nullopt},
      {"a minus sign: the negated number", "-0x2", words(0xFFFFFFFE), 0xFFFFFFFE, std::nullopt},
      {"more than 32 bits: the low ones", "0x100000002", words(H), H, std::nullopt},
      {"more than 64 bits: all ones", "0x10000000000000002", words(0xFFFFFFFF), 0xFFFFFFFF,
       std::nullopt},
      {"0x alone reads 0", "0x", words(0), 0, std::nullopt},
      {"0x with no hex digit after reads 0", "0xZZ", words(0), 0, std::nullopt},
      {"0x alone with a NUL reads 0", string("0x\0", 3), words(0), 0, std::nullopt},
      // Samba cannot decode these, Wine reads the text before the first NUL.
      {"junk after the NUL", string("0x2\0junk", 8), words(0, false), H, std::nullopt},
      {"a version word with no record", string("0x2\0\x07\x00\x09\x00", 8), words(0, false), H,
       std::nullopt},
      {"level other than the version",
       [] {
         string v = SambaValue(3, "0x2", H);
         // With "0x2" the level starts at byte 6, so this makes a value of version 3 and level 4.
         v[6] = 4;
         return v;
       }(),
       words(0, false), H, std::nullopt},
      {"a record cut short", SambaValue(3, "0x22", 0x22).substr(0, 20), words(0, false), 0x22,
       std::nullopt},
      {"version 2 without a name", cut(SambaValue(2, "0x22", 0x22), 5), words(0, false), 0x22,
       std::nullopt},
      // Samba reads the name of a version 2 record to the end of the value:
      // the record holds, and is written back with every byte but the word.
      {"version 2 cut before the name's NUL", cut(SambaValue(2, "0x22", 0x22), 1), words(0x22),
       0x22, cut(SambaValue(2, "0x20", 0x20), 1)},
      // Samba reads the record, Wine the text: hidden for one of them is hidden.
      {"samba version 3, text hidden, record not", SambaValue(3, "0x2", 0x20), words(0x20), 0x22,
       SambaValue(3, "0x20", 0x20)},
  };
  std::vector<DosAttribReadCase> cases;
  for (const Row& row : rows) {
    cases.push_back(
        {row.name, row.value, row.samba.first, row.samba.second, row.listed, row.unhidden});
  }
  // Samba's word is left unset where no digit converts; Wine reads none.
  for (const char* unset : {"hidden!", "x2", "yes", " "}) {
    // The first 0 is no reading to compare with, since Samba's word is arbitrary here; the second
    // says that no attribute is listed.
    cases.push_back(
        {string("no digit: ") + unset, unset, SambaView::kUnsetWord, 0, 0, std::nullopt});
  }
  return cases;
}

std::optional<std::vector<SambaReading>> ReadWithSamba(const std::vector<std::string>& values) {
  // Debian's python3-samba belongs to the system's interpreter.
  const char* python = ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
  std::string command = std::string(python) + " '" + TARNWICK_SAMBA_DOSATTRIB + "'";
  // Each value travels as hex digits, because an argument cannot hold a NUL and other bytes could
  // mean something to the shell.
  for (const std::string& value : values) {
    command += ' ';
    // Without the cast a negative char would be sign-extended: the byte FF would print as
    // ffffffff, not ff.
    for (const char c : value) command += Printed("%02x", static_cast<unsigned char>(c));
    // An empty value still needs an argument of its own, or the replies would be one short.
    if (value.empty()) command += "''";
  }
  command += " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // Read to the end before closing: only then is all the output in hand, and pclose gives the exit
  // status.
  const int status = ::pclose(pipe);
  // A missing interpreter also ends here, as the shell then exits with a status other than 0.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  std::vector<SambaReading> readings;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    SambaReading reading;
    std::istringstream fields(line);
    std::string version, attrib, text;
    // A reply line has three fields: the version, the word in hex, and the text as hex digits or
    // "-" for none.
    fields >> version >> attrib >> text;
    // An error line leaves the default reading, decoded false, which is still appended to keep the
    // indexes in step.
    if (version != "error") {
      reading.decoded = true;
      reading.version = static_cast<unsigned>(std::stoul(version));
      reading.attrib = static_cast<std::uint32_t>(std::stoul(attrib, nullptr, 16));
      if (text != "-") {
        // Two digits make one byte, so 30783232 gives "0x22".
        for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
          reading.text.push_back(static_cast<char>(std::stoul(text.substr(at, 2), nullptr, 16)));
        }
      }
    }
    readings.push_back(reading);
  }
  // With another number of lines no reply could be matched to its value, so none is returned.
  if (readings.size() != values.size()) return std::nullopt;
  return readings;
}

}  // namespace tarnwick::testing
