#pragma once

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace support {

// Counts the paint events a widget gets from the moment it is made.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// What the platform holds of `area` of a widget (in the widget's own coordinates): the screen,
// not the widget's image. Null when the platform gives no picture.
inline QImage grabShown(const QWidget& widget, QRect area) {
  QWidget* window = widget.window();
  const QPoint at = widget.mapTo(window, area.topLeft());
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), area.width(), area.height())
      .toImage();
}

}  // namespace support
