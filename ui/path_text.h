// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths as the windows show them. Paths stay bytes everywhere else; only the
// text on screen is decoded.

#include <QChar>
#include <QString>

class QFontMetrics;

#include <string_view>

namespace tarnwick::ui {

// `bytes` as text: UTF-8 (as paths are kept on every system). A byte that
// is not part of a valid UTF-8 character is shown as \xHH ("caf\xE9.txt"), so
// two names that differ only in such bytes still look different; so are
// control characters and DEL. The C1 controls and the marks that turn the
// direction of text are shown as \uHHHH, so that "photo\u202Egpj.exe" does
// not pass for a picture.
QString DisplayPath(std::string_view bytes);

// `text` with the same escapes for what would act instead of showing: control
// characters other than line breaks and tabs, DEL, the C1 controls and the
// marks that turn the direction of text; for texts read from a volume.
QString ShownText(const QString& text);

// A path shown alone (a list cell, a drive line) in a right-to-left language:
// isolated left to right, so "/media/stick/" keeps its order and its
// slashes where they belong; in a left-to-right language the text as it is.
QString LeftToRightInRightToLeft(const QString& text);

// A text the system words (a date and time in the user's format) in a
// right-to-left language: isolated in the direction of its first letter,
// left to right when it has none, so "18/12/2026 08:01:02" keeps its order
// and its colons; in a left-to-right language the text as it is.
QString IsolatedInRightToLeft(const QString& text);

// `path` as shown, fitted into `width` pixels for a list. What gives way
// first are the folders before the last one, behind "…", so that the last
// folder's name (a volume's own folder) and the name in it stay:
// "/media/…/KINGSTON/autorun.inf", and "/…/KINGSTON/" for the volume's root.
// Where even those two do not fit, they lose their middles, the name first,
// down to a third of the room. `delimiter` is the system's path delimiter.
QString FittedPath(const QString& path, QChar delimiter, const QFontMetrics& metrics, int width);

}  // namespace tarnwick::ui
