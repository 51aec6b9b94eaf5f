// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the watcher tells of a volume: the tray's balloon where the desktop
// has a tray, otherwise a notification of org.freedesktop.Notifications on
// the session bus. Each notification's action asks to open the volume.

#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace tarnwick::ui {

class ArrivalNotifier : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // Shows `text`; its action asks to open `root`.
  virtual void notify(const QString& text, const std::string& root) = 0;

 signals:
  // The user took a notification's action.
  void openRequested(const std::string& root);
};

// The tray where the desktop has one; otherwise the session bus's
// notification server; nullptr when there is neither.
std::unique_ptr<ArrivalNotifier> NewArrivalNotifier();

// A notifier over org.freedesktop.Notifications on the session bus (or the bus
// at `address`), on a connection of its own; nullptr when it cannot connect.
std::unique_ptr<ArrivalNotifier> NewBusNotifier(const QString& address = QString());

}  // namespace tarnwick::ui
