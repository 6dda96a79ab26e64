// The double-slit picture on the real raster canvas at the laboratory canvas's size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/CanvasSizes.h"
#include "tests/young/SceneSections.h"
#include "ui/qt/RasterCanvas.h"
#include "young/DoubleSlit.h"

namespace {

using namespace youngtest;

constexpr int kWidth = support::LaboratoryCanvasWidth;
constexpr int kHeight = support::LaboratoryCanvasHeight;

// The view spans x from -133 to 135 and y from 100 down to -100.
int column(double x) { return static_cast<int>(std::floor((x + 133) * kWidth / 268.0)); }
int row(double y) { return static_cast<int>(std::floor((100 - y) * kHeight / 200.0)); }
double userX(int column) { return (column + 0.5) * 268.0 / kWidth - 133; }

ui::Rgb asRgb(QRgb p) { return {qRed(p), qGreen(p), qBlue(p)}; }

struct Picture {
  ui::RasterCanvas canvas{kWidth, kHeight};
  young::SpectrumColors colors{};
  explicit Picture(int lightIndex) { young::DoubleSlitScene(canvas, lightIndex, colors); }
  ui::Rgb at(double x, double y) const { return asRgb(canvas.image().pixel(column(x), row(y))); }
  // On the viewing screen, where the stroke through (127, j) crosses the screen's middle.
  ui::Rgb onScreen(double j) const { return at(127, j); }
};

constexpr int kBandColor[14] = {7, 6, 5, 4, 3, 2, 1, 7, 6, 5, 4, 3, 2, 1};
// Band m's middle, halfway between where its lines start and where the next band's start.
double middle(int m) { return 2.3 * (m + 1); }

TEST(DoubleSlitPicture, WhiteLightShowsTheSpectrumTwiceOnEachSideOfAWhiteCentre) {
  const Picture p(0);
  EXPECT_EQ(p.onScreen(0), kLights[0]);
  EXPECT_EQ(p.onScreen(0.9), kLights[0]);
  EXPECT_EQ(p.onScreen(-0.9), kLights[0]);
  for (int m = 0; m < 14; ++m) {
    EXPECT_EQ(p.onScreen(middle(m)), kLights[kBandColor[m]]) << "band " << m << " above";
    EXPECT_EQ(p.onScreen(-middle(m)), kLights[kBandColor[m]]) << "band " << m << " below";
  }
  // Beyond the last red band the screen is bare.
  EXPECT_EQ(p.onScreen(36), kScreen);
  EXPECT_EQ(p.onScreen(-36), kScreen);
}

TEST(DoubleSlitPicture, VioletShowsOneWideStripeAroundTheCentre) {
  const Picture p(7);
  // From j = -3.35 to 3.35, less a pixel at either edge where the next band's strokes may reach.
  for (int r = row(2.6); r <= row(-2.6); ++r) {
    EXPECT_EQ(asRgb(p.canvas.image().pixel(column(127), r)), kLights[7]) << "row " << r;
  }
  EXPECT_EQ(p.onScreen(4.0), kBlack);
  EXPECT_EQ(p.onScreen(-4.0), kBlack);
  EXPECT_EQ(p.onScreen(18.4), kLights[7]);
  EXPECT_EQ(p.onScreen(-18.4), kLights[7]);
}

TEST(DoubleSlitPicture, RedLightsTheBandsFarthestOut) {
  const Picture p(1);
  for (double j : {16.1, 32.2, -16.1, -32.2}) EXPECT_EQ(p.onScreen(j), kLights[1]) << "j " << j;
  for (int m : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}) {
    EXPECT_EQ(p.onScreen(middle(m)), kBlack) << "band " << m << " above";
    EXPECT_EQ(p.onScreen(-middle(m)), kBlack) << "band " << m << " below";
  }
  EXPECT_EQ(p.onScreen(0), kLights[1]);
}

class PictureForLight : public ::testing::TestWithParam<int> {};

TEST_P(PictureForLight, OnlyTheBandsOfTheLightAreLit) {
  const int light = GetParam();
  const Picture p(light);
  for (int m = 0; m < 14; ++m) {
    const bool lit = m == 7 - light || m == 14 - light;
    const ui::Rgb expected = lit ? kLights[light] : kBlack;
    EXPECT_EQ(p.onScreen(middle(m)), expected) << "band " << m << " above";
    EXPECT_EQ(p.onScreen(-middle(m)), expected) << "band " << m << " below";
  }
  EXPECT_EQ(p.onScreen(0), kLights[light]);
}

TEST_P(PictureForLight, LampSlitsAndBackgroundSitWhereTheyBelong) {
  const int light = GetParam();
  const Picture p(light);
  EXPECT_EQ(p.at(-128, 50), kLights[light]) << "lamp";
  EXPECT_EQ(p.at(-128, -99), kLights[light]) << "lamp";
  EXPECT_EQ(p.at(-120, 50), kScreen) << "single-slit screen";
  EXPECT_EQ(p.at(-120, -50), kScreen) << "single-slit screen";
  EXPECT_EQ(p.at(-120, 0), kBackground) << "single slit";
  EXPECT_EQ(p.at(0, 50), kScreen) << "double-slit screen";
  EXPECT_EQ(p.at(0, 0), kScreen) << "double-slit screen";
  EXPECT_EQ(p.at(0, 18), kBackground) << "upper slit";
  EXPECT_EQ(p.at(0, -18), kBackground) << "lower slit";
  EXPECT_EQ(p.at(130, -97), kBackground) << "below the viewing screen";
  EXPECT_EQ(p.at(127, 60), kScreen) << "viewing screen";
}

TEST_P(PictureForLight, NearWhiteLineShowsOnlyAtItsRightHandEnd) {
  const Picture p(GetParam());
  int shown = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (asRgb(p.canvas.image().pixel(x, y)) != kNearWhite) continue;
      ++shown;
      EXPECT_GT(userX(x), 131.0) << "pixel " << x << ", " << y;
    }
  }
  EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(OneColour, PictureForLight, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& row) {
                           return "light" + std::to_string(row.param);
                         });

TEST(DoubleSlitPicture, WavefrontsShowInTheLightColourBetweenTheScreens) {
  const Picture p(4);
  // Count the lit pixels between the slit screens and between the double slit and the viewing
  // screen; the fans draw far more of them than the single slit.
  int singleSlit = 0, fans = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (asRgb(p.canvas.image().pixel(x, y)) != kLights[4]) continue;
      const double ux = userX(x);
      if (ux > -118 && ux < -2) ++singleSlit;
      if (ux > 2 && ux < 119) ++fans;
    }
  }
  EXPECT_GT(singleSlit, 1000);
  EXPECT_GT(fans, singleSlit);
}

}  // namespace
