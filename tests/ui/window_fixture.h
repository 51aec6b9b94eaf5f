// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window over temp trees: its drive table lists the trees, its dialogs
// answer from a script and remember what they were asked.

#include <QDialog>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/drive_table.h"
#include "platform/native.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"
#include "ui/dialogs.h"
#include "ui/windows/main_window.h"

namespace tarnwick::testing {

// The control named `name` of `window`; a failed test when there is none.
template <typename T>
T* Control(const QObject& window, const char* name) {
  T* control = window.findChild<T*>(QLatin1String(name));
  EXPECT_NE(control, nullptr) << "no control named " << name;
  return control;
}

// The system's file system, as a base of HoldableFileSystem so that it is made
// before the base that forwards to it.
struct SystemFileSystem {
  std::unique_ptr<FileSystem> system = platform::NewFileSystem();
};

// The system's file system, whose folder listings can be held back: a scan
// started while they are held stays running until they are let go. It also
// tells of every entry a listing delivers, on the thread that lists. Scans
// walk it with as many readers as the shipped program does.
class HoldableFileSystem final : private SystemFileSystem, public ForwardingFileSystem {
 public:
  HoldableFileSystem() : ForwardingFileSystem(*system) {}

  // Called with the number of entries delivered so far, counting from 1.
  std::function<void(int)> onEntry;
  // Called with every folder listed whole, before it is listed, on the thread that lists.
  std::function<void(const std::string&)> onListing;
  // False walks with one reader, on the scan's own thread.
  bool listInParallel = true;

  // Holds every listing of a whole folder from now on until Release().
  void Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }
  // True once a listing is waiting to be let go.
  bool SomeoneWaits() {
    std::lock_guard lock(mutex_);
    return waiting_ > 0;
  }

  bool CanListInParallel() const override {
    return listInParallel && ForwardingFileSystem::CanListInParallel();
  }
  using FileSystem::ListFolder;
  std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask,
                                               SystemError& why) override {
    WaitWhileHeld();
    if (onListing) onListing(folder);
    return Told(Inner().ListFolder(folder, mask, why));
  }

 private:
  // A listing that counts what it delivers, and so do the listings it opens.
  class ToldListing final : public ForwardingListing {
   public:
    ToldListing(std::unique_ptr<DirectoryListing> inner, HoldableFileSystem& fs)
        : ForwardingListing(std::move(inner)), fs_(fs) {}
    bool Next(ListedEntry& entry) override {
      const bool delivered = Inner().Next(entry);
      if (delivered && fs_.onEntry) fs_.onEntry(++fs_.delivered_);
      return delivered;
    }

   protected:
    std::unique_ptr<DirectoryListing> Child(std::unique_ptr<DirectoryListing> child) override {
      return fs_.Told(std::move(child));
    }

   private:
    HoldableFileSystem& fs_;
  };

  std::unique_ptr<DirectoryListing> Told(std::unique_ptr<DirectoryListing> listing) {
    if (!listing) return nullptr;
    return std::make_unique<ToldListing>(std::move(listing), *this);
  }

  void WaitWhileHeld() {
    std::unique_lock lock(mutex_);
    ++waiting_;
    released_.wait(lock, [this] { return !held_; });
    --waiting_;
  }

  std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  int waiting_ = 0;
  std::atomic<int> delivered_ = 0;
};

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
  explicit WindowFixture(std::vector<const TempTree*> trees,
                         ProgramIdentity version = {"Tarnwick", "1.0.0.14", "(C) Test",
                                                    "https://t"}) {
    for (std::size_t i = 0; i < trees.size(); ++i) {
      roots.drives.push_back(
          {trees[i]->Root() + fs.PathDelimiter(), "VOL" + std::to_string(i), "ext4"});
    }
    services.fs = &fs;
    services.time = timeServices.get();
    services.volumes = &roots;
    services.dialogs = &dialogs;
    services.ownVersion = [version] { return version; };
    services.workArea = [] { return std::array<int, 4>{0, 0, 1280, 770}; };
    services.applicationDataFolder = [this] { return config.Root(); };
    services.unhideJournalPath = [this] {
      return config.Path("state/tarnwick/last-unhide.journal");
    };
  }

  // Creates the window and runs its start-up sequence.
  ui::MainWindow& Create() {
    form = std::make_unique<ui::MainWindow>(services);
    form->start();
    Control<QTimer>(*form, "startupTimer")->stop();
    return *form;
  }

  TempTree config;  // the user's application-data folder
  HoldableFileSystem fs;
  std::unique_ptr<TimeServices> timeServices = platform::NewTimeServices();
  TimeServices& time = *timeServices;
  ListedRoots roots;
  ScriptedDialogs dialogs;
  ui::AppServices services;
  std::unique_ptr<ui::MainWindow> form;
};

// Clicks Scan and waits until the scan on its thread has ended and the window has shown its end.
inline void ScanAndWait(ui::MainWindow& window) {
  QSignalSpy finished(&window, &ui::MainWindow::scanFinished);
  QTest::mouseClick(Control<QToolButton>(window, "scanButton"), Qt::LeftButton);
  if (finished.isEmpty()) {
    EXPECT_TRUE(finished.wait(60000)) << "the scan did not end";
  }
}

}  // namespace tarnwick::testing
