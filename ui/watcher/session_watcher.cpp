// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/watcher/session_watcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QThread>

#include <cstdio>

#include "platform/native.h"
#include "ui/core_texts.h"
#include "ui/path_text.h"
#include "ui/path_transfer.h"
#include "ui/volume_follower.h"
#include "ui/watcher/arrival_check.h"
#include "ui/watcher/arrival_notifier.h"
#include "ui/watcher/watch_at_login.h"

namespace tarnwick::ui {

// Notices volumes that arrive, has each walked on a thread of its own and passes findings worth
// telling to the notifier. The roots present at construction seed known_; each volumesChanged then
// runs followVolumes, which compares a fresh list with that set and calls check for the new roots.
// Results return through the application's event loop, so the notifier is not called from the
// worker thread. RunSessionWatcher builds the services, which the watcher merely borrows, and runs
// the loop.
SessionWatcher::SessionWatcher(WatcherServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  for (const Drive& drive : GetDrives(*services_.volumes)) known_.insert(drive.root);
  follower_ = new VolumeFollower(this);
  connect(follower_, &VolumeFollower::volumesChanged, this, &SessionWatcher::followVolumes);
  if (services_.notifier) {
    connect(services_.notifier, &ArrivalNotifier::openRequested, this,
            [this](const std::string& root) {
              if (services_.openVolume) services_.openVolume(root);
            });
  }
}

SessionWatcher::~SessionWatcher() = default;

void SessionWatcher::followVolumes() {
  services_.volumes->Refresh();
  std::set<std::string> now;
  for (const Drive& drive : GetDrives(*services_.volumes)) {
    now.insert(drive.root);
    // With "/a" known and both "/a" and "/b" listed now, only "/b" is checked.
    if (!known_.contains(drive.root)) check(drive);
  }
  // A volume that goes and comes again is checked again.
  known_ = std::move(now);
}

void SessionWatcher::check(const Drive& drive) {
  // The walk of a whole stick takes a while: it runs on a thread of its own,
  // and the answer comes back to this one.
  QPointer<SessionWatcher> self(this);
  FileSystem* fs = services_.fs;
  TimeServices* time = services_.time;
  QThread* thread = QThread::create([self, fs, time, drive] {
    const RootCheck findings = CheckArrivedVolume(*fs, *time, drive);
    // Posted to the application object rather than to the watcher, because the watcher may be
    // deleted while the walk runs; self is null by then and the answer is dropped.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, drive, findings] {
          if (!self) return;
          const bool tell = WorthTelling(findings);
          const QString text = ArrivalNotificationLine(drive, findings);
          if (tell && self->services_.notifier) self->services_.notifier->notify(text, drive.root);
          emit self->volumeChecked(DisplayPath(drive.root), text, tell);
        },
        Qt::QueuedConnection);
  });
  // The thread object has no parent, so it has itself deleted once its run has ended.
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
}

int RunSessionWatcher(const std::string& settingsPath, bool onlyWhenEnabled) {
  // Comes before any service is made, so a start with the setting off leaves at once and reports
  // success.
  if (onlyWhenEnabled && !WatchAtLoginSetting(settingsPath)) return 0;
  const auto fs = platform::NewFileSystem();
  const auto time = platform::NewTimeServices();
  const auto volumes = platform::NewVolumeSource();
  const std::unique_ptr<ArrivalNotifier> notifier = NewArrivalNotifier();
  if (!notifier) {
    std::fprintf(stderr,
                 "tarnwick: --watch: the desktop has neither a tray nor a notification "
                 "server on the session bus\n");
    return 1;
  }
  WatcherServices services;
  services.fs = fs.get();
  services.time = time.get();
  services.volumes = volumes.get();
  services.notifier = notifier.get();
  services.openVolume = [](const std::string& root) {
#ifdef _WIN32
    const QString argument = QString::fromStdString(root);
#else
    // As a file URL, which carries any bytes of the name.
    const QString argument = QString::fromLatin1(FileUrl(root));
#endif
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {argument});
  };
  // Declared after the services it points to, so it is destroyed before them.
  SessionWatcher watcher(services);
  // The watcher has no window of its own, so the closing of some last window must not end the
  // event loop.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  return QCoreApplication::exec();
}

}  // namespace tarnwick::ui
