// The raster canvas at its edges and at the ends of lines, against expectations worked out here
// from the geometry alone. One user unit is one pixel from the top-left corner; points and lines
// sit on pixel centres, where every sound mapping agrees on the pixel, and a box covers the pixels
// whose top-left corners it holds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/qt/RasterCanvas.h"

namespace {

using ui::RasterCanvas;
using ui::Rgb;

constexpr int W = 40;
constexpr int H = 30;
constexpr Rgb kRed{255, 0, 0};
constexpr QRgb kWhite = 0xffffffffu;

using Pixels = std::set<std::pair<int, int>>;

Pixels drawn(const RasterCanvas& canvas) {
  Pixels out;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if ((canvas.image().pixel(x, y) | 0xff000000u) != kWhite) out.insert({x, y});
  return out;
}

std::string listed(const Pixels& pixels) {
  std::string s;
  for (const auto& [x, y] : pixels) s += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
  return s;
}

// The pixels of a box along one axis: those whose top-left corner it holds, or, for a box thinner
// than a pixel that holds none, the pixel it lies in.
std::pair<int, int> boxSpan(double a, double b) {
  const double low = std::min(a, b), high = std::max(a, b);
  const int from = static_cast<int>(std::ceil(low));
  const int to = static_cast<int>(std::floor(high));
  if (from > to) return {to, to};
  return {from, to};
}

Pixels boxPixels(double x1, double y1, double x2, double y2) {
  const auto [left, right] = boxSpan(x1, x2);
  const auto [top, bottom] = boxSpan(y1, y2);
  Pixels out;
  for (int y = std::max(top, 0); y <= std::min(bottom, H - 1); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, W - 1); ++x) out.insert({x, y});
  return out;
}

TEST(RasterEdges, PointsOnTheLastPixelsAndJustBeyond) {
  const std::vector<std::pair<float, float>> inside = {
      {0.5f, 0.5f}, {W - 0.5f, 0.5f}, {0.5f, H - 0.5f}, {W - 0.5f, H - 0.5f},
      {0.5f, 9.5f}, {W - 0.5f, 9.5f}, {9.5f, 0.5f},     {9.5f, H - 0.5f},
  };
  const std::vector<std::pair<float, float>> outside = {
      {-0.5f, 9.5f},  {W + 0.5f, 9.5f},     {9.5f, -0.5f},    {9.5f, H + 0.5f},
      {-0.5f, -0.5f}, {W + 0.5f, H + 0.5f}, {W + 0.5f, 0.5f}, {0.5f, H + 0.5f},
  };
  Pixels expected;
  for (const auto& [x, y] : inside) expected.insert({static_cast<int>(x), static_cast<int>(y)});

  RasterCanvas single(W, H);
  for (const auto& list : {inside, outside})
    for (const auto& [x, y] : list) single.PSet(x, y, kRed);
  EXPECT_EQ(drawn(single), expected) << listed(drawn(single));

  // The same points as runs, in pairs and one left over, in every order of inside and outside.
  std::vector<ui::Point> run;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    run.push_back({inside[i].first, inside[i].second});
    run.push_back({outside[i].first, outside[i].second});
  }
  run.push_back({outside[0].first, outside[0].second});
  run.push_back({inside[3].first, inside[3].second});
  run.push_back({inside[4].first, inside[4].second});
  RasterCanvas runs(W, H);
  runs.PSetPoints(run, kRed);
  EXPECT_EQ(drawn(runs), expected) << listed(drawn(runs));
}

// A point on the far edge itself lies beyond the last pixel or, at most, on it: it never spills
// into the next row.
TEST(RasterEdges, PointsOnTheFarEdgesStayOffTheNextRow) {
  for (bool run : {false, true}) {
    RasterCanvas canvas(W, H);
    const std::vector<ui::Point> points = {
        {float(W), 9.5f}, {float(W), 12.5f}, {9.5f, float(H)}, {float(W), float(H)}};
    if (run) {
      canvas.PSetPoints(points, kRed);
    } else {
      for (const auto& p : points) canvas.PSet(p.x, p.y, kRed);
    }
    const Pixels allowed = {{W - 1, 9}, {W - 1, 12}, {9, H - 1}, {W - 1, H - 1}};
    for (const auto& p : drawn(canvas))
      EXPECT_TRUE(allowed.count(p))
          << (run ? "run" : "single") << ": " << p.first << "," << p.second;
  }
}

TEST(RasterEdges, BoxesTouchingAndCrossingEachEdge) {
  struct Row {
    const char* name;
    double x1, y1, x2, y2;
  };
  const Row rows[] = {
      {"across the left edge", -3.5, 10.5, 0.5, 12.5},
      {"across the right edge", W - 0.5, 10.5, W + 5.0, 12.5},
      {"across the top edge", 10.5, -5.0, 12.5, 0.5},
      {"across the bottom edge", 10.5, H - 0.5, 12.5, H + 7.0},
      {"the last column alone", W - 0.5, 0.5, W - 0.5, H - 0.5},
      {"the last row alone", 0.5, H - 0.5, W - 0.5, H - 0.5},
      {"over every edge", -100, -100, 100, 100},
      {"whole rows at the foot", -2, H - 2.5, W + 2, H + 2},
      {"whole rows at the head", -2, -2, W + 2, 1.5},
      {"left of the canvas", -5.5, 10.5, -1.5, 12.5},
      {"right of the canvas", W + 1.5, 10.5, W + 5.5, 12.5},
      {"above the canvas", 10.5, -5.5, 12.5, -1.5},
      {"below the canvas", 10.5, H + 1.5, 12.5, H + 5.5},
  };
  for (const Row& row : rows) {
    RasterCanvas canvas(W, H);
    canvas.FilledBox(static_cast<float>(row.x1), static_cast<float>(row.y1),
                     static_cast<float>(row.x2), static_cast<float>(row.y2), kRed);
    const Pixels expected = boxPixels(row.x1, row.y1, row.x2, row.y2);
    EXPECT_EQ(drawn(canvas), expected) << row.name << ": " << listed(drawn(canvas));
  }
}

// Lines whose pixels are plain: along a row, along a column, or at 45 degrees.
TEST(RasterEdges, StraightLinesRunToTheLastPixelOfEachEdge) {
  struct Row {
    const char* name;
    float x1, y1, x2, y2;
    Pixels expected;
  };
  auto run = [](int x, int y, int dx, int dy, int n) {
    Pixels p;
    for (int i = 0; i < n; ++i) p.insert({x + i * dx, y + i * dy});
    return p;
  };
  const Row rows[] = {
      {"along the top row", -10, 0.5f, W + 10, 0.5f, run(0, 0, 1, 0, W)},
      {"along the bottom row", W + 10, H - 0.5f, -10, H - 0.5f, run(0, H - 1, 1, 0, W)},
      {"down the first column", 0.5f, -10, 0.5f, H + 10, run(0, 0, 0, 1, H)},
      {"up the last column", W - 0.5f, H + 10, W - 0.5f, -10, run(W - 1, 0, 0, 1, H)},
      {"into the top-left corner", -4.5f, -4.5f, 20.5f, 20.5f, run(0, 0, 1, 1, 21)},
      {"out of the bottom-right corner", W - 10.5f, H - 10.5f, W + 5.5f, H + 5.5f,
       run(W - 11, H - 11, 1, 1, 11)},
      {"into the top-right corner", W + 3.5f, -3.5f, W - 12.5f, 12.5f, run(W - 1, 0, -1, 1, 13)},
      {"ending on the last column", 30.5f, 5.5f, W - 0.5f, 5.5f, run(30, 5, 1, 0, 10)},
      {"ending on the last row", 7.5f, 20.5f, 7.5f, H - 0.5f, run(7, 20, 0, 1, 10)},
      {"beyond the right edge", W + 0.5f, 3.5f, W + 0.5f, 20.5f, {}},
      {"beyond the bottom edge", 3.5f, H + 0.5f, 20.5f, H + 0.5f, {}},
      {"beyond the left edge", -0.5f, 3.5f, -0.5f, 20.5f, {}},
      {"beyond the top edge", 3.5f, -0.5f, 20.5f, -0.5f, {}},
  };
  for (const Row& row : rows) {
    RasterCanvas canvas(W, H);
    canvas.Line(row.x1, row.y1, row.x2, row.y2, kRed);
    EXPECT_EQ(drawn(canvas), row.expected) << row.name << ": " << listed(drawn(canvas));
  }
}

// A steep line inside the canvas between pixel centres takes one pixel a row, the one nearest to
// the line at the row's centre, both ends included; the slopes are chosen so that no row ties.
TEST(RasterEdges, SteepLinesKeepBothEndPixels) {
  struct Row {
    const char* name;
    int x1, y1, x2, y2;
  };
  const Row rows[] = {
      {"down and right", 3, 2, 8, 27},     {"up and left", 8, 27, 3, 2},
      {"down and left", 30, 1, 27, 28},    {"up and right", 27, 28, 30, 1},
      {"two rows", 10, 10, 10, 11},        {"four rows leaning", 10, 10, 11, 13},
      {"the full height", 0, 0, 3, H - 1}, {"the full height back", W - 1, H - 1, W - 4, 0},
  };
  for (const Row& row : rows) {
    Pixels expected;
    const int step = row.y2 > row.y1 ? 1 : -1;
    for (int y = row.y1;; y += step) {
      const double x =
          row.x1 + static_cast<double>(y - row.y1) * (row.x2 - row.x1) / (row.y2 - row.y1);
      expected.insert({static_cast<int>(std::lround(x)), y});
      if (y == row.y2) break;
    }
    RasterCanvas canvas(W, H);
    canvas.Line(static_cast<float>(row.x1 + 0.5), static_cast<float>(row.y1 + 0.5),
                static_cast<float>(row.x2 + 0.5), static_cast<float>(row.y2 + 0.5), kRed);
    EXPECT_EQ(drawn(canvas), expected) << row.name << ": " << listed(drawn(canvas));
  }
}

// Clipped at an edge, a steep line still takes one pixel in every row it crosses, each next to
// the line, up to the edge row.
TEST(RasterEdges, SteepLinesCrossingAnEdgeFillEveryRowUpToIt) {
  struct Row {
    const char* name;
    double x1, y1, x2, y2;
  };
  const Row rows[] = {
      {"out through the top", 12.5, 20.5, 16.7, -9.3},
      {"out through the bottom", 12.5, 5.5, 9.1, H + 11.2},
      {"across both", 5.2, -12.0, 14.9, H + 13.0},
      {"out through the left", 2.5, 3.5, -1.7, 27.5},
      {"out through the right", W - 2.5, 3.5, W + 1.7, 27.5},
  };
  for (const Row& row : rows) {
    RasterCanvas canvas(W, H);
    canvas.Line(static_cast<float>(row.x1), static_cast<float>(row.y1), static_cast<float>(row.x2),
                static_cast<float>(row.y2), kRed);
    const Pixels pixels = drawn(canvas);
    // The rows that the visible part of the line crosses, worked out from the geometry.
    std::set<int> rowsCrossed;
    for (int y = 0; y < H; ++y) {
      const double t = (y + 0.5 - row.y1) / (row.y2 - row.y1);
      if (t < 0.0 || t > 1.0) continue;
      const double x = row.x1 + t * (row.x2 - row.x1);
      if (x >= 0.0 && x < W) rowsCrossed.insert(y);
    }
    std::set<int> rowsDrawn;
    for (const auto& [x, y] : pixels) {
      EXPECT_TRUE(rowsDrawn.insert(y).second) << row.name << ": two pixels in row " << y;
      const double t = (y + 0.5 - row.y1) / (row.y2 - row.y1);
      const double lineX = row.x1 + t * (row.x2 - row.x1);
      EXPECT_LE(std::fabs(x + 0.5 - lineX), 1.0) << row.name << ": row " << y << " at " << x;
    }
    EXPECT_EQ(rowsDrawn, rowsCrossed) << row.name << ": " << listed(pixels);
  }
}

// A circle cut off by an edge leaves exactly the part of it that lies on the canvas: the same
// circle drawn on a larger canvas, with the mapping moved by the margin, cut to size.
TEST(RasterEdges, CirclesCutByAnEdgeKeepTheirVisiblePart) {
  constexpr int M = 16;
  struct Size {
    const char* name;
    float radius;
    bool filled;
  };
  const Size sizes[] = {
      {"dot", 0.4f, false},
      {"small hollow", 2.3f, false},
      {"small filled", 3.6f, true},
      {"largest small hollow", 5.95f, false},
      {"largest small filled", 5.9f, true},
      {"large hollow", 9.2f, false},
      {"large filled", 11.5f, true},
  };
  std::vector<std::pair<float, float>> centres;
  for (int i = -13; i <= 13; ++i) {
    const float d = static_cast<float>(i);
    centres.push_back({0.37f + d, 14.61f});      // about the left edge
    centres.push_back({W - 0.28f + d, 13.28f});  // about the right edge
    centres.push_back({19.44f, 0.37f + d});      // about the top edge
    centres.push_back({20.71f, H - 0.25f + d});  // about the bottom edge
  }
  centres.push_back({0.2f, 0.3f});
  centres.push_back({W - 0.1f, H - 0.2f});
  for (const Size& size : sizes) {
    for (const auto& [cx, cy] : centres) {
      RasterCanvas small(W, H);
      RasterCanvas large(W + 2 * M, H + 2 * M);
      large.Scale(-M, -M, W + M, H + M);
      for (RasterCanvas* c : {&small, &large}) {
        if (size.filled) {
          c->SetFillStyle(ui::FillStyle::Solid);
          c->SetFillColor(Rgb{5, 5, 5});
        }
        c->Circle(cx, cy, size.radius, kRed);
      }
      const QImage expected = large.image().copy(M, M, W, H);
      ASSERT_EQ(small.image(), expected) << size.name << " at " << cx << ", " << cy;
    }
  }
}

// The same for runs of small circles, which take their own path.
TEST(RasterEdges, CircleRunsCutByAnEdgeKeepTheirVisiblePart) {
  constexpr int M = 16;
  std::vector<ui::Point> centres;
  for (float d = -9.0f; d <= 9.0f; d += 0.43f) {
    centres.push_back({d, 7.3f});
    centres.push_back({W + d, 21.9f});
    centres.push_back({11.2f, d});
    centres.push_back({28.6f, H + d});
  }
  for (bool filled : {false, true}) {
    RasterCanvas small(W, H);
    RasterCanvas large(W + 2 * M, H + 2 * M);
    large.Scale(-M, -M, W + M, H + M);
    for (RasterCanvas* c : {&small, &large}) {
      if (filled) {
        c->SetFillStyle(ui::FillStyle::Solid);
        c->SetFillColor(Rgb{5, 5, 5});
      }
      c->Circles(centres, 1.7f, kRed);
    }
    EXPECT_EQ(small.image(), large.image().copy(M, M, W, H)) << (filled ? "filled" : "hollow");
    EXPECT_FALSE(drawn(small).empty());
  }
}

}  // namespace
