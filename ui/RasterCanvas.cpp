#include "ui/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace ui {
namespace {

unsigned packed(Rgb c) {
  const Rgb k = clamped(c);
  return 0xff000000u | (static_cast<unsigned>(k.red) << 16) |
         (static_cast<unsigned>(k.green) << 8) | static_cast<unsigned>(k.blue);
}

// Pixel index of a continuous pixel coordinate, clamped before the conversion so that any float a
// scene hands over (far off the canvas, or not finite) stays a defined integer.
int pixelIndex(double p, int limit) {
  if (!(p > -2.0)) return -2;  // also NaN
  if (p > limit + 2.0) return limit + 2;
  return static_cast<int>(std::floor(p));
}

// Qt's AVX2 routines can leave the upper halves of the vector registers dirty; plain SSE code run
// after that pays a transition penalty on every instruction on some processors. Clearing them once
// after Qt code has run keeps the raster loops at full speed.
__attribute__((target("avx"))) void clearUpperVectorStateAvx() { _mm256_zeroupper(); }

void clearUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) clearUpperVectorStateAvx();
#endif
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  image_.fill(0xffffffffu);
  width_ = image_.width();
  height_ = image_.height();
  bits_ = image_.bits();
  stride_ = image_.bytesPerLine();
  clearUpperVectorState();
}

void RasterCanvas::Scale(float x1, float y1, float x2, float y2) {
  // A rectangle without width or height maps nothing; keep the previous mapping.
  if (!(x2 != x1) || !(y2 != y1) || !std::isfinite(x1) || !std::isfinite(y1) ||
      !std::isfinite(x2) || !std::isfinite(y2)) {
    return;
  }
  originX_ = x1;
  originY_ = y1;
  scaleX_ = width_ / (static_cast<double>(x2) - x1);
  scaleY_ = height_ / (static_cast<double>(y2) - y1);
}

void RasterCanvas::setPixel(int x, int y, unsigned rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  row(y)[x] = rgb;
}

void RasterCanvas::PSet(float x, float y, Rgb color) {
  setPixel(pixelIndex(toPixelX(x), width_), pixelIndex(toPixelY(y), height_), packed(color));
}

void RasterCanvas::FilledBox(float x1, float y1, float x2, float y2, Rgb color) {
  const int w = width_;
  const int h = height_;
  int left = pixelIndex(std::min(toPixelX(x1), toPixelX(x2)), w);
  int right = pixelIndex(std::max(toPixelX(x1), toPixelX(x2)), w);
  int top = pixelIndex(std::min(toPixelY(y1), toPixelY(y2)), h);
  int bottom = pixelIndex(std::max(toPixelY(y1), toPixelY(y2)), h);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, w - 1);
  bottom = std::min(bottom, h - 1);
  if (left > right || top > bottom) return;
  const unsigned rgb = packed(color);
  for (int y = top; y <= bottom; ++y) {
    unsigned* line = row(y);
    std::fill(line + left, line + right + 1, rgb);
  }
}

void RasterCanvas::Line(float x1, float y1, float x2, float y2, Rgb color) {
  double ax = toPixelX(x1);
  double ay = toPixelY(y1);
  double bx = toPixelX(x2);
  double by = toPixelY(y2);
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;

  // Liang-Barsky clip to the image (with a pixel of slack) so that long lines cost only their
  // visible part and every coordinate fits an int.
  const double minX = -1.0, minY = -1.0;
  const double maxX = width_ + 1.0, maxY = height_ + 1.0;
  const double dx = bx - ax;
  const double dy = by - ay;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - minX, maxX - ax, ay - minY, maxY - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0.0) {
        if (t > t1) return;
        t0 = std::max(t0, t);
      } else {
        if (t < t0) return;
        t1 = std::min(t1, t);
      }
    }
  }
  int x = static_cast<int>(std::floor(ax + t0 * dx));
  int y = static_cast<int>(std::floor(ay + t0 * dy));
  const int xEnd = static_cast<int>(std::floor(ax + t1 * dx));
  const int yEnd = static_cast<int>(std::floor(ay + t1 * dy));

  const unsigned rgb = packed(color);
  const int stepX = x < xEnd ? 1 : -1;
  const int stepY = y < yEnd ? 1 : -1;
  const int spanX = std::abs(xEnd - x);
  const int spanY = -std::abs(yEnd - y);
  int error = spanX + spanY;
  for (;;) {
    setPixel(x, y, rgb);
    if (x == xEnd && y == yEnd) break;
    const int e2 = 2 * error;
    if (e2 >= spanY) {
      error += spanY;
      x += stepX;
    }
    if (e2 <= spanX) {
      error += spanX;
      y += stepY;
    }
  }
}

void RasterCanvas::Circle(float x, float y, float radius, Rgb color, std::optional<float> aspect) {
  const double a = aspect.value_or(1.0f);
  const double r = std::fabs(static_cast<double>(radius)) * std::fabs(scaleX_);
  double rx = r;
  double ry = r;
  if (a > 1.0) {
    rx = r / a;
  } else {
    ry = r * std::fabs(a);
  }
  const double cx = toPixelX(x);
  const double cy = toPixelY(y);
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)) return;

  const int w = width_;
  const int h = height_;
  // The outline is the band half a pixel either side of the ellipse; what lies inside the band is
  // the interior, painted only with a solid fill. Each row is worked out as spans, not pixel by
  // pixel: a wave is thousands of circles a few pixels across.
  const double outerX = rx + 0.5, outerY = ry + 0.5;
  const double innerX = rx - 0.5, innerY = ry - 0.5;
  const bool hasInside = innerX > 0.0 && innerY > 0.0;
  const bool fill = fillStyle_ == FillStyle::Solid;
  const int top = std::max(pixelIndex(cy - outerY, h), 0);
  const int bottom = std::min(pixelIndex(cy + outerY, h), h - 1);
  const unsigned line = packed(color);
  const unsigned inside = packed(fillColor_);
  bool drawn = false;
  for (int py = top; py <= bottom; ++py) {
    const double dy = py + 0.5 - cy;
    const double outerRest = 1.0 - (dy * dy) / (outerY * outerY);
    if (outerRest < 0.0) continue;
    const double outerHalf = outerX * std::sqrt(outerRest);
    const int from = std::max(pixelIndex(std::ceil(cx - outerHalf - 0.5), w), 0);
    const int to = std::min(pixelIndex(std::floor(cx + outerHalf - 0.5), w), w - 1);
    if (from > to) continue;
    // Interior pixels: centres strictly inside the inner ellipse.
    int innerFrom = to + 1;
    int innerTo = to;
    if (hasInside) {
      const double innerRest = 1.0 - (dy * dy) / (innerY * innerY);
      if (innerRest > 0.0) {
        const double innerHalf = innerX * std::sqrt(innerRest);
        innerFrom = std::max(pixelIndex(std::floor(cx - innerHalf - 0.5), w) + 1, from);
        innerTo = std::min(pixelIndex(std::ceil(cx + innerHalf - 0.5), w) - 1, to);
        if (innerFrom > innerTo) {
          innerFrom = to + 1;
          innerTo = to;
        }
      }
    }
    unsigned* pixels = row(py);
    std::fill(pixels + from, pixels + std::min(innerFrom, to + 1), line);
    if (innerTo < to) std::fill(pixels + std::max(innerTo + 1, from), pixels + to + 1, line);
    if (fill && innerFrom <= innerTo) std::fill(pixels + innerFrom, pixels + innerTo + 1, inside);
    drawn = true;
  }
  // A circle smaller than a pixel still leaves a dot.
  if (!drawn && r < 1.0) setPixel(pixelIndex(cx, w), pixelIndex(cy, h), line);
}

void RasterCanvas::Refresh() {
  if (refresh_) refresh_();
}

}  // namespace ui
