// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/path_item_delegate.h"

#include <QApplication>
#include <QStyle>

#include "ui/path_text.h"

namespace tarnwick::ui {

PathItemDelegate::PathItemDelegate(QChar delimiter, QObject* parent)
    : QStyledItemDelegate(parent), delimiter_(delimiter) {}

void PathItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget* widget = item.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The room the style leaves the text: the cell less the picture and the text's margins.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).width();
  item.text = FittedPath(item.text, delimiter_, item.fontMetrics, room - 2 * margin);
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
}

}  // namespace tarnwick::ui
