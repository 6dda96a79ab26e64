#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ui/qt/RasterCanvas.h"

namespace {

using ui::FillStyle;
using ui::RasterCanvas;
using ui::Rgb;

QRgb rgb(Rgb c) { return qRgb(c.red, c.green, c.blue); }
QRgb at(const RasterCanvas& canvas, int x, int y) {
  return canvas.image().pixel(x, y) | 0xff000000u;
}

// Bounding box of the pixels that differ from `ground`.
QRect extentOf(const RasterCanvas& canvas, QRgb ground) {
  QRect box;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (at(canvas, x, y) != ground) box |= QRect(x, y, 1, 1);
  return box;
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr QRgb kWhite = 0xffffffffu;

TEST(RasterCanvas, StartsWhiteWithoutFillAndBlackFillColour) {
  RasterCanvas canvas(40, 30);
  EXPECT_EQ(canvas.fillStyle(), FillStyle::Transparent);
  EXPECT_EQ(canvas.fillColor(), (Rgb{0, 0, 0}));
  EXPECT_TRUE(extentOf(canvas, kWhite).isNull());
}

TEST(RasterCanvas, ScaleMapsCornersToCornersWithYUpwards) {
  RasterCanvas canvas(100, 50);
  canvas.Scale(-10, 5, 10, -5);
  canvas.PSet(-10, 5, kRed);          // top-left
  canvas.PSet(9.99f, -4.99f, kBlue);  // just inside bottom-right
  EXPECT_EQ(at(canvas, 0, 0), rgb(kRed));
  EXPECT_EQ(at(canvas, 99, 49), rgb(kBlue));
  canvas.PSet(0, 4.5f, kRed);  // near the top, in the middle
  EXPECT_EQ(at(canvas, 50, 2), rgb(kRed));
}

TEST(RasterCanvas, FilledBoxOverTheScaleRectClearsEverything) {
  RasterCanvas canvas(64, 48);
  canvas.Scale(-13, 10, 13, -10);
  canvas.Line(-13, -10, 13, 10, kRed);
  canvas.Circle(0, 0, 3, kBlue);
  canvas.FilledBox(-13, -10, 13, 10, Rgb{150, 150, 150});
  EXPECT_TRUE(extentOf(canvas, qRgb(150, 150, 150)).isNull());
}

TEST(RasterCanvas, FilledBoxIncludesBothCornersInEitherOrder) {
  RasterCanvas canvas(20, 20);
  canvas.FilledBox(12, 15, 5, 3, kRed);
  EXPECT_EQ(extentOf(canvas, kWhite), QRect(QPoint(5, 3), QPoint(12, 15)));
}

TEST(RasterCanvas, ComponentsOutsideTheRangeAreClamped) {
  RasterCanvas canvas(4, 4);
  canvas.PSet(1, 1, Rgb{300, -30, 40000});
  EXPECT_EQ(at(canvas, 1, 1), qRgb(255, 0, 255));
}

TEST(RasterCanvas, LineJoinsItsEndPoints) {
  RasterCanvas canvas(30, 30);
  canvas.Line(2, 3, 20, 25, kRed);
  EXPECT_EQ(at(canvas, 2, 3), rgb(kRed));
  EXPECT_EQ(at(canvas, 20, 25), rgb(kRed));
  EXPECT_EQ(extentOf(canvas, kWhite), QRect(QPoint(2, 3), QPoint(20, 25)));
}

TEST(RasterCanvas, LongLinesAreClippedToTheCanvas) {
  RasterCanvas canvas(50, 50);
  canvas.Scale(0, 50, 50, 0);
  canvas.Line(-1e7f, 25, 1e7f, 25, kRed);
  for (int x = 0; x < 50; ++x) ASSERT_EQ(at(canvas, x, 25), rgb(kRed)) << x;
  canvas.Line(-1e30f, -1e30f, -2e30f, 5, kBlue);  // wholly outside
  EXPECT_EQ(extentOf(canvas, kWhite), QRect(0, 25, 50, 1));
}

TEST(RasterCanvas, NonFiniteCoordinatesDrawNothing) {
  RasterCanvas canvas(20, 20);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  canvas.Line(nan, 1, 5, 5, kRed);
  canvas.Line(1, 1, inf, 5, kRed);
  canvas.PSet(nan, 3, kRed);
  canvas.Circle(inf, 3, 2, kRed);
  canvas.Circle(3, 3, nan, kRed);
  canvas.FilledBox(nan, nan, 3, 3, kRed);
  canvas.Circle(3, 3, 2, kRed, nan);
  canvas.Scale(0, 0, inf, 5);
  EXPECT_TRUE(extentOf(canvas, kWhite).isNull());
  EXPECT_EQ(canvas.nonFiniteCalls(), 8u);
  canvas.PSet(3, 3, kRed);  // the mapping survived the bad Scale
  EXPECT_EQ(at(canvas, 3, 3), rgb(kRed));
  EXPECT_EQ(canvas.nonFiniteCalls(), 8u);
}

TEST(RasterCanvas, CircleRadiusIsInXUnits) {
  RasterCanvas canvas(200, 100);
  canvas.Scale(0, 10, 20, 0);  // 10 pixels to an x unit, 10 to a y unit
  canvas.Circle(10, 5, 3, kRed);
  const QRect box = extentOf(canvas, kWhite);
  EXPECT_NEAR(box.width(), 60, 2);
  EXPECT_NEAR(box.height(), 60, 2);
}

struct AspectCase {
  const char* name;
  float aspect;
  double width;
  double height;
};

TEST(RasterCanvas, AspectShapesTheEllipse) {
  // Radius 20 pixels: above 1 it is the vertical half-axis, otherwise the horizontal one.
  const AspectCase cases[] = {
      {"round", 1.0f, 40, 40},
      {"twice as tall", 2.0f, 20, 40},
      {"half as tall", 0.5f, 40, 20},
  };
  for (const auto& c : cases) {
    RasterCanvas canvas(100, 100);
    canvas.Circle(50, 50, 20, kRed, c.aspect);
    const QRect box = extentOf(canvas, kWhite);
    EXPECT_NEAR(box.width(), c.width, 2) << c.name;
    EXPECT_NEAR(box.height(), c.height, 2) << c.name;
  }
}

TEST(RasterCanvas, SolidFillPaintsTheInsideWithinAnOutline) {
  RasterCanvas canvas(60, 60);
  canvas.SetFillStyle(FillStyle::Solid);
  canvas.SetFillColor(Rgb{5, 5, 5});
  canvas.Circle(30, 30, 10, kRed);
  EXPECT_EQ(at(canvas, 30, 30), qRgb(5, 5, 5));
  EXPECT_EQ(at(canvas, 30, 20), rgb(kRed));  // top of the outline
  EXPECT_EQ(at(canvas, 39, 30), rgb(kRed));  // right of the outline
  EXPECT_EQ(at(canvas, 30, 42), kWhite);     // outside
}

TEST(RasterCanvas, HollowCircleLeavesTheInsideUntouched) {
  RasterCanvas canvas(60, 60);
  canvas.FilledBox(25, 25, 35, 35, kBlue);
  canvas.Circle(30, 30, 10, kRed);
  EXPECT_EQ(at(canvas, 30, 30), rgb(kBlue));
  EXPECT_EQ(at(canvas, 30, 20), rgb(kRed));
}

TEST(RasterCanvas, FillSettingsPersistAcrossDrawings) {
  RasterCanvas canvas(60, 60);
  canvas.SetFillStyle(FillStyle::Solid);
  canvas.SetFillColor(kBlue);
  canvas.FilledBox(0, 0, 59, 59, Rgb{150, 150, 150});  // a box does not change them
  canvas.Scale(0, 0, 60, 60);
  canvas.Circle(30, 30, 10, kRed);
  EXPECT_EQ(canvas.fillStyle(), FillStyle::Solid);
  EXPECT_EQ(at(canvas, 30, 30), rgb(kBlue));
}

TEST(RasterCanvas, TinyCircleStillLeavesADot) {
  RasterCanvas canvas(20, 20);
  canvas.Circle(10.5f, 10.5f, 0.2f, kRed);
  EXPECT_EQ(at(canvas, 10, 10), rgb(kRed));
}

TEST(RasterCanvas, RefreshCallsTheView) {
  RasterCanvas canvas(4, 4);
  int refreshed = 0;
  canvas.Refresh();  // no view yet: nothing happens
  canvas.setRefreshHandler([&] { ++refreshed; });
  canvas.Refresh();
  EXPECT_EQ(refreshed, 1);
}

}  // namespace

namespace {

TEST(RasterCanvas, PointRunsDrawExactlyWhatSinglePointsDraw) {
  RasterCanvas one(97, 61);
  RasterCanvas many(97, 61);
  for (RasterCanvas* c : {&one, &many}) c->Scale(-134, 100, 134, -100);
  std::vector<ui::Point> points;
  unsigned seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) % 40000) / 100.0f - 200.0f;  // some off the canvas
  };
  for (int i = 0; i < 5000; ++i) points.push_back({next(), next()});
  points.push_back({std::numeric_limits<float>::quiet_NaN(), 0});
  points.push_back({-134, 100});  // the top-left corner
  for (const auto& p : points) one.PSet(p.x, p.y, kRed);
  many.PSetPoints(points, kRed);
  EXPECT_EQ(one.image(), many.image());
  EXPECT_EQ(many.nonFiniteCalls(), 1u);
  EXPECT_EQ(at(many, 0, 0), rgb(kRed));
}

TEST(RasterCanvas, BoxesAndLongRunsFillExactly) {
  RasterCanvas canvas(100, 40);
  canvas.FilledBox(0, 0, 99, 39, kBlue);  // the whole image, rows end to end
  canvas.FilledBox(10, 5, 80, 6, kRed);   // long runs
  canvas.Line(3, 30, 90, 30, kRed);       // a long horizontal line
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      const bool red = ((y == 5 || y == 6) && x >= 10 && x <= 80) || (y == 30 && x >= 3 && x <= 90);
      ASSERT_EQ(at(canvas, x, y), red ? rgb(kRed) : rgb(kBlue)) << x << "," << y;
    }
  }
}

}  // namespace

namespace {

TEST(RasterCanvas, CircleRunsDrawExactlyWhatSingleCirclesDraw) {
  for (bool filled : {false, true}) {
    RasterCanvas one(300, 200);
    RasterCanvas many(300, 200);
    std::vector<ui::Point> centres;
    for (float x = -14; x <= 14; x += 0.0137f) centres.push_back({x, 9.0f * std::sin(x)});
    centres.push_back({std::numeric_limits<float>::infinity(), 0});
    for (RasterCanvas* c : {&one, &many}) {
      c->Scale(-13, 10, 13, -10);
      if (filled) {
        c->SetFillStyle(FillStyle::Solid);
        c->SetFillColor(Rgb{5, 5, 5});
      }
    }
    for (const auto& c : centres) one.Circle(c.x, c.y, 0.3f, kRed);
    many.Circles(centres, 0.3f, kRed);
    EXPECT_EQ(one.image(), many.image()) << (filled ? "filled" : "hollow");
    EXPECT_EQ(many.nonFiniteCalls(), 1u);
  }
}

}  // namespace

namespace {

// The columns of a one-row canvas that differ from white after `draw`.
template <typename Draw>
std::vector<int> columnsDrawn(int width, float left, float right, Draw draw) {
  RasterCanvas canvas(width, 1);
  canvas.Scale(left, 1, right, 0);
  draw(canvas);
  std::vector<int> columns;
  for (int x = 0; x < width; ++x)
    if (at(canvas, x, 0) != kWhite) columns.push_back(x);
  return columns;
}

// A box's edge falls anywhere within a pixel; what lies short of the edge must stay out of the box.
struct EdgeCase {
  const char* name;
  int width;
  float left, right;  // the scale rectangle along x
  float edge;
  bool onCorner;  // both boxes include the edge, so both cover the pixel whose corner lies on it
};
constexpr EdgeCase kEdges[] = {
    {"edge late in its pixel (thin-film front face)", 753, -134, 134, 98, false},
    {"edge early in its pixel", 753, -134, 134, -133.6f, false},
    {"edge in the middle of its pixel", 100, 0, 50, 20.25f, false},
    {"edge on a pixel boundary", 100, 0, 100, 40, true},
};

TEST(RasterCanvasBoxEdges, APointShortOfTheEdgeLandsOutsideTheBox) {
  for (const EdgeCase& e : kEdges) {
    const auto box = columnsDrawn(e.width, e.left, e.right, [&](RasterCanvas& c) {
      c.FilledBox(e.edge, 0, e.right, 1, kRed);
    });
    const float shortOf = e.edge - 0.01f * (e.right - e.left) / 268.0f;
    const auto point = columnsDrawn(e.width, e.left, e.right,
                                    [&](RasterCanvas& c) { c.PSet(shortOf, 0.5f, kRed); });
    ASSERT_EQ(point.size(), 1u) << e.name;
    ASSERT_FALSE(box.empty()) << e.name;
    EXPECT_LT(point[0], box.front()) << e.name;
    EXPECT_EQ(box.back(), e.width - 1) << e.name;
  }
}

TEST(RasterCanvasBoxEdges, BoxesThatMeetLeaveNoGapAndShareOnlyACornerOnTheEdge) {
  for (const EdgeCase& e : kEdges) {
    const auto before = columnsDrawn(e.width, e.left, e.right, [&](RasterCanvas& c) {
      c.FilledBox(e.left, 0, e.edge, 1, kRed);
    });
    const auto after = columnsDrawn(e.width, e.left, e.right, [&](RasterCanvas& c) {
      c.FilledBox(e.edge, 0, e.right, 1, kRed);
    });
    ASSERT_FALSE(before.empty()) << e.name;
    ASSERT_FALSE(after.empty()) << e.name;
    EXPECT_EQ(before.front(), 0) << e.name;
    const int shared = e.onCorner ? 1 : 0;
    EXPECT_EQ(before.back() + 1 - shared, after.front()) << e.name;
    EXPECT_EQ(int(before.size() + after.size()) - shared, e.width) << e.name;
  }
}

TEST(RasterCanvasBoxEdges, ABoxThinnerThanAPixelLeavesALineWhereAPointWould) {
  RasterCanvas box(60, 40);
  RasterCanvas point(60, 40);
  for (RasterCanvas* c : {&box, &point}) c->Scale(0, 10, 24, 0);  // 2.5 pixels a unit
  box.FilledBox(3.1f, 2.1f, 3.15f, 2.2f, kRed);
  point.PSet(3.1f, 2.1f, kRed);
  EXPECT_EQ(box.image(), point.image());
  EXPECT_EQ(extentOf(box, kWhite), QRect(7, 31, 1, 1));
}

}  // namespace
