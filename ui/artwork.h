// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, all drawn in code: the banner of the main window, the
// button pictures, the row images, the shield of the status window and the
// program icon. Every call draws afresh; callers keep what they need.

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace tarnwick::ui {

enum class ButtonPicture { kExit, kScan, kAbort, kSave, kUnhide, kDelete };

// 750 x 52: coloured crossing lines at the left and "TARNWICK" in light-blue
// stylised capitals on a pale-blue gradient.
QPixmap BannerPicture();

// 24 x 24 on a transparent ground.
QPixmap ButtonPicturePixmap(ButtonPicture which);

// The six 16 x 16 images of the main window's image list, by index: red cross,
// green tick, and the solid squares green RGB(0,180,0), yellow RGB(255,220,0),
// red RGB(255,0,0) and orange RGB(255,160,0).
QList<QPixmap> ImageListPictures();

// 57 x 70 on a transparent ground: a shield in four coloured quarters.
QPixmap ShieldPicture();

// The program icon at the usual sizes from 16 to 256 pixels; the installed
// icon files carry the same picture.
QIcon ApplicationIcon();

}  // namespace tarnwick::ui
