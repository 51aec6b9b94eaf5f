// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window of the program sets up the same way: the fixed size, the
// font and ground, placement by the outer (framed) size, and handlers whose
// errors end in the error box instead of ending the program.

#include <QPoint>
#include <QSize>
#include <QString>

#include <exception>
#include <functional>
#include <string>

#include "core/program_identity.h"
#include "ui/dialogs.h"

class QDialog;
class QWidget;

namespace tarnwick::ui {

// Fixed client size, Arial 12 px, and the button face as the window's ground.
void SetUpFixedWindow(QWidget& window, QSize clientSize);

// SetUpFixedWindow for a tool window: a small caption bar with only a close
// button, no size grip.
void SetUpFixedToolWindow(QDialog& window, QSize clientSize);

// Places `window` at what `place` says for its outer size, now and once more
// when the window manager has told its frame (so the frame counts, as the
// placement rules want, even when it is known only after the first show).
void PlaceByOuterSize(QWidget& window, std::function<QPoint(QSize outer)> place);

// In a right-to-left language, mirrors the fixed geometry of the window's
// controls, as a layout would: a control at the left edge moves to the right
// edge. Call once the window's controls have their places and sizes.
void MirrorForRightToLeft(QWidget& window);

// Centres `window` over its parent window by outer sizes (PlaceByOuterSize).
void CentreOverOwner(QWidget& window);

// Runs `handler`; an error that escapes it is shown in the error box over
// `parent` and ends that handler only.
template <typename Handler>
void RunGuarded(Dialogs& dialogs, QWidget* parent, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    dialogs.Error(parent, QString::fromUtf8(WithClosingFullStop(error.what())));
  }
}

}  // namespace tarnwick::ui
