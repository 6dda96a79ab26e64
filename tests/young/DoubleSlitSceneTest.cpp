#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/RecordingCanvas.h"
#include "tests/young/SceneSections.h"
#include "young/DoubleSlit.h"

namespace {

using namespace youngtest;
using support::RecordingCanvas;
using young::DoubleSlitScene;
using young::SpectrumColors;

struct Drawing {
  RecordingCanvas canvas;
  SpectrumColors colors{};
  std::vector<CanvasCall> calls;

  explicit Drawing(int lightIndex) { draw(lightIndex); }
  void draw(int lightIndex) {
    canvas.clear();
    DoubleSlitScene(canvas, lightIndex, colors);
    calls = canvas.calls();
  }
  // The sections point into `calls`, so a temporary drawing has none to give.
  SceneSections sections() const& { return SceneSections(calls); }
  SceneSections sections() && = delete;
};

std::string where(std::size_t index) { return "call " + std::to_string(index); }

// --- The whole drawing ------------------------------------------------------------------------

TEST(DoubleSlitScene, MakesThirteenThousandAndOneDrawingCallsOfFourKinds) {
  for (int light = 0; light <= 7; ++light) {
    Drawing d(light);
    SCOPED_TRACE("lightIndex " + std::to_string(light));
    EXPECT_EQ(d.canvas.drawingCalls(), 13001u);
    EXPECT_EQ(d.canvas.count(CallKind::Scale), 1u);
    EXPECT_EQ(d.canvas.count(CallKind::FilledBox), 6u);
    EXPECT_EQ(d.canvas.count(CallKind::Line), 2249u);
    EXPECT_EQ(d.canvas.count(CallKind::PSet), 10745u);
    EXPECT_EQ(d.canvas.count(CallKind::Circle), 0u);
    EXPECT_EQ(d.canvas.count(CallKind::FillStyle), 0u);
    EXPECT_EQ(d.canvas.count(CallKind::FillColor), 0u);
  }
}

TEST(DoubleSlitScene, DrawsItsStepsInOrderAndShowsThePictureWhenFinished) {
  Drawing d(0);
  // Runs of equal kinds: scale, three boxes, lamp, single-slit arcs, three boxes, both fans,
  // screen, near-white line, bands, central band, then the picture goes to the screen.
  std::vector<std::pair<CallKind, std::size_t>> runs;
  for (const auto& c : d.calls) {
    if (runs.empty() || runs.back().first != c.kind) runs.push_back({c.kind, 0});
    ++runs.back().second;
  }
  const std::vector<std::pair<CallKind, std::size_t>> expected = {
      {CallKind::Scale, 1},   {CallKind::FilledBox, 3}, {CallKind::Line, 1000},
      {CallKind::PSet, 3545}, {CallKind::FilledBox, 3}, {CallKind::PSet, 7200},
      {CallKind::Line, 1249}};
  EXPECT_EQ(runs, expected);
}

TEST(DoubleSlitScene, ScalesTheViewAndPaintsTheBackgroundOverIt) {
  const Drawing d(3);
  const auto s = d.sections();
  ASSERT_EQ(s.scale.size(), 1u);
  EXPECT_EQ(s.scale[0].kind, CallKind::Scale);
  EXPECT_EQ(s.scale[0].x1, -133.0f);
  EXPECT_EQ(s.scale[0].y1, 100.0f);
  EXPECT_EQ(s.scale[0].x2, 135.0f);
  EXPECT_EQ(s.scale[0].y2, -100.0f);

  ASSERT_EQ(s.background.size(), 1u);
  const auto& b = s.background[0];
  EXPECT_EQ(b.kind, CallKind::FilledBox);
  EXPECT_EQ((std::vector<float>{b.x1, b.y1, b.x2, b.y2}),
            (std::vector<float>{-133, -100, 135, 100}));
  EXPECT_EQ(b.color, kBackground);
}

TEST(DoubleSlitScene, SlitScreensAreNearBlackBoxes) {
  const Drawing d(5);
  const auto s = d.sections();
  struct Box {
    const char* name;
    const CanvasCall& call;
    std::vector<float> corners;
  };
  const Box boxes[] = {
      {"single slit, lower half", s.singleSlit[0], {-121, -2, -119, -100}},
      {"single slit, upper half", s.singleSlit[1], {-121, 2, -119, 100}},
      {"double slit, bottom", s.doubleSlit[0], {-1, -100, 1, -20}},
      {"double slit, middle", s.doubleSlit[1], {1, -16, -1, 16}},
      {"double slit, top", s.doubleSlit[2], {1, 20, -1, 100}},
  };
  for (const auto& box : boxes) {
    const auto& c = box.call;
    EXPECT_EQ(c.kind, CallKind::FilledBox) << box.name;
    EXPECT_EQ((std::vector<float>{c.x1, c.y1, c.x2, c.y2}), box.corners) << box.name;
    EXPECT_EQ(c.color, kScreen) << box.name;
  }
}

// --- The lamp and the viewing screen -----------------------------------------------------------

TEST(DoubleSlitScene, LampIsAThousandLinesEndingJustBelowTheTop) {
  const Drawing d(2);
  const auto s = d.sections();
  ASSERT_EQ(s.lamp.size(), kLampLines);
  for (std::size_t i = 0; i < s.lamp.size(); ++i) {
    const auto& c = s.lamp[i];
    ASSERT_EQ(c.kind, CallKind::Line) << where(i);
    EXPECT_EQ(c.x1, -134.0f) << where(i);
    EXPECT_EQ(c.x2, -121.0f) << where(i);
    EXPECT_EQ(c.y1, c.y2) << where(i);
    EXPECT_EQ(c.color, kLights[2]) << where(i);
    if (i > 0) {
      EXPECT_NEAR(c.y1 - s.lamp[i - 1].y1, 0.2, 1e-4) << where(i);
    }
  }
  EXPECT_EQ(s.lamp.front().y1, -100.0f);
  EXPECT_NEAR(s.lamp.back().y1, 99.8, 1e-4);
  EXPECT_LT(s.lamp.back().y1, 100.0f);
}

TEST(DoubleSlitScene, ViewingScreenIsNineHundredSlantedLinesEndingJustBelowNinety) {
  const Drawing d(0);
  const auto s = d.sections();
  ASSERT_EQ(s.screen.size(), kScreenLines);
  for (std::size_t i = 0; i < s.screen.size(); ++i) {
    const auto& c = s.screen[i];
    ASSERT_EQ(c.kind, CallKind::Line) << where(i);
    EXPECT_EQ(c.x1, 120.0f) << where(i);
    EXPECT_EQ(c.x2, 134.0f) << where(i);
    EXPECT_NEAR(c.y1 - c.y2, 7.0, 1e-4) << where(i);
    EXPECT_EQ(c.color, kScreen) << where(i);
    if (i > 0) {
      EXPECT_NEAR(strokeJ(c) - strokeJ(s.screen[i - 1]), 0.2, 1e-4) << where(i);
    }
  }
  EXPECT_EQ(s.screen.front().y1, -86.5f);
  EXPECT_EQ(s.screen.front().y2, -93.5f);
  EXPECT_NEAR(strokeJ(s.screen.back()), 89.8, 1e-4);
  EXPECT_LT(strokeJ(s.screen.back()), 90.0);
}

TEST(DoubleSlitScene, NearWhiteLineComesBetweenTheScreenAndTheBands) {
  for (int light : {0, 1, 6}) {
    const Drawing d(light);
    const auto s = d.sections();
    ASSERT_EQ(s.nearWhite.size(), 1u);
    const auto& c = s.nearWhite[0];
    EXPECT_EQ(c.kind, CallKind::Line);
    EXPECT_EQ((std::vector<float>{c.x1, c.y1, c.x2, c.y2}), (std::vector<float>{120, 35, 134, 30}))
        << "lightIndex " << light;
    EXPECT_EQ(c.color, kNearWhite) << "lightIndex " << light;
  }
}

// --- The wavefronts ----------------------------------------------------------------------------

struct Family {
  const char* name;
  double shiftX;
  double shiftY;
  double limitX;
  std::size_t points;
};
const Family kSingleSlit{"single slit", -120, 0, -1, kSingleSlitPoints};
const Family kUpperFan{"upper fan", 0, 18, 120, kFanPoints};
const Family kLowerFan{"lower fan", 0, -18, 120, kFanPoints};

struct Point {
  float x;
  float y;
  friend bool operator==(const Point&, const Point&) = default;
};

// The arcs worked out plainly, a sine and a cosine for every angle step of every arc.
std::vector<Point> plainArcs(const Family& f) {
  std::vector<Point> points;
  double r = 0;
  double da = 0.05;
  for (double i = 0; i <= 60; i = i + 1) {
    r = r + 2;
    da = da * 0.95;
    for (double a = -0.6; a <= 0.6; a = a + da) {
      const double x = r * std::cos(a) + i + f.shiftX;
      const double y = r * std::sin(a) + 0.04 * i + f.shiftY;
      if (x <= f.limitX) points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
  }
  return points;
}

// The arc a point lies on: arc i is centred at (i + shiftX, 0.04 i + shiftY), radius 2(i + 1).
int arcOf(const Family& f, const CanvasCall& c) {
  int best = -1;
  double bestMiss = 1e9;
  for (int i = 0; i <= 60; ++i) {
    const double miss =
        std::fabs(std::hypot(c.x1 - (i + f.shiftX), c.y1 - (0.04 * i + f.shiftY)) - 2.0 * (i + 1));
    if (miss < bestMiss) {
      bestMiss = miss;
      best = i;
    }
  }
  return bestMiss < 1e-3 ? best : -1;
}

std::span<const CanvasCall> pointsOf(const SceneSections& s, const Family& f) {
  if (&f == &kSingleSlit) return s.singleSlitArcs;
  return &f == &kUpperFan ? s.upperFan : s.lowerFan;
}

TEST(DoubleSlitScene, EachFamilyOfArcsIsExactlyThePlainlyComputedOne) {
  const Drawing d(4);
  const auto s = d.sections();
  for (const Family* f : {&kSingleSlit, &kUpperFan, &kLowerFan}) {
    const auto drawn = pointsOf(s, *f);
    const auto expected = plainArcs(*f);
    ASSERT_EQ(expected.size(), f->points) << f->name;
    ASSERT_EQ(drawn.size(), expected.size()) << f->name;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      ASSERT_EQ(drawn[i].kind, CallKind::PSet) << f->name << ", point " << i;
      ASSERT_EQ((Point{drawn[i].x1, drawn[i].y1}), expected[i]) << f->name << ", point " << i;
      ASSERT_EQ(drawn[i].color, kLights[4]) << f->name << ", point " << i;
    }
  }
}

TEST(DoubleSlitScene, ArcsAreCutByTheScreenInFrontOfThem) {
  const Drawing d(0);
  const auto s = d.sections();
  struct Expectation {
    const Family* family;
    std::vector<std::size_t> cutArcs;  // points kept on arcs 40 to 44
  };
  const Expectation rows[] = {
      {&kSingleSlit, {108, 75, 51, 28, 6}},
      {&kUpperFan, {125, 87, 60, 37, 14}},
      {&kLowerFan, {125, 87, 60, 37, 14}},
  };
  for (const auto& row : rows) {
    const Family& f = *row.family;
    std::vector<std::size_t> perArc(61, 0);
    for (const auto& c : pointsOf(s, f)) {
      const int arc = arcOf(f, c);
      ASSERT_GE(arc, 0) << f.name << ": a point on no arc at " << c.x1 << ", " << c.y1;
      ++perArc[static_cast<std::size_t>(arc)];
      ASSERT_LE(c.x1, static_cast<float>(f.limitX)) << f.name;
    }
    // Whole arcs keep every angle step: 26 on the first, 187 on arc 39.
    EXPECT_EQ(perArc[0], 26u) << f.name;
    EXPECT_EQ(perArc[39], 187u) << f.name;
    for (std::size_t i = 1; i < 40; ++i) EXPECT_GT(perArc[i], perArc[i - 1]) << f.name << i;
    EXPECT_EQ(std::vector<std::size_t>(perArc.begin() + 40, perArc.begin() + 45), row.cutArcs)
        << f.name;
    for (std::size_t i = 45; i <= 60; ++i) EXPECT_EQ(perArc[i], 0u) << f.name << ", arc " << i;
  }
}

TEST(DoubleSlitScene, CutArcsKeepBothEndsAndLoseTheirMiddle) {
  const Drawing d(0);
  const auto s = d.sections();
  // Arc 40 of the single slit reaches x = 2 at its vertex: only its two ends lie left of x = -1.
  std::size_t above = 0, below = 0;
  for (const auto& c : s.singleSlitArcs) {
    if (arcOf(kSingleSlit, c) != 40) continue;
    const double rise = c.y1 - 0.04 * 40;
    EXPECT_GT(std::fabs(rise), 10.0) << "a point near the middle at y " << c.y1;
    (rise > 0 ? above : below)++;
  }
  EXPECT_EQ(above + below, 108u);
  EXPECT_GT(above, 0u);
  EXPECT_GT(below, 0u);
}

// --- The bands -----------------------------------------------------------------------------------

// Colour index of band m with white light, from the centre outwards.
constexpr int kBandColor[14] = {7, 6, 5, 4, 3, 2, 1, 7, 6, 5, 4, 3, 2, 1};

struct LightCase {
  const char* name;
  int lightIndex;
  std::vector<std::size_t> litBands;  // on each side; every band with white light
  std::vector<double> middles;        // of the lit bands, above the centre
};

class Bands : public ::testing::TestWithParam<LightCase> {};

TEST_P(Bands, EachSideShowsTheLitBandsInTheLightColourAndTheRestBlack) {
  const LightCase& lc = GetParam();
  const Drawing d(lc.lightIndex);
  const auto s = d.sections();
  ASSERT_EQ(s.upperBands.size(), kBandsPerSide * kBandLines);
  ASSERT_EQ(s.lowerBands.size(), kBandsPerSide * kBandLines);
  const std::pair<const char*, std::span<const CanvasCall>> sides[] = {{"upper", s.upperBands},
                                                                       {"lower", s.lowerBands}};
  for (const auto& [sideName, side] : sides) {
    const double sign = side.data() == s.upperBands.data() ? 1.0 : -1.0;
    for (std::size_t m = 0; m < kBandsPerSide; ++m) {
      const auto band = SceneSections::band(side, m);
      const bool lit = std::find(lc.litBands.begin(), lc.litBands.end(), m) != lc.litBands.end();
      const ui::Rgb expected =
          lc.lightIndex == 0 ? kLights[kBandColor[m]] : (lit ? kLights[lc.lightIndex] : kBlack);
      // Band m runs from 1.15 + 2.3 m to 3.35 + 2.3 m, mirrored below the centre.
      const double first = sign * (1.15 + 2.3 * static_cast<double>(m));
      for (std::size_t l = 0; l < band.size(); ++l) {
        const auto& c = band[l];
        ASSERT_EQ(c.kind, CallKind::Line);
        EXPECT_EQ(c.color, expected) << sideName << " band " << m << ", line " << l;
        EXPECT_EQ(c.x1, 120.0f);
        EXPECT_EQ(c.x2, 134.0f);
        EXPECT_NEAR(c.y1 - c.y2, 7.0, 1e-4);
        EXPECT_NEAR(strokeJ(c), first + sign * 0.2 * static_cast<double>(l), 1e-4)
            << sideName << " band " << m << ", line " << l;
      }
    }
    if (lc.lightIndex == 0) continue;
    // The lit bands sit around the listed middles: 1.15 below them to 1.05 above (mirrored).
    ASSERT_EQ(lc.litBands.size(), lc.middles.size());
    for (std::size_t b = 0; b < lc.litBands.size(); ++b) {
      const auto band = SceneSections::band(side, lc.litBands[b]);
      EXPECT_NEAR(strokeJ(band.front()), sign * (lc.middles[b] - 1.15), 1e-4) << sideName;
      EXPECT_NEAR(strokeJ(band.back()), sign * (lc.middles[b] + 1.05), 1e-4) << sideName;
    }
  }
}

TEST_P(Bands, CentralBandIsWhiteForWhiteLightAndTheLightColourOtherwise) {
  const LightCase& lc = GetParam();
  const Drawing d(lc.lightIndex);
  const auto s = d.sections();
  ASSERT_EQ(s.central.size(), kCentralLines);
  for (std::size_t l = 0; l < s.central.size(); ++l) {
    EXPECT_EQ(s.central[l].color, kLights[lc.lightIndex]) << "line " << l;
    EXPECT_NEAR(strokeJ(s.central[l]), -1.15 + 0.2 * static_cast<double>(l), 1e-4) << l;
  }
  EXPECT_NEAR(strokeJ(s.central.back()), 1.05, 1e-4);
  // Its first line lies exactly on the first line of the innermost band below and covers it.
  EXPECT_EQ(s.central.front().y1, s.lowerBands.front().y1);
  EXPECT_EQ(s.central.front().y2, s.lowerBands.front().y2);
}

TEST_P(Bands, EverythingButTheScreensAndBandsTakesTheLightColour) {
  const LightCase& lc = GetParam();
  const Drawing d(lc.lightIndex);
  const auto s = d.sections();
  for (const auto part : {s.lamp, s.singleSlitArcs, s.upperFan, s.lowerFan}) {
    ASSERT_FALSE(part.empty());
    for (const auto& c : part) ASSERT_EQ(c.color, kLights[lc.lightIndex]);
  }
}

TEST_P(Bands, TableKeepsTheLightAndWhiteAndIsBlackElsewhereAfterwards) {
  const LightCase& lc = GetParam();
  const Drawing d(lc.lightIndex);
  for (int k = 0; k < 8; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const ui::Rgb held{d.colors.red[i], d.colors.green[i], d.colors.blue[i]};
    const bool kept = lc.lightIndex == 0 || k == 0 || k == lc.lightIndex;
    EXPECT_EQ(held, kept ? kLights[k] : kBlack) << "entry " << k;
  }
}

void PrintTo(const LightCase& row, std::ostream* out) { *out << row.name; }

INSTANTIATE_TEST_SUITE_P(
    AllLights, Bands,
    ::testing::Values(
        LightCase{"white", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}},
        LightCase{"red", 1, {6, 13}, {16.1, 32.2}}, LightCase{"orange", 2, {5, 12}, {13.8, 29.9}},
        LightCase{"yellow", 3, {4, 11}, {11.5, 27.6}}, LightCase{"green", 4, {3, 10}, {9.2, 25.3}},
        LightCase{"lightBlue", 5, {2, 9}, {6.9, 23.0}}, LightCase{"blue", 6, {1, 8}, {4.6, 20.7}},
        LightCase{"violet", 7, {0, 7}, {2.3, 18.4}}),
    [](const ::testing::TestParamInfo<LightCase>& row) { return std::string(row.param.name); });

// --- The colour table across drawings ------------------------------------------------------------

TEST(DoubleSlitScene, WhiteLightAfterOneColourShowsEveryBandInItsColourAgain) {
  Drawing d(1);
  d.draw(0);
  const auto s = d.sections();
  for (std::size_t m = 0; m < kBandsPerSide; ++m) {
    EXPECT_EQ(SceneSections::band(s.upperBands, m)[0].color, kLights[kBandColor[m]]) << m;
    EXPECT_EQ(SceneSections::band(s.lowerBands, m)[0].color, kLights[kBandColor[m]]) << m;
  }
}

TEST(DoubleSlitScene, WhatTheTableHeldBeforeTheDrawingDoesNotMatter) {
  const Drawing fresh(3);
  RecordingCanvas canvas;
  SpectrumColors colors;
  scribble(colors, 0x5a5);
  DoubleSlitScene(canvas, 3, colors);
  ASSERT_EQ(canvas.calls().size(), fresh.calls.size());
  for (std::size_t i = 0; i < fresh.calls.size(); ++i) {
    ASSERT_EQ(canvas.calls()[i].color, fresh.calls[i].color) << where(i);
  }
  EXPECT_TRUE(sameTable(colors, fresh.colors));
}

TEST(DoubleSlitScene, OneColourLeavesTheGeometryOfWhiteLightAsItIs) {
  const Drawing white(0);
  for (int light = 1; light <= 7; ++light) {
    const Drawing d(light);
    ASSERT_EQ(d.calls.size(), white.calls.size());
    for (std::size_t i = 0; i < d.calls.size(); ++i) {
      const auto& a = d.calls[i];
      const auto& b = white.calls[i];
      ASSERT_TRUE(a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2)
          << "lightIndex " << light << ", " << where(i);
    }
  }
}

}  // namespace
