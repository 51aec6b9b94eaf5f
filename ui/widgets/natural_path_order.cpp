// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/natural_path_order.h"

#include <algorithm>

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

// Compares the runs of digits starting at a[i] and b[j] by their numbers and moves past them.
int CompareNumbers(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
  while (i + 1 < a.size() && a[i] == '0' && IsDigit(a[i + 1])) ++i;
  while (j + 1 < b.size() && b[j] == '0' && IsDigit(b[j + 1])) ++j;
  std::size_t endA = i, endB = j;
  while (endA < a.size() && IsDigit(a[endA])) ++endA;
  while (endB < b.size() && IsDigit(b[endB])) ++endB;
  // Without leading zeros, the longer run is the larger number.
  if (endA - i != endB - j) return endA - i < endB - j ? -1 : 1;
  const int digits = a.substr(i, endA - i).compare(b.substr(j, endB - j));
  i = endA;
  j = endB;
  return digits;
}

}  // namespace

int CompareNaturalPaths(std::string_view a, std::string_view b) {
  // The common leading bytes weigh the same on both sides; start after them, or at the
  // beginning of the run of digits they end in, which must be read as a whole number.
  const std::size_t shorter = std::min(a.size(), b.size());
  std::size_t common = 0;
  while (common < shorter && a[common] == b[common]) ++common;
  if (common == a.size() && common == b.size()) return 0;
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
  return a.compare(b) < 0 ? -1 : 1;
}

}  // namespace tarnwick::ui
