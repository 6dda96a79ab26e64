// The two thin-film pictures on the real raster canvas, at the thin-film canvas's size.
#include <gtest/gtest.h>

#include <cmath>

#include "films/CoatingModel.h"
#include "films/WedgeFilm.h"
#include "tests/support/CanvasSizes.h"
#include "tests/support/Fakes.h"
#include "ui/qt/RasterCanvas.h"

namespace {

using ui::RasterCanvas;
using ui::Rgb;

constexpr int Width = support::ThinFilmCanvasWidth;
constexpr int Height = support::ThinFilmCanvasHeight;

QRgb rgb(Rgb c) { return qRgb(c.red, c.green, c.blue); }
QRgb at(const RasterCanvas& canvas, int x, int y) {
  return canvas.image().pixel(x, y) | 0xff000000u;
}
// The pixel that holds a point of the user coordinates (-134, 100)-(134, -100).
int column(double x) { return static_cast<int>(std::floor((x + 134.0) * Width / 268.0)); }
int row(double y) { return static_cast<int>(std::floor((100.0 - y) * Height / 200.0)); }
QRgb atUser(const RasterCanvas& canvas, double x, double y) {
  return at(canvas, column(x), row(y));
}

int countOf(const RasterCanvas& canvas, QRgb color, int fromColumn = 0, int toColumn = Width - 1) {
  int n = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = fromColumn; x <= toColumn; ++x) n += at(canvas, x, y) == color ? 1 : 0;
  return n;
}

void runCoatingModel(RasterCanvas& canvas) {
  ui::StateField count{"0"};
  support::RecordingMessageBox boxes;
  support::FakeVisibility reflection, cancellation, energy;
  films::CoatingModel model{count, canvas, boxes, reflection, cancellation, energy, {}};
  films::CoatingModelAnimation(model);
}

TEST(WedgeFilmPicture, FirstPictureShowsAirGlassFilmMarkerEyeAndBeam) {
  RasterCanvas canvas(Width, Height);
  films::WedgeFilmState state;
  films::hoverRedraw(state, canvas);

  struct Probe {
    const char* what;
    double x, y;
    Rgb color;
  };
  const Probe probes[] = {
      {"air, upper middle", -60, 80, {150, 150, 150}},
      {"air, right", 100, -20, {150, 150, 150}},
      {"air, middle", 60, 30, {150, 150, 150}},
      {"glass, left", -120, -95, {3, 3, 253}},
      {"glass, middle", 0, -85, {3, 3, 253}},
      {"glass, right", 120, -90, {3, 3, 253}},
      {"film, left", -100, -60, {220, 220, 220}},
      {"film, right", 50, -65, {220, 220, 220}},
      {"green marker, right of where the beam ends on it", 1, -55.5, {2, 255, 0}},
      {"eyeball", 110, 84, {250, 250, 200}},
      {"iris", 110, 82.2, {200, 100, 100}},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(atUser(canvas, p.x, p.y), rgb(p.color)) << p.what;
  }
  EXPECT_GT(countOf(canvas, rgb({250, 253, 253})), 5000) << "the white beam";
  EXPECT_GT(countOf(canvas, rgb({255, 255, 255})), 300) << "the white incident rays";
  EXPECT_EQ(countOf(canvas, rgb({255, 255, 253})), 0) << "the clearing colour shows nowhere";
  EXPECT_EQ(canvas.nonFiniteCalls(), 0u);
}

TEST(WedgeFilmPicture, LooksTheSameAfterTheCoatingModel) {
  RasterCanvas fresh(Width, Height);
  films::WedgeFilmScene(fresh, -3, -123, 3, films::ArrowBeamEndOffset);
  RasterCanvas used(Width, Height);
  runCoatingModel(used);
  films::WedgeFilmScene(used, -3, -123, 3, films::ArrowBeamEndOffset);
  EXPECT_TRUE(used.image() == fresh.image());
}

TEST(CoatingModelPicture, EndPictureKeepsFilmGlassRedWaveAndTracesOnly) {
  RasterCanvas canvas(Width, Height);
  runCoatingModel(canvas);
  const QRgb red = rgb({250, 0, 0});
  const QRgb film = rgb({138, 0, 253});
  const QRgb glass = rgb({2, 203, 250});
  const QRgb trace = rgb({250, 250, 250});
  const QRgb background = rgb({255, 255, 253});

  EXPECT_EQ(countOf(canvas, rgb({0, 250, 0})), 0) << "a green point is left";

  // The film and the glass are whole; only the red wave crosses them. Their first columns are
  // shared with what lies left of them, so the check starts one column in.
  const int filmFrom = column(98) + 1, filmTo = column(106) - 1;
  const int glassFrom = column(106) + 1, glassTo = Width - 1;
  const int boxTop = row(50) + 1, boxBottom = row(-50) - 1;
  int foreign = 0, redInFilm = 0, redInGlass = 0;
  for (int y = boxTop; y <= boxBottom; ++y) {
    for (int x = filmFrom; x <= filmTo; ++x) {
      const QRgb c = at(canvas, x, y);
      foreign += (c == film || c == red) ? 0 : 1;
      redInFilm += c == red ? 1 : 0;
    }
    for (int x = glassFrom; x <= glassTo; ++x) {
      const QRgb c = at(canvas, x, y);
      foreign += (c == glass || c == red) ? 0 : 1;
      redInGlass += c == red ? 1 : 0;
    }
  }
  EXPECT_EQ(foreign, 0) << "pixels in the film or the glass that are neither they nor red";
  EXPECT_GT(redInFilm, 0);
  EXPECT_GT(redInGlass, 0);

  // The red wave runs from the middle to the last column, just short of x = 134.
  const int middle = column(0);
  EXPECT_EQ(countOf(canvas, red, 0, middle - 1), 0);
  EXPECT_GT(countOf(canvas, red, middle, middle), 0);
  EXPECT_GT(countOf(canvas, red, Width - 1, Width - 1), 0);

  // Light-grey traces left of the film only, and the left half stays empty.
  EXPECT_GT(countOf(canvas, trace, middle, column(98) - 1), 5000);
  EXPECT_EQ(countOf(canvas, trace, column(98) + 1, Width - 1), 0);
  EXPECT_EQ(countOf(canvas, background, 0, middle - 1), middle * Height);
  EXPECT_EQ(canvas.nonFiniteCalls(), 0u);
}

}  // namespace
