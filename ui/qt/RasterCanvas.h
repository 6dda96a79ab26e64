#pragma once

#include <QImage>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/core/Canvas.h"

namespace ui {

// A canvas that keeps its drawing in an image. Primitives write straight into the scan lines: a
// QPainter per small circle would cost several times the whole budget of a redraw.
class RasterCanvas final : public Canvas {
 public:
  RasterCanvas(int width, int height);

  const QImage& image() const { return image_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Called by Refresh; the view that shows the canvas repaints itself there.
  void setRefreshHandler(std::function<void()> handler) { refresh_ = std::move(handler); }
  // Called by the first drawing after the picture was last put on the screen, so that the view
  // queues one repaint however many primitives a handler draws.
  void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }
  // The view has put the picture on the screen; the next drawing reports a change again.
  void changeShown() { changePending_ = false; }

  void Scale(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, Rgb color) override;
  void FilledBox(float x1, float y1, float x2, float y2, Rgb color) override;
  void Circle(float x, float y, float radius, Rgb color,
              std::optional<float> aspect = std::nullopt) override;
  void Circles(std::span<const Point> centres, float radius, Rgb color) override;
  void PSet(float x, float y, Rgb color) override;
  void PSetPoints(std::span<const Point> points, Rgb color) override;
  void SetFillStyle(FillStyle style) override { fillStyle_ = style; }
  void SetFillColor(Rgb color) override { fillColor_ = color; }
  void Refresh() override;

  // How many calls carried a coordinate that is not a finite number; they draw nothing.
  std::size_t nonFiniteCalls() const { return nonFiniteCalls_; }

  FillStyle fillStyle() const { return fillStyle_; }
  Rgb fillColor() const { return fillColor_; }

 private:
  double toPixelX(float x) const { return (static_cast<double>(x) - originX_) * scaleX_; }
  double toPixelY(float y) const { return (static_cast<double>(y) - originY_) * scaleY_; }
  // After the pixels are written: a check before them would cost a small circle a tenth more.
  void drew() {
    if (!changePending_) reportChange();
  }
  void reportChange();
  void setPixel(int x, int y, unsigned rgb);
  bool finite(std::initializer_list<float> values);
  void fillRow(int y, int from, int to, unsigned rgb);
  void mapPoints();

  // Pixels of a small circle relative to the pixel that holds its centre.
  struct Offset {
    int dx;
    int dy;
  };
  struct Stamp {
    bool built = false;
    std::vector<Offset> outline;
    std::vector<Offset> inside;
  };
  static constexpr int kSubPixels = 8;
  static constexpr double kStampReach =
      6.5;  // largest outer half-axis drawn from stamps, in pixels
  struct StampSet {
    double rx = -1.0;
    double ry = -1.0;
    std::array<Stamp, kSubPixels * kSubPixels> stamps;
  };
  // A stamp whose centre lies farther off the canvas than its reach leaves no pixel on it. Moved
  // to the edge instead, it would leave some.
  bool stampOffCanvas(double cx, double cy) const {
    return !(cx >= -kStampReach && cy >= -kStampReach && cx <= width_ + kStampReach &&
             cy <= height_ + kStampReach);
  }
  // The pixel that holds a stamp's centre, for a centre that is not off the canvas.
  static int stampIndex(double p) {
    constexpr int bias = static_cast<int>(kStampReach) + 2;  // truncation is floor from here on
    return static_cast<int>(p + bias) - bias;
  }
  StampSet& stampSet(double rx, double ry);
  const Stamp& stampIn(StampSet& set, double fracX, double fracY);
  void drawStamp(const Stamp& stamp, int x, int y, unsigned line, const unsigned* inside);
  unsigned* row(int y) { return reinterpret_cast<unsigned*>(bits_ + y * stride_); }

  QImage image_;
  // Taken once: QImage::scanLine() checks for sharing on every call, which costs more than a dot.
  // The image is only ever lent out as a const reference, so it is never shared.
  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  int width_ = 0;  // QImage's own accessors are calls into the library
  int height_ = 0;
  // pixel = (user - origin) * scale; the default maps one unit to one pixel from the top-left.
  double originX_ = 0.0;
  double originY_ = 0.0;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  // The same mapping in single precision, for points: pixel = user * scale + offset.
  float pointScaleX_ = 1.0f;
  float pointScaleY_ = 1.0f;
  float pointOffsetX_ = 0.0f;
  float pointOffsetY_ = 0.0f;
  float pointWidth_ = 1.0f;
  float pointHeight_ = 1.0f;
  FillStyle fillStyle_ = FillStyle::Transparent;
  Rgb fillColor_{0, 0, 0};
  std::function<void()> refresh_;
  // A scene uses few sizes of small circle (a wave's dots, its markers, the eye's parts).
  std::array<StampSet, 4> stamps_;
  std::size_t nextStampSet_ = 0;
  std::size_t lastStampSet_ = 0;
  std::size_t nonFiniteCalls_ = 0;
  std::function<void()> changed_;
  bool changePending_ = false;
};

}  // namespace ui
