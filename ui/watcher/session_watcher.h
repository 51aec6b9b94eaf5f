// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarnwick --watch: no window. When a volume arrives it counts the volume's
// hidden entries and checks its root, and where it finds something it shows
// one notification whose action opens the window over that volume. It never
// acts on a volume itself. Idle, it waits on the volume watch and nothing else.

#include <QObject>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/drive_table.h"
#include "core/file_system.h"
#include "core/root_check.h"

namespace tarnwick::ui {

class ArrivalNotifier;
class VolumeFollower;

struct WatcherServices {
  FileSystem* fs = nullptr;
  TimeServices* time = nullptr;
  VolumeSource* volumes = nullptr;  // one that follows the system (Refresh)
  ArrivalNotifier* notifier = nullptr;
  // Opens the window over the volume at `root` (starts `tarnwick ROOT`).
  std::function<void(const std::string& root)> openVolume;
};

class SessionWatcher final : public QObject {
  Q_OBJECT

 public:
  // The volumes mounted now are known already: only those that arrive later are checked.
  explicit SessionWatcher(WatcherServices services, QObject* parent = nullptr);
  ~SessionWatcher() override;

  // Reads the volumes again and checks those that arrived; the volume watch runs it.
  void followVolumes();

 signals:
  // A check has ended (told or not), for tests and logs.
  void volumeChecked(const QString& root, const QString& text, bool told);

 private:
  void check(const Drive& drive);

  WatcherServices services_;
  std::set<std::string> known_;  // roots mounted now
  VolumeFollower* follower_ = nullptr;
};

// Runs the watcher until the session ends. `settingsPath` is settings.ini;
// with `onlyWhenEnabled` (started by the autostart entry) it ends at once
// unless the setting [Watch] AtLogin is on.
int RunSessionWatcher(const std::string& settingsPath, bool onlyWhenEnabled);

}  // namespace tarnwick::ui
