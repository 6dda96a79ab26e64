#pragma once

#include <QWidget>
#include <functional>

#include "ui/qt/RasterCanvas.h"

namespace ui {

// Shows a RasterCanvas and reports every pointer movement over the part of it that no sibling
// covers. The drawing survives being covered, because the image is the canvas itself. Whatever is
// drawn on the canvas puts itself on the screen: nobody else needs to ask for a repaint.
class CanvasView final : public QWidget {
 public:
  CanvasView(int width, int height, QWidget* parent = nullptr);

  RasterCanvas& canvas() { return canvas_; }
  void setMouseMoveHandler(std::function<void()> handler) { onMove_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  RasterCanvas canvas_;
  std::function<void()> onMove_;
};

}  // namespace ui
