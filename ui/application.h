// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application-wide settings every run of the windows uses, the program's and the tests'.

namespace tarnwick::ui {

// Names the application and its desktop entry and loads the compiled-in
// pictures. No application display name is set: Qt would append it to every
// window caption, and each caption is exactly the text its window sets.
void SetUpApplication(const char* version);

}  // namespace tarnwick::ui
