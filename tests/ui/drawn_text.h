// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts a widget draws, as a user reads them: each string handed to the
// painter after the style has fitted it (elided) to its place.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QWidget>

namespace tarnwick::testing {

class DrawnTextRecorder final : public QPaintDevice {
 public:
  explicit DrawnTextRecorder(QSize size) : size_(size) {}

  // Renders `widget` with its children and returns every text it drew.
  static QStringList Of(QWidget& widget) {
    DrawnTextRecorder recorder(widget.size());
    widget.render(&recorder);
    return recorder.engine_.texts;
  }

  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  // Draws nothing; keeps the texts.
  class Engine final : public QPaintEngine {
   public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QStringList texts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
  };

  QSize size_;
  mutable Engine engine_;
};

}  // namespace tarnwick::testing
