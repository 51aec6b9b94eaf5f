// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/skin.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>

#include <memory>
#include <vector>

#include "ui/widgets/contrast.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/palette_follower.h"

namespace tarnwick::ui {

namespace {

// A quiet steel-blue look: the skin's accent, blended into the palette's own
// ground so that it reads as well on a dark palette as on a light one. On a
// white ground the shares give the skin's light look (#f7f9fc lists, #8aa2bf frames).
const QColor kSteelBlue(0x3d, 0x6f, 0xb4);
const QColor kButtonInk(0x1d, 0x35, 0x57);
// Each share is the part of kSteelBlue mixed into the base colour. On white, the ground's red is
// 255 - 0.04 * (255 - 61), about 247 or f7.
constexpr double kGroundShare = 0.04;
constexpr double kHoverShare = 0.16;
constexpr double kGrooveShare = 0.12;
constexpr double kHandleShare = 0.47;
constexpr double kFrameShare = 0.65;

enum class Kind { kList, kEdit, kScrollBar, kButton, kMenu };

QString Hex(const QColor& colour) { return colour.name(QColor::HexRgb); }

// Builds the whole style sheet from the palette passed in, so a changed palette needs only another
// call. Selection colours are taken from the palette unblended.
QString StyleFor(Kind kind, const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  const QString ground = Hex(Blend(base, kSteelBlue, kGroundShare));
  const QString frame = Hex(Blend(base, kSteelBlue, kFrameShare));
  switch (kind) {
    case Kind::kList:
      return QStringLiteral(
                 "QListWidget { background: %1; border: 1px solid %2; border-radius: 2px;"
                 " selection-background-color: %3; selection-color: %4; }"
                 "QListWidget::item:hover { background: %5; }"
                 // A hovered selected row keeps the selection's colours: its
                 // text stays readable on them.
                 "QListWidget::item:selected { background: %3; color: %4; }")
          .arg(ground, frame, Hex(palette.color(QPalette::Highlight)),
               Hex(palette.color(QPalette::HighlightedText)),
               Hex(Blend(base, kSteelBlue, kHoverShare)));
    case Kind::kEdit:
      return QStringLiteral("QLineEdit, QPlainTextEdit { border: 1px solid %1; background: %2; }")
          .arg(frame, ground);
    case Kind::kScrollBar:
      // The handle's 2px margins leave it 14 - 2 * 2 = 10px wide in the groove, and its minimum
      // length keeps it large enough to grab in a long list. Zero-sized add-line and sub-line
      // parts remove the arrow buttons.
      return QStringLiteral(
                 "QScrollBar:vertical { background: %1; width: 14px; margin: 0; }"
                 "QScrollBar::handle:vertical { background: %2; min-height: 20px; "
                 "border-radius: 4px; margin: 2px; }"
                 "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                 "QScrollBar:horizontal { background: %1; height: 14px; margin: 0; }"
                 "QScrollBar::handle:horizontal { background: %2; min-width: 20px; "
                 "border-radius: 4px; margin: 2px; }"
                 "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }")
          .arg(Hex(Blend(base, kSteelBlue, kGrooveShare)),
               Hex(Blend(base, kSteelBlue, kHandleShare)));
    case Kind::kButton:
      return QStringLiteral("QAbstractButton { color: %1; }")
          .arg(Hex(ReadableOn(kButtonInk, {palette.color(QPalette::Button)})));
    case Kind::kMenu:
      return QStringLiteral("QMenu { background: %1; border: 1px solid %2; }").arg(ground, frame);
  }
  return {};
}

// A widget that was never tagged yields an invalid variant, which reads as 0, so it counts as not
// exempt.
bool Exempt(const QWidget* widget) { return widget->property(kTagProperty).toInt() == kSkinExempt; }

// A scroll bar belongs to its scroll area: exempt when the area is.
bool ExemptScrollBar(const QWidget* widget) {
  // Scroll bars sit in a container inside their area, so the direct parent is not enough. The
  // nearest scroll area decides; a bar outside any area is not exempt through this test.
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(w)) return Exempt(w);
  }
  return false;
}

// The QPointer turns null when its control is deleted, so the list may outlive the controls in it.
struct Skinned {
  QPointer<QWidget> widget;
  Kind kind;
};

}  // namespace

// Collects the controls once and restyles that same list on palette changes; a control created
// later is not picked up. The shared pointer keeps the list alive for as long as the callback
// holds it.
void ApplySkin(QWidget* window) {
  auto skinned = std::make_shared<std::vector<Skinned>>();
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (Exempt(widget)) continue;
    // The first matching branch decides the kind, and widgets of other classes, such as labels and
    // frames, are left alone. Scroll bars inside a list or text box are children too, and get an
    // entry of their own.
    if (qobject_cast<QListWidget*>(widget)) {
      skinned->push_back({widget, Kind::kList});
    } else if (qobject_cast<QLineEdit*>(widget) || widget->inherits("QPlainTextEdit")) {
      skinned->push_back({widget, Kind::kEdit});
    } else if (qobject_cast<QScrollBar*>(widget)) {
      if (!ExemptScrollBar(widget)) skinned->push_back({widget, Kind::kScrollBar});
    } else if (qobject_cast<QAbstractButton*>(widget)) {
      skinned->push_back({widget, Kind::kButton});
    } else if (qobject_cast<QMenu*>(widget)) {
      skinned->push_back({widget, Kind::kMenu});
    }
  }
  for (const Skinned& s : *skinned) s.widget->setProperty(kSkinnedProperty, true);
  // The skin's colours come from the window's palette, and follow it.
  FollowPalette(*window, [window, skinned] {
    for (const Skinned& s : *skinned) {
      // The control may have been deleted since the list was made.
      if (s.widget.isNull()) continue;
      const QString style = StyleFor(s.kind, window->palette());
      // Setting a style sheet makes Qt polish the widget again, so an unchanged one is not set.
      if (s.widget->styleSheet() != style) s.widget->setStyleSheet(style);
    }
  });
}

}  // namespace tarnwick::ui
