#include "ui/qt/CanvasView.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

CanvasView::CanvasView(int width, int height, QWidget* parent)
    : QWidget(parent), canvas_(width, height) {
  setFixedSize(width, height);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Every drawing reaches the screen when its event ends; one repaint covers all of its
  // primitives. Drawing from inside a long handler is put there at once by Refresh.
  canvas_.setChangeHandler([this] { update(); });
  canvas_.setRefreshHandler([this] { repaint(); });
}

void CanvasView::paintEvent(QPaintEvent* event) {
  // Qt paints the whole of what was queued in one go, so this paint shows the latest drawing.
  canvas_.changeShown();
  QPainter painter(this);
  painter.drawImage(event->rect(), canvas_.image(), event->rect());
  // The thin border every picture box has, drawn over the edge pixels of the image.
  painter.setPen(QColor(105, 105, 105));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  if (onMove_) onMove_();
  event->accept();
}

}  // namespace ui
