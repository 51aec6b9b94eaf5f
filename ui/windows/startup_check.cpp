// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/startup_check.h"

#include <string>
#include <utility>

#include "core/autorun_search.h"
#include "core/volume_inspection.h"
#include "platform/file_contents_reader.h"
#include "ui/dialogs.h"
#include "ui/windows/autorun_dialog.h"
#include "ui/windows/findings_dialog.h"

namespace tarnwick::ui {

// Runs two checks one after the other and opens a window only for a check that found something.
// The autorun window is modal and comes first, so the drives are inspected for decoys after it is
// closed, as the user left them.
void RunStartupCheck(const AppServices& services, const std::vector<Drive>& drives,
                     QWidget* owner) {
  std::vector<std::string> files = FindAutorunFiles(*services.fs, drives);
  if (!files.empty()) {
    AutorunDialog dialog(services, owner);
    dialog.setFiles(files);
    services.dialogs->ExecModal(dialog);
  }
  // Decoys at the roots are shown the same way, before anyone clicks one.
  std::vector<VolumeFindings> infected;
  platform::FileContentsReader contents;
  for (const Drive& drive : drives) {
    // No scan has run at this point, so the list of hidden program rows is empty.
    VolumeFindings volume = InspectVolume(*services.fs, contents,
                                          WithoutTrailingDelimiter(drive.root), drive.label, {});
    // Volumes without a finding are dropped, and the rest keep the order of the drives.
    if (volume.Infected()) infected.push_back(std::move(volume));
  }
  if (!infected.empty()) {
    FindingsDialog dialog(services, owner);
    dialog.setFindings(infected);
    services.dialogs->ExecModal(dialog);
  }
}

}  // namespace tarnwick::ui
