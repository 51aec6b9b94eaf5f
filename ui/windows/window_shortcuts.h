// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's keyboard shortcuts as one table: each row binds a key to a
// control (a button, clicked; or an action, triggered) within a scope (the
// whole window, or one widget only, so that the key keeps its own meaning
// elsewhere). A shortcut works only while its control is enabled.

#include <QKeySequence>

#include <vector>

class QObject;
class QWidget;

namespace tarnwick::ui {

struct ShortcutRow {
  QKeySequence key;
  // objectName of the QAbstractButton or QAction the key works; nullptr: the
  // `focus` widget keeps the key for its own use (no window-wide shortcut takes it there).
  const char* control;
  // objectName of the widget that must have the keyboard focus; nullptr: anywhere in the window.
  const char* focus;
  // Whether the button's tooltip names this key.
  bool named;
};

// The main window's table, in the order the tooltips name the keys.
const std::vector<ShortcutRow>& MainWindowShortcuts();

// Binds every row of `table` in `window` to the one of `controls` whose
// objectName the row gives, and appends the named keys to the buttons'
// tooltips ("Start Scanning (F5, Ctrl+R)"). A row whose control or focus
// widget is not among `controls` is left out with a warning.
void InstallShortcuts(QWidget& window, const std::vector<ShortcutRow>& table,
                      const std::vector<QObject*>& controls);

}  // namespace tarnwick::ui
