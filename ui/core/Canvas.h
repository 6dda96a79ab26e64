#pragma once

#include <optional>
#include <span>

#include "ui/core/Rgb.h"

namespace ui {

enum class FillStyle { Solid = 0, Transparent = 1 };

struct Point {
  float x;
  float y;
};

// The drawing surface every scene paints on. Coordinates are user coordinates set by Scale and are
// handed over in single precision; the scenes compute in double and convert at the call.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // (x1, y1) is the top-left corner of the drawing area, (x2, y2) the bottom-right one.
  virtual void Scale(float x1, float y1, float x2, float y2) = 0;
  // A plain line one pixel wide.
  virtual void Line(float x1, float y1, float x2, float y2, Rgb color) = 0;
  // The rectangle between two opposite corners, edges included, painted solid in `color`
  // whatever the fill settings are.
  virtual void FilledBox(float x1, float y1, float x2, float y2, Rgb color) = 0;
  // A circle outlined in `color`, its inside painted by the current fill settings. The radius is
  // in x units. `aspect` is vertical over horizontal half-axis: above 1 the radius is the
  // vertical half-axis, otherwise the horizontal one.
  virtual void Circle(float x, float y, float radius, Rgb color,
                      std::optional<float> aspect = std::nullopt) = 0;
  // The same as one round Circle per centre, in order.
  virtual void Circles(std::span<const Point> centres, float radius, Rgb color) {
    for (const Point& c : centres) Circle(c.x, c.y, radius, color);
  }
  virtual void PSet(float x, float y, Rgb color) = 0;
  // The same as one PSet per point, in order; a canvas may set a run of points faster at once.
  virtual void PSetPoints(std::span<const Point> points, Rgb color) {
    for (const Point& p : points) PSet(p.x, p.y, color);
  }
  // Fill settings stay until changed; a new canvas fills nothing and has a black fill colour.
  virtual void SetFillStyle(FillStyle style) = 0;
  virtual void SetFillColor(Rgb color) = 0;
  // Puts what has been drawn on the screen now, even in the middle of a long handler.
  virtual void Refresh() {}
};

}  // namespace ui
