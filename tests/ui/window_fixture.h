// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window over temp trees: its drive table lists the trees, its dialogs
// answer from a script and remember what they were asked.

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/drive_table.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "support/temp_tree.h"
#include "ui/Unit1.h"
#include "ui/dialogs.h"

namespace tarnwick::testing {

class ScriptedDialogs final : public ui::Dialogs {
 public:
  // Every box shown, as "information: text", "error: text", "confirm: text".
  QStringList shown;
  bool confirmAnswer = true;
  QString saveAnswer;
  // Runs on every modal window instead of a user; closes it unless it does so itself.
  std::function<void(QDialog&)> onModal;

  void Information(QWidget*, const QString& text) override { shown << "information: " + text; }
  void Error(QWidget*, const QString& text) override { shown << "error: " + text; }
  bool Confirm(QWidget*, const QString& text) override {
    shown << "confirm: " + text;
    return confirmAnswer;
  }
  QString SaveFileName(QWidget*, const QString& title, const QString& filter,
                       const QString& proposed) override {
    shown << "save: " + title + " | " + filter + " | " + proposed;
    return saveAnswer;
  }
  int ExecModal(QDialog& dialog) override {
    shown << "modal: " + dialog.windowTitle();
    if (onModal) onModal(dialog);
    return 0;
  }
};

// Roots that the drive table lists, each readable, with their own labels.
class ListedRoots final : public VolumeSource {
 public:
  std::vector<Drive> drives;
  std::vector<std::string> LogicalDriveRoots() override {
    std::vector<std::string> roots;
    for (const auto& d : drives) roots.push_back(d.root);
    return roots;
  }
  bool VolumeInformation(const std::string& root, std::string& label, std::string& fs) override {
    for (const auto& d : drives) {
      if (d.root == root) {
        label = d.label;
        fs = d.fileSystem;
        return true;
      }
    }
    return false;
  }
};

class WindowFixture {
 public:
  explicit WindowFixture(std::vector<const TempTree*> trees, ProgramIdentity version = {"Tarnwick", "1.0.0.14", "(C) Test", "https://t"}) {
    for (std::size_t i = 0; i < trees.size(); ++i) {
      roots.drives.push_back({trees[i]->Root() + "/", "VOL" + std::to_string(i), "ext4"});
    }
    services.fs = &fs;
    services.time = &time;
    services.volumes = &roots;
    services.dialogs = &dialogs;
    services.ownVersion = [version] { return version; };
    services.workArea = [] { return std::array<int, 4>{0, 0, 1280, 770}; };
    services.scanEventSliceMs = 0;
    services.applicationDataFolder = [this] { return config.Root(); };
  }

  // Creates the window and runs its start-up sequence.
  ui::TForm1& Create() {
    form = std::make_unique<ui::TForm1>(services);
    form->FormCreate();
    form->Timer1->stop();
    return *form;
  }

  TempTree config;  // the user's application-data folder
  posix::PosixFileSystem fs;
  posix::PosixTimeServices time;
  ListedRoots roots;
  ScriptedDialogs dialogs;
  ui::AppServices services;
  std::unique_ptr<ui::TForm1> form;
};

}  // namespace tarnwick::testing
