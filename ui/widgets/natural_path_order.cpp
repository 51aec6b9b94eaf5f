// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/natural_path_order.h"

#include <algorithm>
#include <cstddef>

namespace tarnwick::ui {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDelimiter(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

// A byte's weight outside runs of digits: the delimiter lowest, letters folded to lower case.
unsigned Weight(char c) {
  if (IsDelimiter(c)) return 0;
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 'A' && byte <= 'Z') return byte + ('a' - 'A');
  return byte;
}

// Two pieces read as one run of bytes.
struct Joined {
  std::string_view head;
  std::string_view tail;
  std::size_t size() const { return head.size() + tail.size(); }
  char operator[](std::size_t i) const { return i < head.size() ? head[i] : tail[i - head.size()]; }
};

// Compares the runs of digits starting at a[i] and b[j] by their numbers and moves past them.
template <typename Bytes>
int CompareNumbers(const Bytes& a, std::size_t& i, const Bytes& b, std::size_t& j) {
  while (i + 1 < a.size() && a[i] == '0' && IsDigit(a[i + 1])) ++i;
  while (j + 1 < b.size() && b[j] == '0' && IsDigit(b[j + 1])) ++j;
  std::size_t endA = i, endB = j;
  while (endA < a.size() && IsDigit(a[endA])) ++endA;
  while (endB < b.size() && IsDigit(b[endB])) ++endB;
  // Without leading zeros, the longer run is the larger number.
  if (endA - i != endB - j) return endA - i < endB - j ? -1 : 1;
  for (; i < endA; ++i, ++j) {
    if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
  }
  j = endB;
  return 0;
}

// `common`: how many leading bytes the two have in common.
template <typename Bytes>
int Compare(const Bytes& a, const Bytes& b, std::size_t common) {
  if (common == a.size() && common == b.size()) return 0;
  // The common bytes weigh the same on both sides; start after them, or at the
  // beginning of the run of digits they end in, which must be read as a whole number.
  std::size_t i = common;
  while (i > 0 && IsDigit(a[i - 1])) --i;
  std::size_t j = i;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      if (const int numbers = CompareNumbers(a, i, b, j); numbers != 0) return numbers;
      continue;
    }
    const unsigned weightA = Weight(a[i]), weightB = Weight(b[j]);
    if (weightA != weightB) return weightA < weightB ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
  // Equal by the rules: the first differing byte decides, as an unsigned byte.
  if (common == a.size() || common == b.size()) return common == a.size() ? -1 : 1;
  return static_cast<unsigned char>(a[common]) < static_cast<unsigned char>(b[common]) ? -1 : 1;
}

std::size_t CommonLength(std::string_view a, std::string_view b) {
  const std::size_t shorter = std::min(a.size(), b.size());
  std::size_t n = 0;
  while (n < shorter && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

int CompareNaturalPaths(std::string_view a, std::string_view b) {
  return Compare(a, b, CommonLength(a, b));
}

int CompareNaturalPaths(const SplitPath& a, const SplitPath& b) {
  const Joined joinedA{a.folder, a.rest}, joinedB{b.folder, b.rest};
  // Mostly the folders differ inside: find that without stepping byte by byte through two pieces.
  std::size_t common = CommonLength(a.folder, b.folder);
  if (common == std::min(a.folder.size(), b.folder.size())) {
    const std::size_t shorter = std::min(joinedA.size(), joinedB.size());
    while (common < shorter && joinedA[common] == joinedB[common]) ++common;
  }
  return Compare(joinedA, joinedB, common);
}

}  // namespace tarnwick::ui
