// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stick laid out as a shortcut-virus family lays it out, restored and the
// restore undone on a volume of any kind, with every check on the way: shared
// by the tests on this machine's volumes and those inside the test guest.

#include <map>
#include <string>

#include "support/stick_families.h"

namespace tarnwick::testing {

// Everything a volume keeps of each entry below `root`: type and mode, the
// bytes of a file, a link's target, the last-write time of what is no folder
// (a folder's changes with every name moved in or out), and the attribute
// word the program reads.
std::map<std::string, std::string> VolumeSnapshot(const std::string& root);

// Copies the tree at `from` into the empty folder `to`: contents, modes,
// last-write times, and the attributes as the program reads and writes them
// (so that a tree built with user.DOSATTRIB lands on FAT, NTFS or SMB).
void CopyWithAttributes(const std::string& from, const std::string& to);

// Builds `family` in a temp folder, copies it to `root` (an empty folder that
// stands for a volume's root), restores it with the journal at
// `journalPath`, checks the stick, undoes it and checks that the stick is as
// it was. `modesKept`: the volume keeps a mode per file.
void RestoreAndUndo(const StickFamily& family, const std::string& root,
                    const std::string& journalPath, bool modesKept);

}  // namespace tarnwick::testing
