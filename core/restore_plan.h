// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan of a Restore of one volume, shown whole before anything changes:
// the decoys and payloads a shortcut virus left go to a quarantine folder at
// the volume's root, what it hid is unhidden, and what some system hides on
// purpose stays hidden. The user may untick any line.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "date_time.h"
#include "findings.h"
#include "result_row.h"

namespace tarnwick {

enum class RestoreStep : std::uint8_t {
  kQuarantine,  // moved into the quarantine folder, renamed so that nothing runs it
  kUnhide,      // its hidden bit cleared
  kLeave,       // left as it is
};

struct RestorePlanLine {
  std::string path;  // bytes as the system gives them
  FileIdentity identity;
  RestoreStep step = RestoreStep::kLeave;
  std::string why;  // "decoy: ...", the verdict and its reason
  // Carried out when ticked; a kLeave line never is.
  bool ticked = false;
  bool isDirectory = false;
};

struct RestorePlan {
  std::string root;  // the volume's root, no trailing delimiter
  // The folder at the root that holds the quarantine folders of every Restore.
  std::string quarantineFolder;
  // This Restore's folder inside it, named after the moment it was planned.
  std::string quarantineName;
  std::vector<RestorePlanLine> lines;  // the moves first, then the unhides, then the rest
};

// What the user chose beside the lines.
struct RestoreChoices {
  // Every other hidden entry the scan found on the volume is unhidden too,
  // but never one meant to be hidden.
  bool unhideEveryHidden = false;
};

// The folder at a volume's root that every Restore's quarantine goes into.
inline constexpr std::string_view kQuarantineFolderName = "Tarnwick Quarantine";

// The plan for `volume`. `hiddenRows` are the scan's rows (those of other
// volumes and those inside an earlier quarantine are passed over); `now`
// names this Restore's quarantine folder; `delimiter` joins paths.
RestorePlan PlanRestore(const VolumeFindings& volume, std::span<const ResultRow> hiddenRows,
                        const RestoreChoices& choices, const CalendarTime& now, char delimiter);

// The name a quarantined entry gets: its own with ".quarantined" appended,
// so that no program is bound to it by its ending (".lnk", ".exe", ".desktop").
std::string QuarantinedName(std::string_view name);

// The path, below this Restore's quarantine folder, that `line`'s entry goes
// to: its folders below the root kept, its name quarantined.
std::string QuarantinePath(const RestorePlan& plan, const RestorePlanLine& line, char delimiter);

// `name` joined to `folder` with one delimiter between them.
std::string JoinedPath(std::string_view folder, std::string_view name, char delimiter);

// `path` below `root` as the folders between them ("" at the root) and its name.
struct PlaceBelowRoot {
  std::string_view folders;
  std::string_view name;
};
PlaceBelowRoot PlaceBelow(std::string_view path, std::string_view root, char delimiter);

// "move to the quarantine", "unhide", "leave as it is".
std::string_view RestoreStepWords(RestoreStep step);

}  // namespace tarnwick
