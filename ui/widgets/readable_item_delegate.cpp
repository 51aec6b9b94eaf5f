// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/readable_item_delegate.h"

#include <QBrush>

#include "ui/widgets/contrast.h"

namespace tarnwick::ui {

// Draws items in a readable form of the model's colour: initStyleOption() asks textColour() for it
// and writes it into the option's palette, while textColour() remembers what ReadableOn() found
// for each pair of colour and ground. An invalid colour leaves the palette's own text colour in
// place.
QColor ReadableItemDelegate::textColour(const QModelIndex& index, const QPalette& palette) const {
  const QVariant foreground = index.data(Qt::ForegroundRole);
  if (!foreground.isValid()) return {};
  // A list item's foreground is a brush, a model's a colour.
  const QColor colour = foreground.metaType() == QMetaType::fromType<QBrush>()
                            ? foreground.value<QBrush>().color()
                            : foreground.value<QColor>();
  if (!colour.isValid()) return {};
  const QColor ground = palette.color(QPalette::Base);
  // The colour fills the upper 32 bits and the ground the lower 32, so a changed palette leads to
  // new keys and no entry goes stale.
  const quint64 key = (quint64{colour.rgba()} << 32) | ground.rgba();
  const auto known = readable_.constFind(key);
  if (known != readable_.constEnd()) return QColor::fromRgba(*known);
  const QColor readable = ReadableOn(colour, {ground});
  readable_.insert(key, readable.rgba());
  return readable;
}

void ReadableItemDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const QColor colour = textColour(index, option->palette);
  if (colour.isValid()) option->palette.setColor(QPalette::Text, colour);
}

}  // namespace tarnwick::ui
