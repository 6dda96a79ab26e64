// The two thin-film pictures on the real raster canvas, at the thin-film canvas's size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "films/CoatingModel.h"
#include "films/WedgeFilm.h"
#include "tests/support/Fakes.h"
#include "ui/qt/RasterCanvas.h"

namespace {

using ui::RasterCanvas;
using ui::Rgb;

constexpr int Width = 753;
constexpr int Height = 469;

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
  support::FakeVisibility t18, t19, t20;
  films::CoatingModel model{count, canvas, boxes, t18, t19, t20, {}};
  films::CoatingModelAnimation(model);
}

TEST(WedgeFilmPicture, FirstPictureShowsAirGlassFilmMarkerEyeAndBeam) {
  RasterCanvas canvas(Width, Height);
  ui::StateField markerX{"0"}, sourceX{"-120"}, bandStep{"0"}, count{"0"};
  films::WedgeFilmState state{markerX, sourceX, bandStep, count};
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

// Which pixels are the film's and which the glass's: the two boxes as the canvas paints them alone.
struct BoxPixels {
  std::vector<bool> film, glass;
  int filmColumns = 0, glassColumns = 0;
  bool isFilm(int x, int y) const { return film[std::size_t(y * Width + x)]; }
  bool isGlass(int x, int y) const { return glass[std::size_t(y * Width + x)]; }
};

BoxPixels boxPixels() {
  RasterCanvas canvas(Width, Height);
  canvas.Scale(-134, 100, 134, -100);
  canvas.FilledBox(106, -50, 134, 50, Rgb{2, 203, 250});
  canvas.FilledBox(98, -50, 106, 50, Rgb{138, 0, 253});
  BoxPixels boxes;
  boxes.film.resize(std::size_t(Width * Height));
  boxes.glass.resize(std::size_t(Width * Height));
  for (int x = 0; x < Width; ++x) {
    bool filmColumn = false, glassColumn = false;
    for (int y = 0; y < Height; ++y) {
      const QRgb c = at(canvas, x, y);
      boxes.film[std::size_t(y * Width + x)] = c == qRgb(138, 0, 253);
      boxes.glass[std::size_t(y * Width + x)] = c == qRgb(2, 203, 250);
      filmColumn = filmColumn || c == qRgb(138, 0, 253);
      glassColumn = glassColumn || c == qRgb(2, 203, 250);
    }
    boxes.filmColumns += filmColumn ? 1 : 0;
    boxes.glassColumns += glassColumn ? 1 : 0;
  }
  return boxes;
}

// Every pixel of the film box and of the glass box, column by column, is still its box's colour
// or the red wave's; returns what is wrong, column by column.
std::string brokenBoxColumns(const QImage& picture, const BoxPixels& boxes) {
  const QRgb red = qRgb(250, 0, 0);
  std::string broken;
  for (int x = 0; x < Width; ++x) {
    int foreign = 0;
    for (int y = 0; y < Height; ++y) {
      const QRgb c = picture.pixel(x, y) | 0xff000000u;
      if (boxes.isFilm(x, y)) foreign += (c == qRgb(138, 0, 253) || c == red) ? 0 : 1;
      if (boxes.isGlass(x, y)) foreign += (c == qRgb(2, 203, 250) || c == red) ? 0 : 1;
    }
    if (foreign > 0)
      broken += "column " + std::to_string(x) + ": " + std::to_string(foreign) + " pixels; ";
  }
  return broken;
}

TEST(CoatingModelPicture, FilmAndGlassAreWholeAtBoxesFourAndFiveAndAtTheEnd) {
  const BoxPixels boxes = boxPixels();
  // The column that holds x = 98 lies mostly left of the film and so is not the film's; the one
  // that holds x = 106 is the film's, and the glass runs from the next to the right edge.
  EXPECT_EQ(boxes.filmColumns, column(106) - column(98));
  EXPECT_EQ(boxes.glassColumns, Width - 1 - column(106));

  RasterCanvas canvas(Width, Height);
  ui::StateField count{"0"};
  support::RecordingMessageBox messageBoxes;
  std::vector<QImage> atBoxes;
  messageBoxes.onShow = [&](const support::RecordingMessageBox::Box&) {
    atBoxes.push_back(canvas.image().copy());
  };
  support::FakeVisibility t18, t19, t20;
  films::CoatingModel model{count, canvas, messageBoxes, t18, t19, t20, {}};
  films::CoatingModelAnimation(model);
  ASSERT_EQ(atBoxes.size(), 5u);

  EXPECT_EQ(brokenBoxColumns(atBoxes[3], boxes), "") << "at box 4";
  EXPECT_EQ(brokenBoxColumns(atBoxes[4], boxes), "") << "at box 5";
  EXPECT_EQ(brokenBoxColumns(canvas.image(), boxes), "") << "at the end";
}

TEST(CoatingModelPicture, EndPictureKeepsFilmGlassRedWaveAndTracesOnly) {
  RasterCanvas canvas(Width, Height);
  runCoatingModel(canvas);
  const BoxPixels boxes = boxPixels();
  const QRgb red = rgb({250, 0, 0});
  const QRgb trace = rgb({250, 250, 250});
  const QRgb background = rgb({255, 255, 253});

  EXPECT_EQ(countOf(canvas, rgb({0, 250, 0})), 0) << "a green point is left";

  // The film and the glass are whole in every column; only the red wave crosses them.
  EXPECT_EQ(brokenBoxColumns(canvas.image(), boxes), "");
  int redInFilm = 0, redInGlass = 0;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      redInFilm += boxes.isFilm(x, y) && at(canvas, x, y) == red ? 1 : 0;
      redInGlass += boxes.isGlass(x, y) && at(canvas, x, y) == red ? 1 : 0;
    }
  }
  EXPECT_GT(redInFilm, 0);
  EXPECT_GT(redInGlass, 0);

  // The film strokes start at x = 98, in the column that holds the front face; no film colour
  // lies anywhere else outside the box.
  const QRgb film = rgb({138, 0, 253});
  int filmOutside = 0, filmOutsideNearFace = 0;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const bool outside = at(canvas, x, y) == film && !boxes.isFilm(x, y);
      filmOutside += outside ? 1 : 0;
      filmOutsideNearFace += outside && x == column(98) ? 1 : 0;
    }
  }
  EXPECT_EQ(filmOutside, filmOutsideNearFace);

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
