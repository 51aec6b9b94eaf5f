// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive list while the program runs: volumes that arrive are appended,
// volumes that go away stay listed as gone.

#include <cstddef>
#include <span>
#include <vector>

#include "drive_table.h"

namespace tarnwick {

struct ListedDrive {
  Drive drive;
  bool gone = false;  // no longer mounted: shown greyed, cannot be picked
  // A folder given to be scanned as its own root. It comes and goes with the
  // volume that holds it, whose root is `holder`; one on no listed volume
  // (`holder` empty) stays as it is.
  bool folder = false;
  std::string holder;
};

// The list after the system's volumes became `now` (a drive table, GetDrives):
// every listed drive keeps its place; one whose root is no longer in `now` is
// gone; a gone root that is in `now` again comes back in its place; a root
// listed and still there takes the volume information it has now (a folder,
// its volume's label and file system). Roots of `now` that are not listed as
// volumes are appended in `now`'s order while the list holds fewer than kMaxDrives.
std::vector<ListedDrive> FollowDrives(std::span<const ListedDrive> listed,
                                      std::span<const Drive> now);

// Positions in `after` (FollowDrives of `before`) of the volumes that arrived:
// appended ones and gone ones that came back; folders are not volumes.
std::vector<std::size_t> ArrivedDrives(std::span<const ListedDrive> before,
                                       std::span<const ListedDrive> after);

}  // namespace tarnwick
