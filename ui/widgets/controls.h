// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small controls of the windows: gradient panels, link labels, flat picture
// buttons, and the result list view with grid lines.

#include <QLabel>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

namespace tarnwick::ui {

// The `tag` property: controls with tag 99 are left out of the skin.
inline constexpr const char* kTagProperty = "tag";
inline constexpr int kSkinExempt = 99;
void SetTag(QWidget* widget, int tag);

// A panel painted with a gradient from the window colour to a shade darker than the button face.
class GradientPanel final : public QWidget {
 public:
  explicit GradientPanel(QWidget* parent);

  // The gradient's two ends under `palette`: its top and its bottom.
  static QColor TopColour(const QPalette& palette);
  static QColor BottomColour(const QPalette& palette);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A label that works as a link: hand cursor, underlined; clicks are ignored while disabled.
class LinkLabel final : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& text, QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label named `name` at `geometry`, its text aligned as `alignment` says.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A flat button with a 24 x 24 picture beside its caption; takes no keyboard focus.
QToolButton* MakePictureButton(QWidget* parent, const QString& caption, const QIcon& picture,
                               const QString& hint);

// The result list: a report view that draws grid lines and tells of every mouse press.
class ResultListView final : public QTreeView {
  Q_OBJECT

 public:
  explicit ResultListView(QWidget* parent);

 signals:
  // After the view's own handling of the press (selection) has run.
  void mousePressed(Qt::MouseButton button, const QPoint& position);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace tarnwick::ui
