// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows need from outside: the platform's services and the dialog
// seam. The program entry fills it with the real ones; tests with their own.

#include <array>
#include <functional>
#include <string>

#include "core/drive_table.h"
#include "core/file_system.h"
#include "core/hidden_entry_visibility.h"
#include "core/program_identity.h"
#include "core/security_center.h"
#include "ui/reveal_in_file_manager.h"

namespace tarnwick::ui {

class Dialogs;

struct AppServices {
  FileSystem* fs = nullptr;
  TimeServices* time = nullptr;
  VolumeSource* volumes = nullptr;
  Dialogs* dialogs = nullptr;
  // The program's own version information (empty strings where it has none).
  std::function<ProgramIdentity()> ownVersion;
  // The per-user application-data folder without a trailing delimiter; empty when unknown.
  std::function<std::string()> applicationDataFolder;
  // The user's home folder; used for the data folder when the one above is unknown.
  std::function<std::string()> homeFolder;
  // The running system's major version; -1 when it does not answer.
  std::function<std::int32_t()> osMajorVersion;
  // The Security Center binding, one per process.
  WscApi* wscApi = nullptr;
  // The desktop work area (left, top, right, bottom); all 0 when it cannot be read.
  std::function<std::array<int, 4>()> workArea;
  // The file of the last Unhide's journal, which Ctrl+Z takes back; none is kept when not given.
  std::function<std::string()> unhideJournalPath;
  // Whether the listings of the volume at `root` show hidden entries; listed when not given.
  std::function<HiddenEntryVisibility(const std::string& root)> hiddenEntries;
  // Whether the drive list follows the system's volumes as they come and go.
  bool followVolumes = false;
  // The desktop's file manager and programs; empty calls reach nothing.
  DesktopCalls desktop;
};

}  // namespace tarnwick::ui
