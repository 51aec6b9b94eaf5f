// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/weird_tree.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <stdexcept>

#include "core/attributes.h"

namespace tarnwick::testing {

namespace {

void SetMtime(const TempTree& tree, const std::string& relative, std::int64_t seconds) {
  const timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
  if (::utimensat(AT_FDCWD, tree.Path(relative).c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    throw std::runtime_error("utimensat " + relative);
  }
}

}  // namespace

std::vector<WeirdEntry> BuildWeirdTree(TempTree& tree) {
  constexpr std::uint32_t H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory, A = kAttrArchive,
                          RO = kAttrReadOnly;
  const std::string odd = "odd, \"dir\"\nname";
  // Winter and summer times, so that a zone with daylight saving shows two offsets.
  const std::vector<WeirdEntry> entries = {
      {"comma,name.txt", H, "abc", 1204722429, false},
      {"double\"quote.txt", H | S, "q", 1215263229, false},
      {"new\nline.txt", H, "two\nlines", 1000000000, false},
      {"cr\rand\ttab.txt", H | A, "", 1100000000, false},
      {std::string("not-utf8-\xff\xfe\x80.bin"), H, std::string("\0\xff", 2), 1300000000, false},
      {"-leading-dash", H, "-", 1400000000, false},
      {"back\\slash and space .exe", H | A, "MZ", 1500000000, false},
      {"h\xc3\xa9llo w\xc3\xb6rld \xe2\x82\xac.txt", H | A, "\xe2\x82\xac", 1600000000, false},
      // What would act on a terminal: an escape sequence, DEL, a C1 control
      // and a right-to-left override.
      {"esc\x1b[1m del\x7f c1\xc2\x9b"
       "2J rlo\xe2\x80\xae"
       "gpj.exe",
       H, "", 1650000000, false},
      {"read-only.txt", H | RO, "locked", 1700000000, false},
      {odd, H | D, "", 1750000000, true},
      {odd + "/,inner\n\"\xc0\xaf\".sys", H | S, "inner", 1760000000, false},
      {"plain.txt", 0, "plain", 1200000000, false},
      {".dot-hidden", H, "", 1200000000, false},
  };
  for (const WeirdEntry& e : entries) {
    if (e.isDirectory) {
      tree.Dir(e.relative);
    } else {
      tree.File(e.relative, e.content);
    }
    // The directory and read-only bits are not stored: the type and the permissions carry them.
    if (e.attributes != 0) tree.SetDos(e.relative, e.attributes & ~(D | RO));
    if (e.attributes & RO) tree.Chmod(e.relative, 0444);
  }
  // Children first: writing a child changes its folder's time.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    SetMtime(tree, it->relative, it->unixMtime);
  return entries;
}

}  // namespace tarnwick::testing
