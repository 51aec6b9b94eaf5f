// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/skin.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>

#include "ui/widgets/controls.h"

namespace tarnwick::ui {

namespace {

// A quiet steel-blue look for the kinds of control the skin covers.
constexpr const char* kListSkin =
    "QListWidget { background: #f7f9fc; border: 1px solid #8aa2bf; border-radius: 2px;"
    " selection-background-color: #3d6fb4; selection-color: white; }"
    "QListWidget::item:hover { background: #dfe8f4; }";
constexpr const char* kEditSkin =
    "QLineEdit, QPlainTextEdit { border: 1px solid #8aa2bf; background: #f7f9fc; }";
constexpr const char* kScrollSkin =
    "QScrollBar:vertical { background: #e9eef5; width: 14px; margin: 0; }"
    "QScrollBar::handle:vertical { background: #a9bcd4; min-height: 20px; border-radius: 4px; "
    "margin: 2px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
    "QScrollBar:horizontal { background: #e9eef5; height: 14px; margin: 0; }"
    "QScrollBar::handle:horizontal { background: #a9bcd4; min-width: 20px; border-radius: 4px; "
    "margin: 2px; }"
    "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }";
constexpr const char* kButtonSkin = "QAbstractButton { color: #1d3557; }";

bool Exempt(const QWidget* widget) { return widget->property(kTagProperty).toInt() == kSkinExempt; }

// A scroll bar belongs to its scroll area: exempt when the area is.
bool ExemptScrollBar(const QWidget* widget) {
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(w)) return Exempt(w);
  }
  return false;
}

}  // namespace

void ApplySkin(QWidget* window) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (Exempt(widget)) continue;
    const char* style = nullptr;
    if (qobject_cast<QListWidget*>(widget)) {
      style = kListSkin;
    } else if (qobject_cast<QLineEdit*>(widget) || widget->inherits("QPlainTextEdit")) {
      style = kEditSkin;
    } else if (qobject_cast<QScrollBar*>(widget)) {
      if (ExemptScrollBar(widget)) continue;
      style = kScrollSkin;
    } else if (qobject_cast<QAbstractButton*>(widget)) {
      style = kButtonSkin;
    } else if (qobject_cast<QMenu*>(widget)) {
      style = "QMenu { background: #f7f9fc; border: 1px solid #8aa2bf; }";
    }
    if (!style) continue;
    widget->setStyleSheet(style);
    widget->setProperty(kSkinnedProperty, true);
  }
}

}  // namespace tarnwick::ui
