// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology says about the windows' controls: names where the
// control shows none of its own, descriptions where a name alone says too
// little, captions bound to the controls they caption, and counters announced
// with their captions.

class QWidget;

namespace tarnwick::ui {

struct MainWindowControls;

// Names, describes and binds the captions of the main window's controls.
void DescribeMainWindow(const MainWindowControls& controls);

// Names each counter of the main window by its caption and its value
// ("Hidden Files: 12"); call whenever the counters change.
void AnnounceCounters(const MainWindowControls& controls);

// The same for the autorun window, the file information window and the
// Security Center status window.
void DescribeAutorunWindow(QWidget& window);
void DescribeFileInfoWindow(QWidget& window);
void DescribeSecurityCenterWindow(QWidget& window);

}  // namespace tarnwick::ui
