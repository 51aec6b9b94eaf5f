// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/volume_root_check.h"

#include <stdexcept>

#include "core/attributes.h"
#include "core/autorun_search.h"
#include "platform/autorun_text.h"

namespace tarnwick::platform {

VolumeFindings CheckVolumeRoot(FileSystem& fs, const Drive& drive) {
  VolumeFindings findings;
  const Drive drives[] = {drive};
  const std::vector<std::string> autorun = FindAutorunFiles(fs, drives);
  if (!autorun.empty()) {
    findings.autorunPath = autorun.front();
    try {
      const Attributes attributes = fs.ReadAttributes(findings.autorunPath);
      findings.autorunRating = RateAutorun(static_cast<std::int32_t>(attributes),
                                           AutorunTextNamesScript(findings.autorunPath));
    } catch (const std::runtime_error&) {
      findings.autorunRating.reset();  // said as an autorun.inf that cannot be read
    }
  }
  findings.decoyShortcuts = CountDecoyShortcuts(fs, WithoutTrailingDelimiter(drive.root));
  return findings;
}

int CountDecoyShortcuts(FileSystem&, const std::string&) { return 0; }

}  // namespace tarnwick::platform
