// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Items drawn as the style draws them, in the text colour the model gives
// (Qt::ForegroundRole) with its lightness changed where needed so that it stays
// readable on the view's ground, light or dark.

#include <QStyledItemDelegate>

namespace tarnwick::ui {

class ReadableItemDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The colour the text of `index` is drawn in on a view whose palette is
  // `palette`; invalid where the model gives no colour (the view's own then).
  static QColor TextColour(const QModelIndex& index, const QPalette& palette);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace tarnwick::ui
