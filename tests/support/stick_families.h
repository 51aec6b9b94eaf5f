// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sticks laid out as the shortcut-virus families lay them out, as real trees
// with real attributes, and the findings each must give. The shortcuts come
// from the test writer, the programs from the test PE builder: no sample of
// any real virus.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_tree.h"

namespace tarnwick::testing {

struct ExpectedFinding {
  std::string path;  // relative to the stick's root, "/"-separated
  std::string verdict;
  std::string reason;
};

struct StickFamily {
  std::string name;
  std::string label;
  std::function<void(TempTree&)> build;
  std::vector<ExpectedFinding> expected;  // every finding, sorted by verdict then path
};

// A family shows as its name in test names and messages.
inline void PrintTo(const StickFamily& family, std::ostream* out) { *out << family.name; }

// The table: each family, and a clean stick.
std::vector<StickFamily> StickFamilies();

// "relative|verdict|reason" lines, for comparing findings with the table.
std::string Describe(const ExpectedFinding& finding);

}  // namespace tarnwick::testing
