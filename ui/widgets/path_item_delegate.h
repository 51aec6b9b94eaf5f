// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Items whose text is a path, drawn fitted to their cell by FittedPath: the
// leading folders give way before the last folder's name and the name in it.

#include <QChar>
#include <QStyledItemDelegate>

namespace tarnwick::ui {

class PathItemDelegate final : public QStyledItemDelegate {
 public:
  // `delimiter` is the system's path delimiter.
  PathItemDelegate(QChar delimiter, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  QChar delimiter_;
};

}  // namespace tarnwick::ui
