// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/palette_follower.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <utility>

#include "ui/widgets/contrast.h"
#include "ui/widgets/controls.h"

namespace tarnwick::ui {

namespace {

class PaletteFollower final : public QObject {
 public:
  PaletteFollower(QWidget& widget, std::function<void()> apply)
      : QObject(&widget), apply_(std::move(apply)) {
    widget.installEventFilter(this);
    Apply();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // PaletteChange comes with the new palette in place (ApplicationPaletteChange
    // comes before it, with the old one).
    if (event->type() == QEvent::PaletteChange && watched == parent()) Apply();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Apply() {
    // What `apply` sets on the widget comes back as a change; a change that
    // comes from elsewhere meanwhile is applied once more after it.
    if (applying_) {
      again_ = true;
      return;
    }
    applying_ = true;
    for (int round = 0; round < kMaxRounds; ++round) {
      again_ = false;
      apply_();
      if (!again_) break;
    }
    applying_ = false;
  }

  // Enough for apply's own change and one from elsewhere; a bound against a
  // palette that never settles.
  static constexpr int kMaxRounds = 3;

  std::function<void()> apply_;
  bool applying_ = false;
  bool again_ = false;
};

}  // namespace

void FollowPalette(QWidget& widget, std::function<void()> apply) {
  new PaletteFollower(widget, std::move(apply));
}

void SetReadableTextColour(QWidget& widget, const QColor& colour) {
  FollowPalette(widget, [&widget, colour] {
    QPalette palette = widget.palette();
    const QColor readable = ReadableOn(
        colour, {GradientPanel::TopColour(palette), GradientPanel::BottomColour(palette)});
    palette.setColor(QPalette::Active, QPalette::WindowText, readable);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, readable);
    widget.setPalette(palette);
  });
}

void KeepCheckBoxFrameVisible(QWidget& box) {
  // Fusion's frame: the Window role darker(140), then lighter(110).
  constexpr int kFrameToWindow = 127;
  constexpr double kFrameContrast = 3.0;  // what WCAG asks of a control's outline
  FollowPalette(box, [&box] {
    QPalette palette = box.palette();
    // The panel's own Window role: a role set here before would answer otherwise.
    const QPalette panel = box.parentWidget() ? box.parentWidget()->palette() : palette;
    const QColor ground = GradientPanel::TopColour(panel);
    QColor window = panel.color(QPalette::Window);
    if (RelativeLuminance(ground) < kDarkGround) {
      const QColor frame = ReadableOn(Blend(ground, panel.color(QPalette::WindowText), 0.3),
                                      {ground, GradientPanel::BottomColour(panel)}, kFrameContrast);
      window = frame.lighter(kFrameToWindow);
    }
    palette.setColor(QPalette::Window, window);
    box.setPalette(palette);
  });
}

}  // namespace tarnwick::ui
