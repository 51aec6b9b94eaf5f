// SPDX-License-Identifier: GPL-3.0-or-later
// The tray's balloon; where the desktop has no tray, the session bus's
// notification server.
#include <QCoreApplication>
#include <QSystemTrayIcon>

#include "ui/resources/artwork.h"
#include "ui/watcher/arrival_notifier.h"

namespace tarnwick::ui {

namespace {

class TrayNotifier final : public ArrivalNotifier {
 public:
  TrayNotifier() {
    icon_.setIcon(ApplicationIcon());
    icon_.setToolTip(QCoreApplication::translate("Watcher", "Tarnwick: watching for volumes"));
    connect(&icon_, &QSystemTrayIcon::messageClicked, this, [this] {
      if (!lastRoot_.empty()) emit openRequested(lastRoot_);
    });
    icon_.show();
  }

  // A balloon stands alone: a click on it opens the volume it told of last.
  void notify(const QString& text, const std::string& root) override {
    lastRoot_ = root;
    icon_.showMessage(QStringLiteral("Tarnwick"), text, QSystemTrayIcon::Warning);
  }

 private:
  QSystemTrayIcon icon_;
  std::string lastRoot_;
};

}  // namespace

std::unique_ptr<ArrivalNotifier> NewArrivalNotifier() {
  if (QSystemTrayIcon::isSystemTrayAvailable()) return std::make_unique<TrayNotifier>();
#ifndef _WIN32
  return NewBusNotifier();
#else
  return nullptr;
#endif
}

}  // namespace tarnwick::ui
