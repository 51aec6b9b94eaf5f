// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings the system's word that volumes came or went onto the event loop: the
// mount table's descriptor through a socket notifier on Linux, the device
// broadcasts through a native event filter on Windows. Nothing polls.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <memory>

class QSocketNotifier;

namespace tarnwick::platform {
class VolumeWatch;
}

namespace tarnwick::ui {

class VolumeFollower final : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  // Starts following at once, on the calling thread's event loop.
  explicit VolumeFollower(QObject* parent = nullptr);
  ~VolumeFollower() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  // The volumes may have changed: read the table again.
  void volumesChanged();

 private:
  void onDescriptorReadable();

  std::unique_ptr<platform::VolumeWatch> watch_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tarnwick::ui
