// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/controls.h"

#include <QHeaderView>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/contrast.h"

namespace tarnwick::ui {

namespace {

// How far the grid lines lean from the ground towards the text: 0xd8 grey between white and black.
constexpr double kGridShare = 39.0 / 255.0;

}  // namespace

void SetTag(QWidget* widget, int tag) { widget->setProperty(kTagProperty, tag); }

GradientPanel::GradientPanel(QWidget* parent) : QWidget(parent) {
  // Tells Qt not to clear the background first, so paintEvent has to fill the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor GradientPanel::TopColour(const QPalette& palette) { return palette.color(QPalette::Base); }

QColor GradientPanel::BottomColour(const QPalette& palette) {
  // darker(112) divides the brightness by 1.12: a grey of 224 becomes 200.
  return palette.color(QPalette::Button).darker(112);
}

void GradientPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Built anew at each paint, so a changed palette or height shows at the next one.
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, TopColour(palette()));
  gradient.setColorAt(1, BottomColour(palette()));
  painter.fillRect(rect(), gradient);
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The widget that took the press also gets the release when the pointer has left it, so dragging
  // off the label before letting go cancels the click.
  if (event->button() == Qt::LeftButton && isEnabled() &&
      rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

// A parent, when given, owns the label and deletes it; name becomes the object name by which the
// label can be looked up.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  label->setAlignment(alignment);
  return label;
}

QToolButton* MakePictureButton(QWidget* parent, const QString& caption, const QIcon& picture,
                               const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setIcon(picture);
  button->setIconSize(QSize(24, 24));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  // Leaves the keyboard focus where it was when the button is clicked; it also takes the button
  // out of the Tab order.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  if (!hint.isEmpty()) {
    button->setToolTip(hint);
    // In milliseconds, so the hint stays for up to 20 seconds.
    button->setToolTipDuration(20000);
  }
  SetTag(button, kSkinExempt);
  return button;
}

ResultListView::ResultListView(QWidget* parent) : QTreeView(parent) {
  setRootIsDecorated(false);
  // Lets the view take one row's height for all, which holds only while the rows are equally tall.
  setUniformRowHeights(true);
  setItemsExpandable(false);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setContextMenuPolicy(Qt::NoContextMenu);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
}

void ResultListView::mousePressEvent(QMouseEvent* event) {
  // The base class goes first, so the selection already reflects the press when mousePressed is
  // emitted.
  QTreeView::mousePressEvent(event);
  emit mousePressed(event->button(), event->position().toPoint());
}

void ResultListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QTreeView::drawRow(painter, option, index);
  // Grid lines: one under the row and one right of every column, a faint shade
  // of the text on the list's ground (light grey on white, dark grey on black).
  painter->save();
  painter->setPen(
      Blend(palette().color(QPalette::Base), palette().color(QPalette::Text), kGridShare));
  const QRect r = option.rect;
  painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  for (int column = 0; column < header()->count(); ++column) {
    // The position already allows for horizontal scrolling. A column at 100 that is 50 wide gets
    // its line at 149, its own last pixel.
    const int x = header()->sectionViewportPosition(column) + header()->sectionSize(column) - 1;
    painter->drawLine(x, r.top(), x, r.bottom());
  }
  // The painter goes on to the next row, which must not inherit this pen.
  painter->restore();
}

}  // namespace tarnwick::ui
