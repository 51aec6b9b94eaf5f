// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology says about the windows' controls: names where the
// control shows none of its own, descriptions where a name alone says too
// little, captions bound to the controls they caption, and counters announced
// with their captions.

#include <span>

class QLabel;
class QWidget;

namespace tarnwick::ui {

struct MainWindowControls;

// A caption label and the control (or value label) it captions.
struct CaptionedControl {
  QLabel* caption = nullptr;
  QWidget* control = nullptr;
};

// Names, describes and binds the captions of the main window's controls.
void DescribeMainWindow(const MainWindowControls& controls);

// Names each counter of the main window by its caption and its value
// ("Hidden Files: 12"); call whenever the counters change.
void AnnounceCounters(const MainWindowControls& controls);

// The same for the autorun window (its file list and text box with their
// captions, its Unhide and Delete), the file information window (its name
// field, and every value with its caption) and the Security Center status
// window (its shield).
void DescribeAutorunWindow(CaptionedControl fileList, CaptionedControl text, QWidget& unhideButton,
                           QWidget& deleteButton);
void DescribeFileInfoWindow(QWidget& nameField, std::span<const CaptionedControl> captioned);
void DescribeSecurityCenterWindow(QWidget& shield);

}  // namespace tarnwick::ui
