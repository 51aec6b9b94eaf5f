// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which a file manager lists paths, on the raw path bytes.

#include <string_view>

namespace tarnwick::ui {

// Negative, zero or positive as `a` comes before, is the same as, or comes after `b`:
// folder by folder (the delimiter before any other byte), a run of digits by its
// number ("file2" before "file10"), ASCII letters without regard to case; paths
// equal by those rules fall back to their bytes, so only equal bytes compare equal.
int CompareNaturalPaths(std::string_view a, std::string_view b);

// A path in two pieces that follow each other: its folder, then the rest from the
// delimiter on, so that a list need keep each folder only once.
struct SplitPath {
  std::string_view folder;
  std::string_view rest;
};

// The same order for paths in two pieces.
int CompareNaturalPaths(const SplitPath& a, const SplitPath& b);

}  // namespace tarnwick::ui
