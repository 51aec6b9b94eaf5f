// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/volume_root_check.h"

#include <stdexcept>

#include "core/attributes.h"
#include "core/autorun_search.h"
#include "core/volume_inspection.h"
#include "platform/autorun_text.h"
#include "platform/file_contents_reader.h"

namespace tarnwick::platform {

// Gathers what a volume's root shows into one RootCheck: the first autorun file found is rated
// from its attributes and its text, and the decoy shortcuts are counted whether or not that rating
// succeeded.
RootCheck CheckVolumeRoot(FileSystem& fs, const Drive& drive) {
  RootCheck findings;
  const Drive drives[] = {drive};
  const std::vector<std::string> autorun = FindAutorunFiles(fs, drives);
  if (!autorun.empty()) {
    // Set before the try, so the path is still reported when reading the attributes throws and the
    // rating is left empty.
    findings.autorunPath = autorun.front();
    try {
      const Attributes attributes = fs.ReadAttributes(findings.autorunPath);
      findings.autorunRating = RateAutorun(static_cast<std::int32_t>(attributes),
                                           AutorunTextNamesScript(findings.autorunPath));
    } catch (const std::runtime_error&) {
      findings.autorunRating.reset();  // said as an autorun.inf that cannot be read
    }
  }
  // Outside the try: a runtime_error thrown here reaches the caller.
  findings.decoyShortcuts =
      CountDecoyShortcuts(fs, WithoutTrailingDelimiter(drive.root), drive.label);
  return findings;
}

int CountDecoyShortcuts(FileSystem& fs, const std::string& folder, const std::string& label) {
  FileContentsReader contents;
  // Findings with other verdicts are dropped.
  return InspectVolume(fs, contents, folder, label, {}).Count(Verdict::kDecoy);
}

}  // namespace tarnwick::platform
