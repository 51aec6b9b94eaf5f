// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Items drawn as the style draws them, in the text colour the model gives
// (Qt::ForegroundRole) with its lightness changed where needed so that it stays
// readable on the view's ground, light or dark.

#include <QHash>
#include <QStyledItemDelegate>

namespace tarnwick::ui {

class ReadableItemDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The colour the text of `index` is drawn in on a view whose palette is
  // `palette`; invalid where the model gives no colour (the view's own then).
  QColor textColour(const QModelIndex& index, const QPalette& palette) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  // Readable colours by model colour and ground: a list draws a few colours on
  // one ground many times, and finding one takes a search.
  mutable QHash<quint64, QRgb> readable_;
};

}  // namespace tarnwick::ui
