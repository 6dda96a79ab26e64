#include "young/DoubleSlit.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

namespace young {
namespace {

constexpr int WhiteLight = 0;
constexpr int LastLight = 7;  // violet

// The view: a half-width and half-height at a magnification, about a horizontal centre.
constexpr double ViewHalfWidth = 134;
constexpr double ViewHalfHeight = 100;
constexpr double Magnification = 1;
constexpr double ViewCentreX = 1;

constexpr ui::Rgb BackgroundColor{3, 3, 253};
constexpr ui::Rgb ScreenColor{3, 3, 3};
constexpr ui::Rgb NearWhite{250, 250, 253};
constexpr ui::Rgb White{255, 255, 255};

// white, red, orange, yellow, green, light blue, blue, violet
constexpr std::int16_t TableRed[8] = {255, 255, 255, 255, 0, 0, 0, 138};
constexpr std::int16_t TableGreen[8] = {255, 0, 126, 246, 255, 255, 0, 0};
constexpr std::int16_t TableBlue[8] = {255, 0, 0, 0, 0, 246, 255, 255};

// The lamp's lines and the strokes across the viewing screen lie 0.2 apart.
constexpr double LineSpacing = 0.2;

constexpr double LampLeft = -134;
constexpr double LampRight = -121;
constexpr double LampBottom = -100;
constexpr double LampTop = 100;

constexpr double LastArc = 60;
constexpr double ArcRadiusStep = 2;
constexpr double FirstAngleStep = 0.05;
constexpr double AngleStepFactor = 0.95;
constexpr double ArcHalfSpan = 0.6;  // radians either side of the horizontal
constexpr double ArcRise = 0.04;     // the centre of each arc lies this much above the one before
constexpr double SingleSlitArcShift = -120;

// The single-slit screen, open for -2 < y < 2, and the double-slit screen, open for 16 < |y| < 20.
constexpr double SingleSlitLeft = -121;
constexpr double SingleSlitRight = -119;
constexpr double SingleSlitHalfOpening = 2;
constexpr double DoubleSlitLeft = -1;  // the single slit's wavefronts end here
constexpr double DoubleSlitRight = 1;
constexpr double SlitInner = 16;
constexpr double SlitOuter = 20;
constexpr double SlitCentre = 18;

constexpr double ScreenLeft = 120;
constexpr double ScreenRight = 134;
constexpr double ScreenSlope = -0.5;
constexpr double ScreenPivot = 127;  // the screen's middle: its strokes pass through (127, j)
constexpr double ScreenBottom = -90;
constexpr double ScreenTop = 90;

constexpr double CentralBandWidth = 2.3;
constexpr double FirstBandFrom = CentralBandWidth / 2;
constexpr double FirstBandTo = 6.9 / 2;
constexpr double BandWidth = 4.6 / 2;
constexpr int BandsPerOrder = 7;
constexpr int Orders = 2;

ui::Rgb entry(const SpectrumColors& colors, int index) {
  const auto i = static_cast<std::size_t>(index);
  return {colors.red[i], colors.green[i], colors.blue[i]};
}

void fillTable(SpectrumColors& colors) {
  for (std::size_t i = 0; i < 8; ++i) {
    colors.red[i] = TableRed[i];
    colors.green[i] = TableGreen[i];
    colors.blue[i] = TableBlue[i];
  }
}

void blacken(SpectrumColors& colors, int index) {
  const auto i = static_cast<std::size_t>(index);
  colors.red[i] = 0;
  colors.green[i] = 0;
  colors.blue[i] = 0;
}

void box(ui::Canvas& canvas, double x1, double y1, double x2, double y2, ui::Rgb color) {
  canvas.FilledBox(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                   static_cast<float>(y2), color);
}

// A dot of a wavefront, as handed to the canvas.
using Dot = ui::Point;

// The three families of wavefronts. Their arcs share radii and angle steps and differ only in
// where they are centred and which screen stops them, so each sine is worked out once for all
// three; and since the dots are the same in every drawing, they are worked out once for the
// process.
struct Wavefronts {
  std::vector<Dot> singleSlit;
  std::vector<Dot> upperFan;
  std::vector<Dot> lowerFan;
};

Wavefronts buildWavefronts() {
  // r cos a and r sin a for every angle step of every arc.
  std::vector<double> dx;
  std::vector<double> dy;
  std::vector<std::size_t> arcEnd;  // one past the last step of each arc
  double r = 0;
  double da = FirstAngleStep;
  for (double i = 0; i <= LastArc; i = i + 1) {
    r = r + ArcRadiusStep;
    da = da * AngleStepFactor;
    for (double a = -ArcHalfSpan; a <= ArcHalfSpan; a = a + da) {
      dx.push_back(r * std::cos(a));
      dy.push_back(r * std::sin(a));
    }
    arcEnd.push_back(dx.size());
  }

  // Arc i centred at (i + shiftX, 0.04 i + shiftY); a dot beyond limitX is stopped by a screen.
  const auto family = [&](double shiftX, double shiftY, double limitX) {
    std::vector<Dot> dots;
    std::size_t step = 0;
    std::size_t arc = 0;
    for (double i = 0; i <= LastArc; i = i + 1) {
      const double rise = ArcRise * i;
      for (; step < arcEnd[arc]; ++step) {
        const double x = dx[step] + i + shiftX;
        if (x <= limitX) {
          const double y = dy[step] + rise + shiftY;
          dots.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
      }
      ++arc;
    }
    return dots;
  };
  return {family(SingleSlitArcShift, 0, DoubleSlitLeft), family(0, SlitCentre, ScreenLeft),
          family(0, -SlitCentre, ScreenLeft)};
}

const Wavefronts& wavefronts() {
  static const Wavefronts fronts = buildWavefronts();
  return fronts;
}

void dots(ui::Canvas& canvas, const std::vector<Dot>& family, ui::Rgb color) {
  canvas.PSetPoints(family, color);
}

// A stroke across the slanted viewing screen through (127, j).
void screenStroke(ui::Canvas& canvas, double j, ui::Rgb color) {
  const double base = j - ScreenPivot * ScreenSlope;
  canvas.Line(static_cast<float>(ScreenLeft), static_cast<float>(base + ScreenLeft * ScreenSlope),
              static_cast<float>(ScreenRight), static_cast<float>(base + ScreenRight * ScreenSlope),
              color);
}

// The coloured bands on one side of the centre, from `lo` to `hi` outwards in steps of `spacing`.
// Only the upper side blackens the entries of the other colours; the lower side finds them black.
void bands(ui::Canvas& canvas, int lightIndex, SpectrumColors& colors, double lo, double hi,
           double width, double spacing, bool blackenOthers) {
  for (int pass = 0; pass < Orders; ++pass) {
    int k = BandsPerOrder + 1;
    for (int n = 1; n <= BandsPerOrder; ++n) {
      k = k - 1;
      if (blackenOthers && lightIndex != WhiteLight && k != lightIndex) blacken(colors, k);
      const ui::Rgb color = entry(colors, k);
      if (spacing > 0) {
        for (double j = lo; j <= hi; j = j + spacing) screenStroke(canvas, j, color);
      } else {
        for (double j = lo; j >= hi; j = j + spacing) screenStroke(canvas, j, color);
      }
      lo = lo + width;
      hi = hi + width;
    }
  }
}

}  // namespace

void DoubleSlitScene(ui::Canvas& canvas, int lightIndex, SpectrumColors& colors) {
  assert(lightIndex >= WhiteLight && lightIndex <= LastLight);
  const Wavefronts& fronts = wavefronts();

  const double left = ViewCentreX - ViewHalfWidth * Magnification;
  const double right = ViewCentreX + ViewHalfWidth * Magnification;
  const double top = ViewHalfHeight * Magnification;
  const double bottom = -ViewHalfHeight * Magnification;
  canvas.Scale(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
               static_cast<float>(bottom));
  box(canvas, left, bottom, right, top, BackgroundColor);

  fillTable(colors);
  const ui::Rgb light = entry(colors, lightIndex);

  box(canvas, SingleSlitLeft, -SingleSlitHalfOpening, SingleSlitRight, bottom, ScreenColor);
  box(canvas, SingleSlitLeft, SingleSlitHalfOpening, SingleSlitRight, top, ScreenColor);

  for (double y = LampBottom; y <= LampTop; y = y + LineSpacing) {
    canvas.Line(static_cast<float>(LampLeft), static_cast<float>(y), static_cast<float>(LampRight),
                static_cast<float>(y), light);
  }

  dots(canvas, fronts.singleSlit, light);

  box(canvas, DoubleSlitLeft, bottom, DoubleSlitRight, -SlitOuter, ScreenColor);
  box(canvas, DoubleSlitRight, -SlitInner, DoubleSlitLeft, SlitInner, ScreenColor);
  box(canvas, DoubleSlitRight, SlitOuter, DoubleSlitLeft, top, ScreenColor);

  dots(canvas, fronts.upperFan, light);
  dots(canvas, fronts.lowerFan, light);

  for (double j = ScreenBottom; j <= ScreenTop; j = j + LineSpacing) {
    screenStroke(canvas, j, ScreenColor);
  }

  canvas.Line(static_cast<float>(ScreenLeft), 35, static_cast<float>(ScreenRight), 30, NearWhite);

  bands(canvas, lightIndex, colors, FirstBandFrom, FirstBandTo, BandWidth, LineSpacing, true);
  bands(canvas, lightIndex, colors, -FirstBandFrom, -FirstBandTo, -BandWidth, -LineSpacing, false);

  const ui::Rgb central = lightIndex == WhiteLight ? White : entry(colors, lightIndex);
  for (double j = -FirstBandFrom; j <= FirstBandFrom; j = j + LineSpacing) {
    screenStroke(canvas, j, central);
  }
}

void nextLight(DoubleSlitState& state, ui::Canvas& canvas) {
  const double n = state.lightIndex.Read() + 1;
  if (n > LastLight) return;
  state.previousButton.SetVisible(true);
  state.lightIndex.Write(n);
  DoubleSlitScene(canvas, static_cast<int>(n), state.spectrumColors);
}

void previousLight(DoubleSlitState& state, ui::Canvas& canvas) {
  const double current = state.lightIndex.Read();
  if (current <= WhiteLight) return;
  const double n = current - 1;
  state.lightIndex.Write(n);
  DoubleSlitScene(canvas, static_cast<int>(n), state.spectrumColors);
}

}  // namespace young
