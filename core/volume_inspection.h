// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looks at a volume the way a shortcut virus leaves it: the entries at its
// root and one level below (where the families put their decoys and
// payloads), names starting with a full stop included, and every hidden
// script or program that the scan found deeper.

#include <span>
#include <string>

#include "file_contents.h"
#include "file_system.h"
#include "findings.h"
#include "result_row.h"

namespace tarnwick {

// The findings of the folder `root` (no trailing delimiter; "" for "/")
// walked as a volume's root, whose label is `label` (empty when none or
// unknown). `hiddenRows` are the scan's rows; those of other volumes, and
// those that are no script or program, are passed over. Reads shortcut
// files, programs that may be shortcuts and autorun.inf through `contents`.
// A root that cannot be listed gives no findings.
VolumeFindings InspectVolume(FileSystem& fs, FileContents& contents, const std::string& root,
                             const std::string& label, std::span<const ResultRow> hiddenRows);

}  // namespace tarnwick
