// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/volume_follower.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include "platform/volume_watch.h"

namespace tarnwick::ui {

// Turns the platform's notice of volume changes into the volumesChanged signal by two routes: a
// socket notifier on the watch's descriptor, where it has one, and a native event filter on the
// application. The application object must exist before this constructor runs. The slot emits only
// when the watch reports changes, so a wake-up without any stays silent.
VolumeFollower::VolumeFollower(QObject* parent)
    : QObject(parent), watch_(platform::NewVolumeWatch()) {
  if (watch_ && watch_->ReadableDescriptor() >= 0) {
    notifier_ = new QSocketNotifier(watch_->ReadableDescriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &VolumeFollower::onDescriptorReadable);
  }
  QCoreApplication::instance()->installNativeEventFilter(this);
}

VolumeFollower::~VolumeFollower() {
  // The application may already be gone when this runs.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void VolumeFollower::onDescriptorReadable() {
  if (watch_->TakeChanges()) emit volumesChanged();
}

bool VolumeFollower::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType == "windows_generic_MSG" && platform::IsVolumeChangeMessage(message)) {
    emit volumesChanged();
  }
  return false;  // the message goes on to Qt as ever
}

}  // namespace tarnwick::ui
