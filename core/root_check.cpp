// SPDX-License-Identifier: GPL-3.0-or-later
#include "root_check.h"

#include <vector>

namespace tarnwick {

namespace {

std::string Counted(std::uint64_t count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string AutorunWords(const RootCheck& findings) {
  if (findings.autorunPath.empty()) return {};
  if (!findings.autorunRating) return "an autorun.inf that cannot be read";
  switch (*findings.autorunRating) {
    case AutorunRating::kNormal:
      return "an autorun.inf that names no script";
    case AutorunRating::kHidden:
      return "a hidden autorun.inf";
    case AutorunRating::kSuspicious:
      return "an autorun.inf that names a script";
    case AutorunRating::kDangerous:
      return "a hidden autorun.inf that names a script";
  }
  return {};
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += ", ";
    text += part;
  }
  return text;
}

std::string DecoyWords(const RootCheck& findings) {
  if (findings.decoyShortcuts <= 0) return {};
  return Counted(static_cast<std::uint64_t>(findings.decoyShortcuts), "decoy shortcut",
                 "decoy shortcuts");
}

}  // namespace

bool AutorunIsUnsafe(const RootCheck& findings) {
  return !findings.autorunPath.empty() &&
         (!findings.autorunRating || *findings.autorunRating != AutorunRating::kNormal);
}

bool WorthTelling(const RootCheck& findings) {
  return findings.hiddenEntries.value_or(0) > 0 || AutorunIsUnsafe(findings) ||
         findings.decoyShortcuts > 0;
}

std::string VolumeName(const Drive& drive) {
  return drive.label.empty() ? drive.root : drive.label;
}

std::string ArrivalNoticeText(const Drive& drive, const RootCheck& findings) {
  std::string found = Joined({AutorunWords(findings), DecoyWords(findings)});
  if (found.empty()) found = "nothing found at its root";
  return drive.label + " (" + drive.root + ") arrived: " + found;
}

std::string ArrivalNotificationText(const Drive& drive, const RootCheck& findings) {
  std::vector<std::string> parts;
  if (findings.hiddenEntries)
    parts.push_back(Counted(*findings.hiddenEntries, "hidden entry", "hidden entries"));
  parts.push_back(DecoyWords(findings));
  if (AutorunIsUnsafe(findings)) parts.push_back(AutorunWords(findings));
  return VolumeName(drive) + ": " + Joined(parts);
}

}  // namespace tarnwick
