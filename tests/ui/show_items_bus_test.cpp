// SPDX-License-Identifier: GPL-3.0-or-later
// Open Containing Folder's call on a real session bus: a private dbus-daemon
// with a stand-in file manager that writes down the call it gets.
#ifndef _WIN32
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

#include "support/temp_tree.h"
#include "ui/reveal_in_file_manager.h"

namespace tarnwick {
namespace {

// Answers every call on its path and writes it down as one line.
class StandInFileManager final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    QString line = message.path() + ' ' + message.interface() + '.' + message.member() + '(' +
                   message.signature() + ')';
    for (const QVariant& argument : message.arguments()) {
      line += " [" +
              (argument.canConvert<QStringList>() ? argument.toStringList().join(' ')
                                                  : argument.toString()) +
              ']';
    }
    {
      std::lock_guard lock(mutex_);
      calls_ << line;
    }
    connection.send(message.createReply());
    return true;
  }
  QStringList calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  std::mutex mutex_;
  QStringList calls_;
};

// A bus of its own that starts nothing on demand; the policy of the usual session bus.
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

TEST(ShowItemsOnTheBus, TheFileManagerGetsTheUrlsAndAnEmptyStartupId) {
  if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
    GTEST_SKIP() << "no dbus-daemon to run a private bus";
  if (QDBusConnection(QStringLiteral("qt_default_session_bus")).isConnected())
    GTEST_SKIP() << "this process opened its session bus before: the private bus cannot be used";
  testing::TempTree folder;
  folder.File("bus.conf", kBusConfig);
  QProcess daemon;
  daemon.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                "--config-file=" + QString::fromStdString(folder.Path("bus.conf"))});
  ASSERT_TRUE(daemon.waitForReadyRead(10000)) << "dbus-daemon did not start";
  const QByteArray address = daemon.readLine().trimmed();
  const QByteArray previous = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);

  const ui::DesktopCalls desktop = ui::SystemDesktopCalls();
  ASSERT_TRUE(desktop.showItems);
  // No file manager on the bus: the call is refused, so the folder opens instead.
  EXPECT_FALSE(desktop.showItems({QStringLiteral("file:///m/x")}, QString()));

  StandInFileManager fileManager;
  QThread thread;  // it answers while the window's thread waits for the reply
  fileManager.moveToThread(&thread);
  thread.start();
  {
    QDBusConnection service =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("file manager"));
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"),
                                              &fileManager));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    EXPECT_TRUE(ui::RevealInFileManager("/m/caf\xe9 1.txt", desktop));
    EXPECT_EQ(
        fileManager.calls(),
        QStringList{"/org/freedesktop/FileManager1 org.freedesktop.FileManager1.ShowItems(ass) "
                    "[file:///m/caf%E9%201.txt] []"});
    service.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("file manager"));
  thread.quit();
  thread.wait();
  daemon.kill();
  daemon.waitForFinished();
  if (previous.isNull()) {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  } else {
    qputenv("DBUS_SESSION_BUS_ADDRESS", previous);
  }
}

}  // namespace
}  // namespace tarnwick
#endif
