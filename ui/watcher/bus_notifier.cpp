// SPDX-License-Identifier: GPL-3.0-or-later
// Notifications on the session bus, as freedesktop.org notification servers
// take them (org.freedesktop.Notifications): Notify with a "default" action,
// then the server's ActionInvoked signal when the user takes it.
#ifndef _WIN32
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

#include <map>

#include "ui/watcher/arrival_notifier.h"

namespace tarnwick::ui {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// Its own connection: closed with the notifier, never the process's shared one.
constexpr const char* kConnectionName = "tarnwick notifications";
// A server that hangs must not hold the watcher for long.
constexpr int kNotifyTimeoutMs = 5000;

class BusNotifier final : public ArrivalNotifier {
  Q_OBJECT

 public:
  explicit BusNotifier(QDBusConnection bus) : bus_(bus) {
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onClosed(uint, uint)));
  }
  ~BusNotifier() override { QDBusConnection::disconnectFromBus(QLatin1String(kConnectionName)); }

  void notify(const QString& text, const std::string& root) override {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Tarnwick") << 0u << QStringLiteral("org.tarnwick.tarnwick") << text
         << QCoreApplication::translate("Watcher", "Open it in Tarnwick to see what it holds.")
         << QStringList{QStringLiteral("default"),
                        QCoreApplication::translate("Watcher", "Open in Tarnwick")}
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("org.tarnwick.tarnwick")},
                        {QStringLiteral("category"), QStringLiteral("device.added")}}
         << -1;
    const QDBusReply<uint> reply = bus_.call(call, QDBus::Block, kNotifyTimeoutMs);
    if (reply.isValid()) roots_[reply.value()] = root;
  }

 private slots:
  void onActionInvoked(uint id, const QString& action) {
    const auto found = roots_.find(id);
    if (found == roots_.end() || action != QLatin1String("default")) return;
    const std::string root = found->second;
    roots_.erase(found);
    emit openRequested(root);
  }
  void onClosed(uint id, uint) { roots_.erase(id); }

 private:
  QDBusConnection bus_;
  std::map<uint, std::string> roots_;  // by the server's notification id
};

}  // namespace

std::unique_ptr<ArrivalNotifier> NewBusNotifier(const QString& address) {
  QDBusConnection bus =
      address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                        QLatin1String(kConnectionName))
                        : QDBusConnection::connectToBus(address, QLatin1String(kConnectionName));
  if (!bus.isConnected()) {
    QDBusConnection::disconnectFromBus(QLatin1String(kConnectionName));
    return nullptr;
  }
  return std::make_unique<BusNotifier>(bus);
}

}  // namespace tarnwick::ui

#include "bus_notifier.moc"
#endif
