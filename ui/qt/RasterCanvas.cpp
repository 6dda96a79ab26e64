#include "ui/qt/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>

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
  p = p > -2.0 ? p : -2.0;  // also NaN
  p = p < limit + 2.0 ? p : limit + 2.0;
  return static_cast<int>(p + 2.0) - 2;  // truncation is floor once the value is not negative
}

// The pixels a box covers along one axis, from a to b (either order, both included). A pixel
// stands for the point at its top-left corner, as a point lands in the pixel whose corner is the
// last at or before it; so a box covers the pixels whose corners it holds, a point short of a
// box's edge never lands in it, and boxes that meet leave no gap and share no pixel unless their
// edge lies on its corner. A box that holds no corner is thinner than a pixel and still leaves a
// line, where a point would.
std::pair<int, int> boxSpan(double a, double b, int limit) {
  const double low = std::min(a, b), high = std::max(a, b);
  const int from = pixelIndex(std::ceil(low), limit);
  const int to = pixelIndex(high, limit);
  if (from > to) return {pixelIndex(low, limit), pixelIndex(low, limit)};
  return {from, to};
}

// Calls visit(row, from, to, innerFrom, innerTo) for each pixel row of an ellipse centred at (cx,
// cy) with half-axes rx, ry in pixels, within rows top..bottom and columns left..right. The outline
// is the band half a pixel either side of the ellipse: pixels from..to, less the interior
// innerFrom..innerTo (empty when innerFrom > innerTo), whose centres lie strictly inside the band.
template <typename Visit>
void forEachEllipseRow(double cx, double cy, double rx, double ry, int top, int bottom, int left,
                       int right, Visit visit) {
  const double outerX = rx + 0.5, outerY = ry + 0.5;
  const double innerX = rx - 0.5, innerY = ry - 0.5;
  const bool hasInside = innerX > 0.0 && innerY > 0.0;
  const double outerScale = 1.0 / (outerY * outerY);
  const double innerScale = hasInside ? 1.0 / (innerY * innerY) : 0.0;
  for (int py = top; py <= bottom; ++py) {
    const double dy = py + 0.5 - cy;
    const double outerRest = 1.0 - dy * dy * outerScale;
    if (outerRest < 0.0) continue;
    const double outerHalf = outerX * std::sqrt(outerRest);
    const int from = std::max(static_cast<int>(std::ceil(cx - outerHalf - 0.5)), left);
    const int to = std::min(static_cast<int>(std::floor(cx + outerHalf - 0.5)), right);
    if (from > to) continue;
    int innerFrom = to + 1;
    int innerTo = to;
    if (hasInside) {
      const double innerRest = 1.0 - dy * dy * innerScale;
      if (innerRest > 0.0) {
        const double innerHalf = innerX * std::sqrt(innerRest);
        innerFrom = std::max(static_cast<int>(std::floor(cx - innerHalf - 0.5)) + 1, from);
        innerTo = std::min(static_cast<int>(std::ceil(cx + innerHalf - 0.5)) - 1, to);
      }
    }
    visit(py, from, to, innerFrom, innerTo);
  }
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  image_.fill(0xffffffffu);
  width_ = image_.width();
  height_ = image_.height();
  bits_ = image_.bits();
  pointWidth_ = static_cast<float>(width_);
  pointHeight_ = static_cast<float>(height_);
  mapPoints();
  stride_ = image_.bytesPerLine();
}

bool RasterCanvas::finite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) {
      ++nonFiniteCalls_;
      return false;
    }
  }
  return true;
}

void RasterCanvas::Scale(float x1, float y1, float x2, float y2) {
  if (!finite({x1, y1, x2, y2})) return;
  // A rectangle without width or height maps nothing; keep the previous mapping.
  if (x2 == x1 || y2 == y1) return;
  originX_ = x1;
  originY_ = y1;
  scaleX_ = width_ / (static_cast<double>(x2) - x1);
  scaleY_ = height_ / (static_cast<double>(y2) - y1);
  mapPoints();
}

void RasterCanvas::mapPoints() {
  pointScaleX_ = static_cast<float>(scaleX_);
  pointScaleY_ = static_cast<float>(scaleY_);
  pointOffsetX_ = static_cast<float>(-originX_ * scaleX_);
  pointOffsetY_ = static_cast<float>(-originY_ * scaleY_);
}

void RasterCanvas::setPixel(int x, int y, unsigned rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  row(y)[x] = rgb;
}

// Points are mapped in single precision, as they come: the same few operations for one point and
// for a run, and a run can be mapped two points at a time.
void RasterCanvas::PSet(float x, float y, Rgb color) {
  const float px = x * pointScaleX_ + pointOffsetX_;
  const float py = y * pointScaleY_ + pointOffsetY_;
  // A point off the canvas, or not a number, fails these tests; on the canvas truncation is floor.
  if (px >= 0.0f && py >= 0.0f && px < pointWidth_ && py < pointHeight_) {
    row(static_cast<int>(py))[static_cast<int>(px)] = packed(color);
    drew();
  } else if (!std::isfinite(x) || !std::isfinite(y)) {
    ++nonFiniteCalls_;
  }
}

void RasterCanvas::PSetPoints(std::span<const Point> points, Rgb color) {
  const unsigned rgb = packed(color);
  std::size_t i = 0;
#if defined(__SSE2__)
  static_assert(sizeof(Point) == 2 * sizeof(float));
  const __m128 scale = _mm_setr_ps(pointScaleX_, pointScaleY_, pointScaleX_, pointScaleY_);
  const __m128 offset = _mm_setr_ps(pointOffsetX_, pointOffsetY_, pointOffsetX_, pointOffsetY_);
  const __m128 limit = _mm_setr_ps(pointWidth_, pointHeight_, pointWidth_, pointHeight_);
  const __m128 zero = _mm_setzero_ps();
  alignas(16) int pixel[4];
  for (; i + 2 <= points.size(); i += 2) {
    const __m128 xy = _mm_loadu_ps(&points[i].x);
    const __m128 mapped = _mm_add_ps(_mm_mul_ps(xy, scale), offset);
    const int inside =
        _mm_movemask_ps(_mm_and_ps(_mm_cmpge_ps(mapped, zero), _mm_cmplt_ps(mapped, limit)));
    _mm_store_si128(reinterpret_cast<__m128i*>(pixel), _mm_cvttps_epi32(mapped));
    if ((inside & 3) == 3) {
      row(pixel[1])[pixel[0]] = rgb;
    } else if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) {
      ++nonFiniteCalls_;
    }
    if ((inside & 12) == 12) {
      row(pixel[3])[pixel[2]] = rgb;
    } else if (!std::isfinite(points[i + 1].x) || !std::isfinite(points[i + 1].y)) {
      ++nonFiniteCalls_;
    }
  }
#endif
  for (; i < points.size(); ++i) PSet(points[i].x, points[i].y, color);
  drew();
}

void RasterCanvas::fillRow(int y, int from, int to, unsigned rgb) {
  unsigned* pixels = row(y);
  const int count = to - from + 1;
  if constexpr (sizeof(wchar_t) == sizeof(unsigned)) {
    // The C library's wide fill is several times faster than a plain loop on long runs.
    if (count >= 32) {
      std::wmemset(reinterpret_cast<wchar_t*>(pixels + from), static_cast<wchar_t>(rgb),
                   static_cast<std::size_t>(count));
      return;
    }
  }
  std::fill(pixels + from, pixels + to + 1, rgb);
}

void RasterCanvas::FilledBox(float x1, float y1, float x2, float y2, Rgb color) {
  if (!finite({x1, y1, x2, y2})) return;
  const int w = width_;
  const int h = height_;
  auto [left, right] = boxSpan(toPixelX(x1), toPixelX(x2), w);
  auto [top, bottom] = boxSpan(toPixelY(y1), toPixelY(y2), h);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, w - 1);
  bottom = std::min(bottom, h - 1);
  if (left > right || top > bottom) return;
  const unsigned rgb = packed(color);
  if (left == 0 && right == width_ - 1 && stride_ == width_ * qsizetype(sizeof(unsigned))) {
    fillRow(top, 0, width_ * (bottom - top + 1) - 1, rgb);  // rows lie end to end
    drew();
    return;
  }
  for (int y = top; y <= bottom; ++y) fillRow(y, left, right, rgb);
  drew();
}

void RasterCanvas::Line(float x1, float y1, float x2, float y2, Rgb color) {
  if (!finite({x1, y1, x2, y2})) return;
  double ax = toPixelX(x1);
  double ay = toPixelY(y1);
  double bx = toPixelX(x2);
  double by = toPixelY(y2);
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;

  // Liang-Barsky clip to the image, so that long lines cost only their visible part and every
  // pixel of what is left lies on the canvas.
  const double minX = 0.0, minY = 0.0;
  const double maxX = width_ - 1e-6, maxY = height_ - 1e-6;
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
  const auto column = [this](double v) { return std::clamp(pixelIndex(v, width_), 0, width_ - 1); };
  const auto line = [this](double v) { return std::clamp(pixelIndex(v, height_), 0, height_ - 1); };
  int x = column(ax + t0 * dx);
  int y = line(ay + t0 * dy);
  const int xEnd = column(ax + t1 * dx);
  const int yEnd = line(ay + t1 * dy);

  const unsigned rgb = packed(color);
  if (y == yEnd) {
    fillRow(y, std::min(x, xEnd), std::max(x, xEnd), rgb);
    drew();
    return;
  }
  // Bresenham, walking a pointer through the image.
  const int spanX = std::abs(xEnd - x);
  const int spanY = -std::abs(yEnd - y);
  const int stepX = x < xEnd ? 1 : -1;
  const qsizetype stepY =
      (y < yEnd ? 1 : -1) * (stride_ / static_cast<qsizetype>(sizeof(unsigned)));
  const int stepRow = y < yEnd ? 1 : -1;
  unsigned* pixel = row(y) + x;
  int error = spanX + spanY;
  for (;;) {
    *pixel = rgb;
    if (x == xEnd && y == yEnd) break;
    const int e2 = 2 * error;
    if (e2 >= spanY) {
      error += spanY;
      x += stepX;
      pixel += stepX;
    }
    if (e2 <= spanX) {
      error += spanX;
      y += stepRow;
      pixel += stepY;
    }
  }
  drew();
}

void RasterCanvas::Circle(float x, float y, float radius, Rgb color, std::optional<float> aspect) {
  if (!finite({x, y, radius, aspect.value_or(1.0f)})) return;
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

  const unsigned line = packed(color);
  const unsigned inside = packed(fillColor_);
  const bool fill = fillStyle_ == FillStyle::Solid;
  if (rx + 0.5 <= kStampReach && ry + 0.5 <= kStampReach) {
    if (stampOffCanvas(cx, cy)) return;
    const int ix = stampIndex(cx);
    const int iy = stampIndex(cy);
    drawStamp(stampIn(stampSet(rx, ry), cx - ix, cy - iy), ix, iy, line, fill ? &inside : nullptr);
    drew();
    return;
  }
  // Large circles (and ones far off the canvas) are clipped row by row.
  if (cx + rx < -1.0 || cx - rx > width_ + 1.0 || cy + ry < -1.0 || cy - ry > height_ + 1.0) return;
  const int top = std::max(pixelIndex(cy - ry - 0.5, height_), 0);
  const int bottom = std::min(pixelIndex(cy + ry + 0.5, height_), height_ - 1);
  forEachEllipseRow(cx, cy, rx, ry, top, bottom, 0, width_ - 1,
                    [&](int py, int from, int to, int innerFrom, int innerTo) {
                      unsigned* pixels = row(py);
                      for (int px = from; px <= to; ++px) {
                        if (px < innerFrom || px > innerTo) {
                          pixels[px] = line;
                        } else if (fill) {
                          pixels[px] = inside;
                        }
                      }
                    });
  drew();
}

// A small circle's pixels depend only on its half-axes and on where its centre falls within a
// pixel, so they are worked out once per half-axes and eighth of a pixel, then stamped.
void RasterCanvas::Circles(std::span<const Point> centres, float radius, Rgb color) {
  const double r = std::fabs(static_cast<double>(radius)) * std::fabs(scaleX_);
  if (!std::isfinite(r) || r + 0.5 > kStampReach) {
    for (const Point& c : centres) Circle(c.x, c.y, radius, color);
    return;
  }
  // One size and colour for the whole run: the stamps and colours are looked up once.
  StampSet& set = stampSet(r, r);
  const unsigned line = packed(color);
  const unsigned inside = packed(fillColor_);
  const unsigned* fill = fillStyle_ == FillStyle::Solid ? &inside : nullptr;
  for (const Point& c : centres) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) {
      ++nonFiniteCalls_;
      continue;
    }
    const double cx = toPixelX(c.x);
    const double cy = toPixelY(c.y);
    if (stampOffCanvas(cx, cy)) continue;
    const int ix = stampIndex(cx);
    const int iy = stampIndex(cy);
    drawStamp(stampIn(set, cx - ix, cy - iy), ix, iy, line, fill);
  }
  drew();
}

RasterCanvas::StampSet& RasterCanvas::stampSet(double rx, double ry) {
  StampSet* set = &stamps_[lastStampSet_];
  if (set->rx != rx || set->ry != ry) {
    set = nullptr;
    for (std::size_t i = 0; i < stamps_.size(); ++i) {
      if (stamps_[i].rx == rx && stamps_[i].ry == ry) {
        set = &stamps_[i];
        lastStampSet_ = i;
      }
    }
  }
  if (set == nullptr) {
    lastStampSet_ = nextStampSet_;
    set = &stamps_[nextStampSet_];
    nextStampSet_ = (nextStampSet_ + 1) % stamps_.size();
    *set = StampSet{};
    set->rx = rx;
    set->ry = ry;
  }
  return *set;
}

const RasterCanvas::Stamp& RasterCanvas::stampIn(StampSet& set, double fracX, double fracY) {
  const double rx = set.rx;
  const double ry = set.ry;
  const int fx = std::clamp(static_cast<int>(fracX * kSubPixels), 0, kSubPixels - 1);
  const int fy = std::clamp(static_cast<int>(fracY * kSubPixels), 0, kSubPixels - 1);
  Stamp& stamp = set.stamps[static_cast<std::size_t>(fy * kSubPixels + fx)];
  if (!stamp.built) {
    const double sx = (fx + 0.5) / kSubPixels;
    const double sy = (fy + 0.5) / kSubPixels;
    const int reach = static_cast<int>(kStampReach) + 1;
    forEachEllipseRow(sx, sy, rx, ry, -reach, reach, -reach, reach,
                      [&](int py, int from, int to, int innerFrom, int innerTo) {
                        for (int px = from; px <= to; ++px) {
                          const bool interior = px >= innerFrom && px <= innerTo;
                          (interior ? stamp.inside : stamp.outline).push_back({px, py});
                        }
                      });
    // A circle smaller than a pixel still leaves a dot.
    if (stamp.outline.empty() && stamp.inside.empty()) stamp.outline.push_back({0, 0});
    stamp.built = true;
  }
  return stamp;
}

void RasterCanvas::drawStamp(const Stamp& stamp, int x, int y, unsigned line,
                             const unsigned* inside) {
  const int reach = static_cast<int>(kStampReach) + 1;
  if (x >= reach && y >= reach && x < width_ - reach && y < height_ - reach) {
    for (const auto& p : stamp.outline) row(y + p.dy)[x + p.dx] = line;
    if (inside != nullptr) {
      for (const auto& p : stamp.inside) row(y + p.dy)[x + p.dx] = *inside;
    }
    return;
  }
  for (const auto& p : stamp.outline) setPixel(x + p.dx, y + p.dy, line);
  if (inside != nullptr) {
    for (const auto& p : stamp.inside) setPixel(x + p.dx, y + p.dy, *inside);
  }
}

void RasterCanvas::reportChange() {
  changePending_ = true;
  if (changed_) changed_();
}

void RasterCanvas::Refresh() {
  if (refresh_) refresh_();
}

}  // namespace ui
