// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one seam through which the windows ask the user: message boxes, the save
// dialog and modal windows. Tests answer through it and see what was asked.

#include <QString>

class QDialog;
class QWidget;

namespace tarnwick::ui {

// The application title: the caption of every message box.
inline constexpr const char* kApplicationTitle = "Tarnwick";

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Information box with one OK button.
  virtual void Information(QWidget* parent, const QString& text) = 0;
  // Error box with one OK button.
  virtual void Error(QWidget* parent, const QString& text) = 0;
  // Confirmation box with Yes and No; true for Yes.
  virtual bool Confirm(QWidget* parent, const QString& text) = 0;
  // Save dialog; the chosen name, or an empty string when cancelled.
  virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                               const QString& proposedName) = 0;
  // Shows a window modally until it closes; its result.
  virtual int ExecModal(QDialog& dialog) = 0;
};

// Real boxes and dialogs on screen.
class ScreenDialogs final : public Dialogs {
 public:
  void Information(QWidget* parent, const QString& text) override;
  void Error(QWidget* parent, const QString& text) override;
  bool Confirm(QWidget* parent, const QString& text) override;
  QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                       const QString& proposedName) override;
  int ExecModal(QDialog& dialog) override;
};

}  // namespace tarnwick::ui
