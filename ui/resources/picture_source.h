// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own pictures by name ("scan", "tick", "tarnwick"), from one
// source each: pictures/NAME.svg. The Linux build draws them from the SVG at
// run time with Qt SVG; the Windows build carries PNGs that the build machine
// rendered from the same SVGs at the scales Windows uses (100% to 300%), so
// its Qt needs no SVG module. Which of the two is compiled in is the build's
// choice (TARNWICK_PICTURES_FROM_SVG).

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tarnwick::ui {

// The picture `name` drawn into `size` logical pixels at `devicePixelRatio`,
// on a transparent ground.
QPixmap DrawPicture(const QString& name, QSize size, qreal devicePixelRatio);

// The picture `name` as an icon that stays sharp at every size it is drawn.
QIcon PictureIcon(const QString& name);

}  // namespace tarnwick::ui
