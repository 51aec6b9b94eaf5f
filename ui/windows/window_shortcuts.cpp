// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_shortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>

namespace tarnwick::ui {

namespace {

QKeySequence Key(QKeyCombination combination) { return QKeySequence(combination); }

// Keeps a shortcut's enabled state equal to its button's, so a disabled
// button's key passes on to the focused widget as if unbound.
class FollowButton final : public QObject {
 public:
  FollowButton(QAbstractButton& button, QShortcut& shortcut)
      : QObject(&shortcut), shortcut_(shortcut) {
    shortcut_.setEnabled(button.isEnabled());
    button.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) {
      shortcut_.setEnabled(static_cast<QWidget*>(watched)->isEnabled());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QShortcut& shortcut_;
};

// Takes the given keys for the widget it watches: a widget with the focus that
// accepts the shortcut override gets the key as a key press of its own.
class KeepKeys final : public QObject {
 public:
  KeepKeys(QWidget& widget, QKeySequence key) : QObject(&widget), key_(std::move(key)) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* press = static_cast<QKeyEvent*>(event);
      if (QKeySequence(press->keyCombination()) == key_) event->accept();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QKeySequence key_;
};

// The one of `controls` named `name`.
QObject* Named(const std::vector<QObject*>& controls, const char* name) {
  const auto found = std::find_if(controls.begin(), controls.end(), [name](const QObject* control) {
    return control->objectName() == QLatin1String(name);
  });
  return found == controls.end() ? nullptr : *found;
}

}  // namespace

const std::vector<ShortcutRow>& MainWindowShortcuts() {
  static const std::vector<ShortcutRow> table = {
      {Key(Qt::Key_F5), "scanButton", nullptr, true},
      {Key(Qt::CTRL | Qt::Key_R), "scanButton", nullptr, true},
      // A drive picked with the keyboard is scanned with the key that confirms a choice.
      {Key(Qt::Key_Return), "scanButton", "driveList", false},
      {Key(Qt::KeypadModifier | Qt::Key_Enter), "scanButton", "driveList", false},
      {Key(Qt::Key_Escape), "abortButton", nullptr, true},
      {Key(Qt::CTRL | Qt::Key_U), "unhideButton", nullptr, true},
      // Only in the result list: Delete in another widget never deletes files.
      {Key(Qt::Key_Delete), "deleteButton", "resultView", true},
      {Key(Qt::CTRL | Qt::Key_S), "saveButton", nullptr, true},
      // Takes the last Unhide back; off while a scan runs.
      {Key(Qt::CTRL | Qt::Key_Z), "undoAction", nullptr, false},
      {Key(Qt::CTRL | Qt::Key_A), "selectAllRowsAction", nullptr, false},
      // In the drive list Ctrl+A selects every drive, as a list's own key.
      {Key(Qt::CTRL | Qt::Key_A), nullptr, "driveList", false},
      // In the result list Ctrl+C copies the selected rows' paths, not the current cell.
      {Key(Qt::CTRL | Qt::Key_C), "copyPathsAction", "resultView", false},
      {Key(Qt::Key_Menu), "rowMenuAction", "resultView", false},
      {Key(Qt::SHIFT | Qt::Key_F10), "rowMenuAction", "resultView", false},
  };
  return table;
}

void InstallShortcuts(QWidget& window, const std::vector<ShortcutRow>& table,
                      const std::vector<QObject*>& controls) {
  std::map<QAbstractButton*, QStringList> namedKeys;
  for (const ShortcutRow& row : table) {
    QWidget* focus = row.focus ? qobject_cast<QWidget*>(Named(controls, row.focus)) : &window;
    if (focus == nullptr) {
      qWarning("No widget %s for the shortcut %s", row.focus, qPrintable(row.key.toString()));
      continue;
    }
    if (row.control == nullptr) {
      new KeepKeys(*focus, row.key);
      continue;
    }
    QObject* control = Named(controls, row.control);
    auto* button = qobject_cast<QAbstractButton*>(control);
    auto* action = qobject_cast<QAction*>(control);
    if (button == nullptr && action == nullptr) {
      qWarning("No button or action %s for the shortcut %s", row.control,
               qPrintable(row.key.toString()));
      continue;
    }
    auto* shortcut = new QShortcut(row.key, focus);
    shortcut->setContext(focus == &window ? Qt::WindowShortcut : Qt::WidgetShortcut);
    if (button != nullptr) {
      new FollowButton(*button, *shortcut);
      QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
      if (row.named) namedKeys[button] << row.key.toString(QKeySequence::NativeText);
    } else {
      shortcut->setEnabled(action->isEnabled());
      QObject::connect(action, &QAction::enabledChanged, shortcut, &QShortcut::setEnabled);
      QObject::connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
    }
  }
  for (const auto& [button, keys] : namedKeys) {
    const QString hint = button->toolTip();
    const QString named = "(" + keys.join(QStringLiteral(", ")) + ")";
    button->setToolTip(hint.isEmpty() ? named : hint + ' ' + named);
  }
}

}  // namespace tarnwick::ui
