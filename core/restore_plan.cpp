// SPDX-License-Identifier: GPL-3.0-or-later
#include "restore_plan.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "finding_lists.h"

namespace tarnwick {

namespace {

// True when `path` is `folder` or lies below it.
bool IsAtOrBelow(std::string_view path, std::string_view folder, char delimiter) {
  // The delimiter test keeps a longer name from passing as a child: "/v/Docs2" starts with
  // "/v/Docs" but has '2' where the delimiter must be. The size is compared first so that the
  // index stays in range.
  return path.starts_with(folder) &&
         (path.size() == folder.size() || path[folder.size()] == delimiter);
}

// "2026-12-16 18.30.12": sorts by time, and every volume can hold it.
std::string MomentName(const CalendarTime& t) {
  char text[32];
  // Fixed widths with leading zeros make the order of the text the order of time; dots stand in
  // for the colons that Windows file systems refuse in names.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d.%02d.%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

RestorePlanLine LineOfFinding(const Finding& finding) {
  RestorePlanLine line;
  line.path = finding.path;
  line.identity = finding.identity;
  line.isDirectory = finding.isDirectory;
  // A reason that names its verdict already ("meant to be hidden: ...") is not told twice.
  const std::string verdict(VerdictWords(finding.verdict));
  // Either way the text begins with the verdict's words, and PlanRestore relies on that when it
  // looks for folders meant to be hidden.
  line.why =
      finding.reason.starts_with(verdict + ":") ? finding.reason : verdict + ": " + finding.reason;
  switch (finding.verdict) {
    case Verdict::kDecoy:
    case Verdict::kPayload:
      line.step = RestoreStep::kQuarantine;
      line.ticked = true;
      break;
    case Verdict::kMisleadingName:
      // Maybe the user's own file under an odd name: moved only when the user says so.
      line.step = RestoreStep::kQuarantine;
      line.ticked = false;
      break;
    case Verdict::kHiddenByVirus:
      // With the hidden bit already clear there is nothing to unhide, so the line is only listed.
      line.step = (finding.attributes & kAttrHidden) ? RestoreStep::kUnhide : RestoreStep::kLeave;
      line.ticked = line.step == RestoreStep::kUnhide;
      break;
    case Verdict::kMeantToBeHidden:
      line.step = RestoreStep::kLeave;
      break;
  }
  return line;
}

// Rests on the order of the enumerators: kQuarantine 0, kUnhide 1, kLeave 2. Reordering them
// reorders every plan.
int StepOrder(RestoreStep step) { return static_cast<int>(step); }

}  // namespace

// Findings are planned first and other hidden rows only fill in what no finding covers, so a
// verdict wins over the plain hidden bit.
RestorePlan PlanRestore(const VolumeFindings& volume, std::span<const ResultRow> hiddenRows,
                        const RestoreChoices& choices, const CalendarTime& now, char delimiter) {
  RestorePlan plan;
  plan.root = volume.root;
  plan.quarantineFolder = JoinedPath(volume.root, kQuarantineFolderName, delimiter);
  plan.quarantineName = MomentName(now);

  std::unordered_set<std::string> planned;
  for (const Finding& finding : volume.findings) {
    // An earlier quarantine holds what a Restore put away: it stays as it is.
    if (IsAtOrBelow(finding.path, plan.quarantineFolder, delimiter)) continue;
    // The first finding of a path wins; a later one for the same path is dropped.
    if (planned.insert(finding.path).second) plan.lines.push_back(LineOfFinding(finding));
  }
  if (choices.unhideEveryHidden) {
    // The closing delimiter shuts out the root itself and neighbours alike in name: "/mnt/u/" does
    // not match "/mnt/u2/a".
    const std::string rootWithDelimiter = JoinedPath(volume.root, "", delimiter);
    // Kept apart until all rows are seen, because a folder meant to be hidden may come after rows
    // that lie inside it.
    std::vector<RestorePlanLine> others;
    for (const ResultRow& row : hiddenRows) {
      if (!row.path.starts_with(rootWithDelimiter) || (row.attributes & kAttrHidden) == 0 ||
          IsAtOrBelow(row.path, plan.quarantineFolder, delimiter) || planned.contains(row.path)) {
        continue;
      }
      const std::string_view rest = std::string_view(row.path).substr(rootWithDelimiter.size());
      // Without a delimiter find_last_of gives npos, and npos + 1 wraps to 0, so the whole of
      // `rest` is the name.
      const std::string_view name = rest.substr(rest.find_last_of(delimiter) + 1);
      const bool atRoot = rest.find(delimiter) == std::string_view::npos;
      RestorePlanLine line;
      line.path = row.path;
      line.identity = row.identity;
      line.isDirectory = (row.attributes & kAttrDirectory) != 0;
      if (const auto meant = MeantToBeHidden(name, atRoot)) {
        line.step = RestoreStep::kLeave;
        line.why =
            std::string(VerdictWords(Verdict::kMeantToBeHidden)) + ": " + std::string(meant->why);
      } else {
        line.step = RestoreStep::kUnhide;
        line.ticked = true;
        line.why = "hidden";
      }
      planned.insert(row.path);
      others.push_back(std::move(line));
    }
    // What lies inside a folder hidden on purpose belongs to it: never unhidden.
    std::vector<std::string> keptFolders;
    for (const auto* lines : {&plan.lines, &others}) {
      for (const RestorePlanLine& line : *lines) {
        // The step alone is not enough: a kHiddenByVirus finding whose hidden bit is clear is
        // kLeave too, and what lies inside such a folder may still be unhidden.
        if (line.isDirectory && line.step == RestoreStep::kLeave &&
            line.why.starts_with(VerdictWords(Verdict::kMeantToBeHidden))) {
          keptFolders.push_back(line.path);
        }
      }
    }
    for (RestorePlanLine& line : others) {
      const bool inside =
          std::any_of(keptFolders.begin(), keptFolders.end(), [&](const std::string& folder) {
            // IsAtOrBelow also holds for the folder itself, which must keep its own line; what
            // lies inside is left out of the plan altogether.
            return line.path != folder && IsAtOrBelow(line.path, folder, delimiter);
          });
      if (inside) continue;
      plan.lines.push_back(std::move(line));
    }
  }
  // Stable, so within one step the findings stay ahead of the other hidden rows, each in the order
  // given.
  std::stable_sort(plan.lines.begin(), plan.lines.end(),
                   [](const RestorePlanLine& a, const RestorePlanLine& b) {
                     return StepOrder(a.step) < StepOrder(b.step);
                   });
  return plan;
}

// RestoreRecorded calls this for the path it journals and again for the move itself, so it must
// give the same result for the same name.
std::string QuarantinedName(std::string_view name) {
  std::string quarantined(name);
  quarantined += ".quarantined";
  return quarantined;
}

// This is the path as planned; RestoreRecorded builds the one it journals from the folder it
// really made.
std::string QuarantinePath(const RestorePlan& plan, const RestorePlanLine& line, char delimiter) {
  const PlaceBelowRoot place = PlaceBelow(line.path, plan.root, delimiter);
  std::string path = JoinedPath(plan.quarantineFolder, plan.quarantineName, delimiter);
  if (!place.folders.empty()) path = JoinedPath(path, place.folders, delimiter);
  return JoinedPath(path, QuarantinedName(place.name), delimiter);
}

std::string JoinedPath(std::string_view folder, std::string_view name, char delimiter) {
  std::string path(folder);
  // An empty folder yields a leading delimiter ("" and "a" give "/a"), and an empty name leaves a
  // trailing one.
  if (path.empty() || path.back() != delimiter) path += delimiter;
  path.append(name);
  return path;
}

// The views returned point into `path`, so its text must outlive them. "/mnt/u/a/b.txt" below
// "/mnt/u" gives "a" and "b.txt"; the root itself gives two empty views.
PlaceBelowRoot PlaceBelow(std::string_view path, std::string_view root, char delimiter) {
  // A path outside the root is not cut, so all its folders count as being below.
  if (IsAtOrBelow(path, root, delimiter)) path.remove_prefix(root.size());
  while (!path.empty() && path.front() == delimiter) path.remove_prefix(1);
  const std::size_t last = path.find_last_of(delimiter);
  if (last == std::string_view::npos) return {{}, path};
  return {path.substr(0, last), path.substr(last + 1)};
}

std::string_view RestoreStepWords(RestoreStep step) {
  switch (step) {
    case RestoreStep::kQuarantine:
      return "move to the quarantine";
    case RestoreStep::kUnhide:
      return "unhide";
    case RestoreStep::kLeave:
      // Shares the return after the switch, which also answers for a value outside the
      // enumerators.
      break;
  }
  return "leave as it is";
}

}  // namespace tarnwick
