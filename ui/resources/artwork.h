// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures: the button pictures, the row images' cross and tick
// and the program icon come from SVG files (picture_source.h); the banner
// and the shield are drawn here. Every picture is made at the device pixel
// ratio it is asked for, so it stays sharp on a 2x screen.

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tarnwick::ui {

enum class ButtonPicture { kExit, kScan, kAbort, kSave, kUnhide, kDelete };

// 750 x 52 logical pixels: coloured crossing lines at the left and "TARNWICK"
// in light-blue stylised capitals on a pale-blue gradient.
QPixmap BannerPicture(qreal devicePixelRatio = 1.0);

// The motto the banner draws right-aligned beside the title, in the user's
// language; its font; and the room it has between the title and the edge.
QString BannerMotto();
QFont BannerMottoFont();
qreal BannerMottoRoom();

// A button picture as an icon, sharp at whatever size and ratio it is drawn.
QIcon ButtonPictureIcon(ButtonPicture which);

// A button picture: 24 x 24 logical pixels on a transparent ground.
QPixmap ButtonPicturePixmap(ButtonPicture which, qreal devicePixelRatio = 1.0);

// The six 16 x 16 images of the main window's image list, by index: red cross,
// green tick, and the solid squares green RGB(0,180,0), yellow RGB(255,220,0),
// red RGB(255,0,0) and orange RGB(255,160,0).
QList<QPixmap> RowImages(qreal devicePixelRatio = 1.0);

// 57 x 70 logical pixels on a transparent ground: a shield in four coloured quarters.
QPixmap ShieldPicture(qreal devicePixelRatio = 1.0);

// The program icon, from the same SVG file as the installed icons.
QIcon ApplicationIcon();

}  // namespace tarnwick::ui
