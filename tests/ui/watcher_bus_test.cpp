// SPDX-License-Identifier: GPL-3.0-or-later
// The watcher on a real session bus: a private dbus-daemon with a stand-in
// notification server that writes down every notification and can take its
// action, and loop volumes mounted as sticks are plugged in.
#ifndef _WIN32
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>

#include "platform/native.h"
#include "platform/posix/mount_volumes.h"
#include "support/loop_volume.h"
#include "support/temp_tree.h"
#include "ui/watcher/arrival_notifier.h"
#include "ui/watcher/session_watcher.h"

namespace tarnwick {
namespace {

using testing::LoopVolume;

// Answers each Notify with an id of its own (7, 8, ...) and writes down its summary.
class StandInNotificationServer final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() != QLatin1String("Notify")) {
      connection.send(message.createErrorReply(QDBusError::UnknownMethod, "not here"));
      return true;
    }
    const QVariantList arguments = message.arguments();
    uint id = 0;
    {
      std::lock_guard lock(mutex_);
      id = 7u + static_cast<uint>(summaries_.size());
      summaries_ << (arguments.size() > 3 ? arguments[3].toString() : QString());
      actions_ << (arguments.size() > 5 ? arguments[5].toStringList().join(',') : QString());
    }
    connection.send(message.createReply(QVariant::fromValue(id)));
    return true;
  }
  QStringList summaries() {
    std::lock_guard lock(mutex_);
    return summaries_;
  }
  QStringList actions() {
    std::lock_guard lock(mutex_);
    return actions_;
  }

 private:
  std::mutex mutex_;
  QStringList summaries_;
  QStringList actions_;
};

constexpr const char* kBusConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

void WriteFile(const std::string& path, const char* text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fputs(text, file);
  std::fclose(file);
}

// The check of the volume at `root`: other tests may mount volumes of their own
// while this one runs, and the watcher checks those too.
int IndexOfRoot(const QSignalSpy& checked, const std::string& root) {
  for (int i = 0; i < checked.size(); ++i)
    if (checked.at(i).at(0).toString().toStdString() == root) return i;
  return -1;
}

// The notifications that speak of this test's own volumes.
QStringList OwnSummaries(const QStringList& summaries) {
  QStringList own;
  for (const QString& summary : summaries)
    if (summary.startsWith(QLatin1String("TWWATCH:")) ||
        summary.startsWith(QLatin1String("TWCLEAN:")))
      own << summary;
  return own;
}

void SetHidden(const std::string& path) {
  ASSERT_EQ(::setxattr(path.c_str(), "user.DOSATTRIB", "0x2", 3, 0), 0) << path;
}

TEST(WatcherOnTheBus, OneNotificationWithTheCountsWhoseActionOpensTheVolume) {
  LoopVolume stick("TWWATCH");
  LoopVolume clean("TWCLEAN");
  if (!stick.SkipReason().empty()) GTEST_SKIP() << stick.SkipReason();
  if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
    GTEST_SKIP() << "no dbus-daemon to run a private bus";
  // The stick as it comes: two hidden files and a hidden autorun.inf that starts a script.
  if (!stick.Mount()) GTEST_SKIP() << stick.SkipReason();
  WriteFile(stick.Path("photo.jpg"), "x");
  WriteFile(stick.Path("notes.txt"), "x");
  WriteFile(stick.Path("autorun.inf"), "[autorun]\r\nopen=run.bat\r\n");
  for (const char* name : {"photo.jpg", "notes.txt", "autorun.inf"}) SetHidden(stick.Path(name));
  WriteFile(stick.Path("seen.txt"), "x");
  ASSERT_TRUE(stick.Unmount());

  testing::TempTree folder;
  folder.File("bus.conf", kBusConfig);
  QProcess daemon;
  daemon.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                "--config-file=" + QString::fromStdString(folder.Path("bus.conf"))});
  ASSERT_TRUE(daemon.waitForReadyRead(10000)) << "dbus-daemon did not start";
  // Reached by its address: the session bus's address is read once per process.
  const QString address = QString::fromLatin1(daemon.readLine().trimmed());

  StandInNotificationServer server;
  QThread thread;  // it answers while the watcher's thread waits for the reply
  server.moveToThread(&thread);
  thread.start();
  {
    QDBusConnection service =
        QDBusConnection::connectToBus(address, QStringLiteral("notification server"));
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(
        service.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &server));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

    std::unique_ptr<ui::ArrivalNotifier> notifier = ui::NewBusNotifier(address);
    ASSERT_NE(notifier, nullptr);
    const auto fs = platform::NewFileSystem();
    const auto time = platform::NewTimeServices();
    posix::MountVolumeSource volumes;
    std::vector<std::string> opened;
    ui::WatcherServices services;
    services.fs = fs.get();
    services.time = time.get();
    services.volumes = &volumes;
    services.notifier = notifier.get();
    services.openVolume = [&](const std::string& root) { opened.push_back(root); };
    {
      ui::SessionWatcher watcher(services);
      QSignalSpy checked(&watcher, &ui::SessionWatcher::volumeChecked);

      ASSERT_TRUE(stick.Mount());
      const std::string root = stick.MountPoint() + "/";
      ASSERT_TRUE(QTest::qWaitFor([&] { return IndexOfRoot(checked, root) >= 0; }, 20000))
          << "the arriving volume was not checked";
      EXPECT_TRUE(checked.at(IndexOfRoot(checked, root)).at(2).toBool());
      ASSERT_TRUE(
          QTest::qWaitFor([&] { return !OwnSummaries(server.summaries()).isEmpty(); }, 5000));
      EXPECT_EQ(OwnSummaries(server.summaries()),
                QStringList{"TWWATCH: 3 hidden entries, a hidden autorun.inf that names a script"});
      EXPECT_TRUE(server.actions().contains(QStringLiteral("default,Open in Tarnwick")));
      EXPECT_TRUE(opened.empty()) << "it never acts on its own";

      // The user takes the notification's action.
      QDBusMessage invoked = QDBusMessage::createSignal(
          QStringLiteral("/org/freedesktop/Notifications"),
          QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
      const auto ours = static_cast<uint>(
          server.summaries().indexOf(QRegularExpression(QStringLiteral("^TWWATCH:.*"))));
      invoked << 7u + ours << QStringLiteral("default");
      ASSERT_TRUE(service.send(invoked));
      ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }, 5000))
          << "the action did not open the volume";
      EXPECT_EQ(opened.front(), root);

      // A volume without hidden entries or an unsafe autorun.inf is checked and not told.
      if (clean.SkipReason().empty() && clean.Mount()) {
        const std::string cleanRoot = clean.MountPoint() + "/";
        ASSERT_TRUE(QTest::qWaitFor([&] { return IndexOfRoot(checked, cleanRoot) >= 0; }, 20000));
        const int index = IndexOfRoot(checked, cleanRoot);
        EXPECT_EQ(checked.at(index).at(1).toString().toStdString(), "TWCLEAN: 0 hidden entries");
        EXPECT_FALSE(checked.at(index).at(2).toBool());
        EXPECT_EQ(OwnSummaries(server.summaries()).size(), 1);
      }
    }
    service.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("notification server"));
  thread.quit();
  thread.wait();
  daemon.kill();
  daemon.waitForFinished();
}

}  // namespace
}  // namespace tarnwick
#endif
