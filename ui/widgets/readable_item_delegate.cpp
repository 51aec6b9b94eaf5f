// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/readable_item_delegate.h"

#include <QBrush>

#include "ui/widgets/contrast.h"

namespace tarnwick::ui {

QColor ReadableItemDelegate::TextColour(const QModelIndex& index, const QPalette& palette) {
  const QVariant foreground = index.data(Qt::ForegroundRole);
  if (!foreground.isValid()) return {};
  // A list item's foreground is a brush, a model's a colour.
  const QColor colour = foreground.metaType() == QMetaType::fromType<QBrush>()
                            ? foreground.value<QBrush>().color()
                            : foreground.value<QColor>();
  if (!colour.isValid()) return {};
  return ReadableOn(colour, {palette.color(QPalette::Base)});
}

void ReadableItemDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const QColor colour = TextColour(index, option->palette);
  if (colour.isValid()) option->palette.setColor(QPalette::Text, colour);
}

}  // namespace tarnwick::ui
