// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_setup.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <utility>

#include "core/placement.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/palette_follower.h"

namespace tarnwick::ui {

namespace {

// Moves a window again, once, when its frame first becomes known after show.
class OuterSizePlacer final : public QObject {
 public:
  OuterSizePlacer(QWidget& window, std::function<QPoint(QSize)> place)
      : QObject(&window), window_(window), place_(std::move(place)) {
    window_.installEventFilter(this);
    Place();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && !done_) {
      switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::Expose:
          if (FrameMargins() != placedWith_) {
            done_ = true;  // once: a user may move the window afterwards
            Place();
          }
          break;
        default:
          break;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // A window not yet given a caption or icon tells a frame one pixel smaller
  // than itself: that is no frame, as it is for any window before its first show.
  QSize FrameMargins() const {
    return (window_.frameGeometry().size() - window_.geometry().size()).expandedTo(QSize(0, 0));
  }

  void Place() {
    placedWith_ = FrameMargins();
    const QPoint at = place_(window_.geometry().size() + placedWith_);
    // move() places the frame's corner where the frame is known, the client's otherwise.
    window_.move(at);
  }

  QWidget& window_;
  std::function<QPoint(QSize)> place_;
  QSize placedWith_;
  bool done_ = false;
};

}  // namespace

void SetUpFixedWindow(QWidget& window, QSize clientSize) {
  window.setFixedSize(clientSize);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  window.setFont(font);
  window.setAutoFillBackground(true);
  // The button face of the palette in force, light or dark, now and after a switch.
  FollowPalette(window, [&window] {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
  });
}

void SetUpFixedToolWindow(QDialog& window, QSize clientSize) {
  window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  SetUpFixedWindow(window, clientSize);
  window.setSizeGripEnabled(false);
}

void PlaceByOuterSize(QWidget& window, std::function<QPoint(QSize outer)> place) {
  new OuterSizePlacer(window, std::move(place));
}

void CentreOverOwner(QWidget& window) {
  const QWidget* owner = window.parentWidget();
  if (owner == nullptr) return;
  PlaceByOuterSize(window, [owner](QSize outer) {
    const QRect frame = owner->frameGeometry();
    const WindowPos pos =
        CentreOver(WindowPos{frame.x(), frame.y()}, WindowSize{frame.width(), frame.height()},
                   WindowSize{outer.width(), outer.height()});
    return QPoint(pos.left, pos.top);
  });
}

void MirrorForRightToLeft(QWidget& window) {
  if (!window.isRightToLeft()) return;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    QWidget* holder = control->parentWidget();
    if (control->isWindow() || holder == nullptr || holder->layout() != nullptr) continue;
    // Only what the window placed itself: scroll areas and lists place their
    // own parts, and mirror them already.
    const bool placedByUs = holder == &window ||
                            holder->metaObject() == &QWidget::staticMetaObject ||
                            dynamic_cast<GradientPanel*>(holder) != nullptr;
    if (!placedByUs) continue;
    control->setGeometry(QStyle::visualRect(Qt::RightToLeft, holder->rect(), control->geometry()));
  }
}

}  // namespace tarnwick::ui
