// The two-wave picture on the real raster canvas, at the laboratory canvas's size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/coherent/Lab.h"
#include "tests/support/CanvasSizes.h"
#include "ui/qt/RasterCanvas.h"

namespace coherent_test {
namespace {

constexpr int kWidth = support::LaboratoryCanvasWidth;
constexpr int kHeight = support::LaboratoryCanvasHeight;

QRgb at(const ui::RasterCanvas& canvas, int x, int y) {
  return canvas.image().pixel(x, y) | 0xff000000u;
}

// Pixel centres in user coordinates and back, for the scale (-13, 10)-(13, -10).
double userX(int column) { return (column + 0.5) * 26.0 / kWidth - 13.0; }
double pixelRow(double y) { return (10.0 - y) * kHeight / 20.0; }
int pixelColumn(double x) { return static_cast<int>(std::floor((x + 13.0) * kWidth / 26.0)); }

// Every pixel of `colour` in a column lies near one of the curves, and each curve has some.
void expectCurvesInColumn(const ui::RasterCanvas& canvas, int column, QRgb colour,
                          const std::vector<std::function<double(double)>>& curves) {
  const double x = userX(column);
  std::vector<int> hits(curves.size(), 0);
  for (int row = 0; row < kHeight; ++row) {
    if (at(canvas, column, row) != colour) continue;
    bool near = false;
    for (std::size_t i = 0; i < curves.size(); ++i) {
      if (std::fabs(row + 0.5 - pixelRow(curves[i](x))) <= 3.5) {
        near = true;
        ++hits[i];
      }
    }
    EXPECT_TRUE(near) << "column " << column << ", row " << row << " is off every curve";
  }
  for (std::size_t i = 0; i < curves.size(); ++i) {
    EXPECT_GT(hits[i], 0) << "curve " << i << " not found in column " << column;
  }
}

TEST(RasterPicture, FirstPictureShowsTwoGreenWavesOnGrey) {
  Lab lab;
  ui::RasterCanvas canvas(kWidth, kHeight);
  coherent::hoverRedraw(lab.state, canvas);

  const QRgb grey = qRgb(150, 150, 150);
  EXPECT_EQ(at(canvas, 0, 0), grey);
  EXPECT_EQ(at(canvas, kWidth - 1, kHeight - 1), grey);
  EXPECT_EQ(at(canvas, kWidth - 1, 0), grey);
  EXPECT_EQ(at(canvas, 360, 226), grey);  // between the waves, y = 0.5
  EXPECT_EQ(at(canvas, 100, 100), grey);  // above them

  const auto wave1 = [](double x) { return std::sin(x) + 2.0; };
  const auto wave2 = [](double x) { return std::sin(x) - 1.0; };
  for (int column = 10; column < kWidth - 10; column += 35) {
    expectCurvesInColumn(canvas, column, qRgb(0, 250, 0), {wave1, wave2});
  }
}

TEST(RasterPicture, MarkersAreNearBlackDotsOnTheCrests) {
  Lab lab;
  ui::RasterCanvas canvas(kWidth, kHeight);
  coherent::hoverRedraw(lab.state, canvas);

  const int column = pixelColumn(1.58);
  const int row1 = static_cast<int>(std::floor(pixelRow(2.99996)));
  const int row2 = static_cast<int>(std::floor(pixelRow(-0.0000424)));
  EXPECT_EQ(at(canvas, column, row1), qRgb(5, 5, 5));
  EXPECT_EQ(at(canvas, column, row2), qRgb(5, 5, 5));

  // Black is only the markers' outline.
  int nearMarker1 = 0;
  int nearMarker2 = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (at(canvas, x, y) != qRgb(0, 0, 0)) continue;
      const bool by1 = std::abs(x - column) <= 4 && std::abs(y - row1) <= 4;
      const bool by2 = std::abs(x - column) <= 4 && std::abs(y - row2) <= 4;
      EXPECT_TRUE(by1 || by2) << "black at " << x << ", " << y;
      nearMarker1 += by1;
      nearMarker2 += by2;
    }
  }
  EXPECT_GT(nearMarker1, 0);
  EXPECT_GT(nearMarker2, 0);
}

TEST(RasterPicture, UpTrianglesPaintBluishGreyAndRecolourTheWave) {
  Lab lab;
  ui::RasterCanvas canvas(kWidth, kHeight);
  coherent::stepWaveNumber(lab.state, canvas, Wave::One, -1);  // wave 1 to 0.92, (250, 215, 0)

  EXPECT_EQ(at(canvas, 0, 0), qRgb(150, 150, 160));
  EXPECT_EQ(at(canvas, kWidth - 1, kHeight - 1), qRgb(150, 150, 160));
  const auto wave1 = [](double x) { return std::sin(0.92 * x) + 2.0; };
  const auto wave2 = [](double x) { return std::sin(x) - 1.0; };
  for (int column = 10; column < kWidth - 10; column += 70) {
    expectCurvesInColumn(canvas, column, qRgb(250, 215, 0), {wave1});
    expectCurvesInColumn(canvas, column, qRgb(0, 250, 0), {wave2});
  }
}

TEST(RasterPicture, CancellationLineIsBlackAtTheCommonCentreLine) {
  Lab lab;
  ui::RasterCanvas canvas(kWidth, kHeight);
  runTimes(lab, canvas, offsetUp(), 3);
  runTimes(lab, canvas, phaseUp(Wave::One), 14);
  const int row = static_cast<int>(std::floor(pixelRow(2.0)));
  for (int column = 0; column < kWidth; column += 60) {
    bool black = false;
    for (int dy = -1; dy <= 1; ++dy) black = black || at(canvas, column, row + dy) == qRgb(0, 0, 0);
    EXPECT_TRUE(black) << "column " << column;
    EXPECT_EQ(at(canvas, column, row - 20), qRgb(150, 150, 150)) << "column " << column;
  }
}

}  // namespace
}  // namespace coherent_test
