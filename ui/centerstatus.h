// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Security Center status window: the eight health values of start-up in words and colours.

#include <QDialog>

#include <array>

class QLabel;
class QToolButton;

namespace tarnwick::ui {

class TForm1;

class Tcenterstatusfrm final : public QDialog {
  Q_OBJECT

 public:
  // Builds the window and places it over `owner` (FormCreate).
  explicit Tcenterstatusfrm(TForm1& owner);

  // Places the window centred over the main window.
  void FormCreate();
  // Fills the eight value labels from the main window's health fields.
  void Forminit();
  // Closes the window.
  void SpeedButton1Click();

  // Value labels in the order of the health fields, HealthAll first.
  std::array<QLabel*, 8> valueLabels{};
  QToolButton* SpeedButton1 = nullptr;

 private:
  TForm1& owner_;
};

// The text a value label shows until it gets a value: a query that failed leaves it.
inline constexpr const char* kHealthPlaceholder = "UNKNOWN";

}  // namespace tarnwick::ui
