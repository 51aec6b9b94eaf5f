// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strings every Windows build's tarnwick-scan.exe carries in its version
// resource, from the build's own definitions (TARNWICK_VERSION and the rest).

#include <map>
#include <string>

namespace tarnwick::testing {

inline std::map<std::string, std::string> ExpectedScanProgramVersionStrings() {
  return {
      {"ProductName", "Tarnwick"},
      {"FileDescription", "Tarnwick"},
      {"InternalName", "Tarnwick"},
      {"OriginalFilename", "tarnwick-scan.exe"},
      {"FileVersion", TARNWICK_VERSION},
      {"ProductVersion", TARNWICK_VERSION},
      {"LegalCopyright", TARNWICK_COPYRIGHT},
      {"Website", TARNWICK_WEBSITE},
      {"CompanyName", TARNWICK_COMPANY},
      {"Comments", TARNWICK_LICENSE_NOTE},
      {"LegalTrademarks", ""},
      {"License", TARNWICK_LICENSE},
  };
}

}  // namespace tarnwick::testing
