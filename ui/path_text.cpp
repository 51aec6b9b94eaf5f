// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/path_text.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

#include "core/utf8_text.h"

namespace tarnwick::ui {

QString DisplayPath(std::string_view bytes) {
  // Paths are UTF-8 bytes on every system (the Windows backend converts at
  // the API); a byte that is not part of a character, or a character that
  // would act instead of showing, is shown escaped.
  const std::string shown = EscapeActingCharacters(bytes, HexDigits::kUpper);
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString LeftToRightInRightToLeft(const QString& text) {
  if (!QGuiApplication::isRightToLeft()) return text;
  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE, added for the screen
  // only: a path's own marks stay escaped.
  return QChar(0x2066) + text + QChar(0x2069);
}

QString IsolatedInRightToLeft(const QString& text) {
  if (!QGuiApplication::isRightToLeft()) return text;
  // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE.
  return QChar(0x2068) + text + QChar(0x2069);
}

QString ShownText(const QString& text) {
  const std::string shown = EscapeActingCharacters(text.toStdString(), HexDigits::kUpper, "\n\t");
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString FittedPath(const QString& path, QChar delimiter, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(path) <= width) return path;
  const QString ellipsis(QChar(0x2026));
  // The kept tail is the last folder's name and the name after it; in a path
  // that ends in a delimiter the name is empty, so a folder keeps its own name.
  const qsizetype nameDelimiter = path.lastIndexOf(delimiter);
  const qsizetype folderStart =
      nameDelimiter < 1 ? 0 : path.lastIndexOf(delimiter, nameDelimiter - 1) + 1;
  const QString head = path.left(folderStart);
  const QString tail = path.mid(folderStart);
  // The leading folders that still fit, most first: "/media/…/", "/…/", "…/".
  for (qsizetype end = head.size() - 2; !head.isEmpty() && end >= -1; --end) {
    if (end >= 0 && head[end] != delimiter) continue;
    const QString fitted = head.left(end + 1) + ellipsis + delimiter + tail;
    if (metrics.horizontalAdvance(fitted) <= width) return fitted;
  }
  // Not even the tail fits: the folder's name and the name share the room, the
  // folder's name (which tells volumes apart) taking the larger part.
  const QString lead = head.isEmpty() ? QString() : ellipsis + delimiter;
  const qsizetype split = tail.indexOf(delimiter);
  if (split < 0) return metrics.elidedText(path, Qt::ElideMiddle, width);
  const QString folder = tail.left(split);
  const QString name = tail.mid(split + 1);
  const int room = width - metrics.horizontalAdvance(lead + delimiter);
  const int nameWidth = std::min(metrics.horizontalAdvance(name),
                                 std::max(room / 3, room - metrics.horizontalAdvance(folder)));
  return lead + metrics.elidedText(folder, Qt::ElideMiddle, room - nameWidth) + delimiter +
         metrics.elidedText(name, Qt::ElideMiddle, nameWidth);
}

}  // namespace tarnwick::ui
