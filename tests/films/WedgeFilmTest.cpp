#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "films/WedgeFilm.h"
#include "tests/support/RecordingCanvas.h"

namespace {

using support::CallKind;
using support::CanvasCall;
using support::RecordingCanvas;
using ui::Rgb;

// The film's upper edge as the scene defines it: through (-134, -50) and (134, -60).
constexpr double FilmM = -10.0 / 268.0;
constexpr double FilmB = -55.0;
double filmTop(double x) { return FilmM * x + FilmB; }

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb FillGrey{220, 220, 220};
constexpr Rgb Beam{250, 253, 253};
constexpr Rgb MarkerGreen{2, 255, 0};

std::string describe(Rgb c) {
  return std::string("(")
      .append(std::to_string(c.red))
      .append(", ")
      .append(std::to_string(c.green))
      .append(", ")
      .append(std::to_string(c.blue))
      .append(")");
}

// The thin-film window's four fields at their initial texts.
struct Fields {
  ui::StateField markerX{"0"};
  ui::StateField sourceX{"-120"};
  ui::StateField bandStep{"0"};
  ui::StateField filmClickCount{"0"};
  films::WedgeFilmState state{markerX, sourceX, bandStep, filmClickCount};
};

// One drawing of the scene, split into its parts by the order in which the scene draws them.
struct WedgePicture {
  CanvasCall scale;
  std::vector<CanvasCall> boxes;
  CanvasCall edge;
  std::vector<CanvasCall> fill;
  std::vector<CanvasCall> fillSettings;  // the settings before the marker and each part of the eye
  CanvasCall marker;
  std::vector<CanvasCall> eye;
  std::vector<CanvasCall> lids;
  std::vector<CanvasCall> beam;
  std::vector<CanvasCall> incident;
  std::vector<CanvasCall> dots;
};

WedgePicture parse(const std::vector<CanvasCall>& calls) {
  WedgePicture p;
  std::size_t i = 0;
  auto take = [&](CallKind kind, const char* what) {
    if (i >= calls.size() || calls[i].kind != kind) {
      ADD_FAILURE() << "expected " << what << " at call " << i;
      return CanvasCall{kind};
    }
    return calls[i++];
  };
  p.scale = take(CallKind::Scale, "Scale");
  for (int b = 0; b < 3; ++b) p.boxes.push_back(take(CallKind::FilledBox, "a box"));
  p.edge = take(CallKind::Line, "the film's edge");
  while (i < calls.size() && calls[i].kind == CallKind::Line && calls[i].color == FillGrey) {
    p.fill.push_back(calls[i++]);
  }
  p.fillSettings.push_back(take(CallKind::FillStyle, "FillStyle"));
  p.fillSettings.push_back(take(CallKind::FillColor, "the marker's FillColor"));
  p.marker = take(CallKind::Circle, "the marker");
  for (int e = 0; e < 3; ++e) {
    p.fillSettings.push_back(take(CallKind::FillColor, "an eye FillColor"));
    p.eye.push_back(take(CallKind::Circle, "an eye ellipse"));
  }
  for (int l = 0; l < 2; ++l) p.lids.push_back(take(CallKind::Line, "a lid"));
  std::vector<CanvasCall> lines;
  while (i < calls.size() && calls[i].kind == CallKind::Line) lines.push_back(calls[i++]);
  if (lines.size() < 4) {
    ADD_FAILURE() << "fewer than four lines after the lids";
  } else {
    p.beam.assign(lines.begin(), lines.end() - 4);
    p.incident.assign(lines.end() - 4, lines.end());
  }
  while (i < calls.size() && calls[i].kind == CallKind::Circle) p.dots.push_back(calls[i++]);
  EXPECT_EQ(i, calls.size()) << "calls left after the ray to the eye";
  return p;
}

bool finiteCall(const CanvasCall& c) {
  return std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2) &&
         std::isfinite(c.radius);
}

void expectAllFinite(const RecordingCanvas& canvas) {
  std::size_t bad = 0;
  for (const auto& c : canvas.calls()) bad += finiteCall(c) ? 0 : 1;
  EXPECT_EQ(bad, 0u) << "calls with a NaN or infinite coordinate";
}

WedgePicture draw(double p, double s, double c, double offset) {
  RecordingCanvas canvas;
  films::WedgeFilmScene(canvas, p, s, c, offset);
  return parse(canvas.calls());
}

// Drives the arrows: +1 left, -1 right, as often as asked; returns the last drawing.
WedgePicture click(Fields& f, int sigma, int times = 1) {
  RecordingCanvas canvas;
  for (int t = 0; t < times; ++t) {
    canvas.clear();
    films::moveObservationPoint(f.state, canvas, sigma);
  }
  return parse(canvas.calls());
}

TEST(WedgeFilmScene, FirstPictureDrawsBackgroundAirGlassMarkerAndEyeInOrder) {
  Fields f;
  RecordingCanvas canvas;
  films::hoverRedraw(f.state, canvas);
  const WedgePicture p = parse(canvas.calls());

  EXPECT_EQ(p.scale.x1, -134.0f);
  EXPECT_EQ(p.scale.y1, 100.0f);
  EXPECT_EQ(p.scale.x2, 134.0f);
  EXPECT_EQ(p.scale.y2, -100.0f);

  struct Box {
    float x1, y1, x2, y2;
    Rgb color;
  };
  const Box boxes[] = {{-134, -100, 134, 100, {255, 255, 253}},
                       {-134, -70, 134, 100, {150, 150, 150}},
                       {-134, -100, 134, -70, {3, 3, 253}}};
  ASSERT_EQ(p.boxes.size(), 3u);
  for (std::size_t b = 0; b < 3; ++b) {
    SCOPED_TRACE("box " + std::to_string(b + 1));
    EXPECT_EQ(p.boxes[b].x1, boxes[b].x1);
    EXPECT_EQ(p.boxes[b].y1, boxes[b].y1);
    EXPECT_EQ(p.boxes[b].x2, boxes[b].x2);
    EXPECT_EQ(p.boxes[b].y2, boxes[b].y2);
    EXPECT_EQ(p.boxes[b].color, boxes[b].color);
  }

  EXPECT_EQ(p.edge.x1, -134.0f);
  EXPECT_EQ(p.edge.y1, -50.0f);
  EXPECT_EQ(p.edge.x2, 134.0f);
  EXPECT_EQ(p.edge.y2, -60.0f);
  EXPECT_EQ(p.edge.color, (Rgb{3, 3, 253}));

  EXPECT_EQ(p.fillSettings[0].style, ui::FillStyle::Solid);
  EXPECT_EQ(p.fillSettings[1].color, MarkerGreen);
  EXPECT_EQ(p.marker.x1, 0.0f);
  EXPECT_EQ(p.marker.y1, -55.0f);
  EXPECT_EQ(p.marker.radius, 1.5f);
  EXPECT_FALSE(p.marker.aspect.has_value());
  EXPECT_EQ(p.marker.color, MarkerGreen);
  EXPECT_TRUE(p.marker.filled);
  EXPECT_EQ(p.marker.fillColor, MarkerGreen);

  ASSERT_EQ(p.lids.size(), 2u);
  EXPECT_EQ(p.lids[0].x1, 118.0f);
  EXPECT_EQ(p.lids[0].y1, 80.0f);
  EXPECT_EQ(p.lids[0].x2, 107.0f);
  EXPECT_EQ(p.lids[0].y2, 91.0f);
  EXPECT_EQ(p.lids[1].x1, 118.0f);
  EXPECT_EQ(p.lids[1].y1, 80.0f);
  EXPECT_EQ(p.lids[1].x2, 107.0f);
  EXPECT_EQ(p.lids[1].y2, 69.0f);
  for (const auto& lid : p.lids) EXPECT_EQ(lid.color, (Rgb{0, 3, 3}));
}

TEST(WedgeFilmScene, EyeIsThreeUprightEllipsesEachFilledWithItsOwnColour) {
  const WedgePicture p = draw(0, -120, 0, 0);
  struct Part {
    const char* name;
    float radius;
    Rgb color;
  };
  const Part parts[] = {
      {"eyeball", 5, {250, 250, 200}}, {"iris", 3, {200, 100, 100}}, {"pupil", 1, {0, 0, 0}}};
  ASSERT_EQ(p.eye.size(), 3u);
  for (std::size_t e = 0; e < 3; ++e) {
    SCOPED_TRACE(parts[e].name);
    EXPECT_EQ(p.fillSettings[2 + e].color, parts[e].color);
    EXPECT_EQ(p.eye[e].x1, 110.0f);
    EXPECT_EQ(p.eye[e].y1, 80.0f);
    EXPECT_EQ(p.eye[e].radius, parts[e].radius);
    ASSERT_TRUE(p.eye[e].aspect.has_value());
    EXPECT_EQ(*p.eye[e].aspect, 2.0f);
    EXPECT_EQ(p.eye[e].color, parts[e].color);
    EXPECT_TRUE(p.eye[e].filled);
    EXPECT_EQ(p.eye[e].fillColor, parts[e].color);
  }
}

// The fill has 100 lines in every state; those below y = -60 run past the right edge, the others
// end on the film's upper edge.
TEST(WedgeFilmScene, FilmFillIsAHundredLinesEndingJustBelowMinusFifty) {
  struct Row {
    const char* name;
    double p;
  };
  for (const Row& row :
       {Row{"start", 0}, Row{"one left", -1}, Row{"far right", 5000}, Row{"far left", -5000}}) {
    SCOPED_TRACE(row.name);
    const WedgePicture pic = draw(row.p, row.p - 120, -row.p, 2);
    ASSERT_EQ(pic.fill.size(), 100u);
    EXPECT_EQ(pic.fill.front().y1, -70.0f);
    EXPECT_LT(pic.fill.back().y1, -50.0f);
    EXPECT_GT(pic.fill.back().y1, -50.21f);
    int pastRightEdge = 0;
    for (std::size_t k = 0; k < pic.fill.size(); ++k) {
      const CanvasCall& l = pic.fill[k];
      EXPECT_EQ(l.x1, -134.0f) << "line " << k;
      EXPECT_EQ(l.y1, l.y2) << "line " << k;
      EXPECT_NEAR(l.y1, -70.0 + 0.2 * static_cast<double>(k), 1e-4) << "line " << k;
      if (l.x2 > 134.0f) {
        ++pastRightEdge;
      } else {
        EXPECT_NEAR(filmTop(l.x2), l.y1, 1e-4) << "line " << k << " ends off the edge";
      }
    }
    EXPECT_EQ(pastRightEdge, 50);
  }
}

struct BeamRow {
  const char* name;
  int leftClicks;
  int rightClicks;  // after the left ones
  bool hover;
  std::size_t lines;
  double firstX;
  double lastX;
};

TEST(WedgeFilmScene, WhiteBeamEndsOnTheFilmParallelToTheMarkerRay) {
  const BeamRow rows[] = {
      {"mouse movement before any click", 0, 0, true, 76, -15, 0},
      {"first left click", 1, 0, false, 86, -16, 1},
      {"first right click", 0, 1, false, 86, -14, 3},
      {"left then right", 1, 1, false, 86, -15, 2},
  };
  for (const BeamRow& row : rows) {
    SCOPED_TRACE(row.name);
    Fields f;
    WedgePicture pic;
    if (row.hover) {
      RecordingCanvas canvas;
      films::hoverRedraw(f.state, canvas);
      pic = parse(canvas.calls());
    }
    if (row.leftClicks > 0) pic = click(f, +1, row.leftClicks);
    if (row.rightClicks > 0) pic = click(f, -1, row.rightClicks);
    const double p = f.markerX.Read();
    const double s = f.sourceX.Read();

    ASSERT_EQ(pic.beam.size(), row.lines);
    EXPECT_EQ(pic.beam.front().x2, static_cast<float>(row.firstX));
    EXPECT_NEAR(pic.beam.back().x2, row.lastX, 1e-4);
    // Direction of the line from (sourceX, 100) to the marker, as dx per unit of dy.
    const double run = (s - p) / (100.0 - filmTop(p));
    for (std::size_t k = 0; k < pic.beam.size(); ++k) {
      const CanvasCall& l = pic.beam[k];
      EXPECT_EQ(l.color, Beam) << "line " << k;
      EXPECT_EQ(l.y1, 100.0f) << "line " << k;
      EXPECT_NEAR(l.y2, filmTop(l.x2), 1e-4) << "line " << k;
      EXPECT_NEAR((l.x1 - l.x2) / (l.y1 - l.y2), run, 1e-4) << "line " << k;
    }
  }
}

struct RayRow {
  const char* name;
  int sigma;  // 0: the first picture
  double p;
  double s;
  Rgb incident;
  Rgb seen;
  std::size_t dots;
};

TEST(WedgeFilmScene, IncidentRaysAndDottedRayToTheEye) {
  const RayRow rows[] = {
      {"first picture", 0, 0, -120, White, Black, 555},
      {"first left click", +1, -1, -121, {0, 250, 0}, {0, 250, 0}, 560},
      {"first right click", -1, 1, -119, {0, 255, 255}, Black, 550},
  };
  for (const RayRow& row : rows) {
    SCOPED_TRACE(row.name);
    Fields f;
    WedgePicture pic;
    if (row.sigma == 0) {
      RecordingCanvas canvas;
      films::hoverRedraw(f.state, canvas);
      pic = parse(canvas.calls());
    } else {
      pic = click(f, row.sigma);
    }
    const double p = row.p;
    const double s = row.s;
    const float ex = static_cast<float>(p - 1);
    const float ey = static_cast<float>(filmTop(p - 1));
    const float entryX = static_cast<float>(p - 13);
    const float entryY = static_cast<float>(filmTop(p - 13));
    const float glassX = static_cast<float>(p - 7);
    struct Seg {
      float x1, y1, x2, y2;
    };
    const Seg segs[] = {{static_cast<float>(s - 1), 100, ex, ey},
                        {static_cast<float>(s - 13), 100, entryX, entryY},
                        {entryX, entryY, glassX, -70},
                        {ex, ey, glassX, -70}};
    ASSERT_EQ(pic.incident.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE("incident line " + std::to_string(k + 1));
      EXPECT_EQ(pic.incident[k].x1, segs[k].x1);
      EXPECT_EQ(pic.incident[k].y1, segs[k].y1);
      EXPECT_EQ(pic.incident[k].x2, segs[k].x2);
      EXPECT_EQ(pic.incident[k].y2, segs[k].y2);
      EXPECT_EQ(pic.incident[k].color, row.incident) << describe(pic.incident[k].color);
    }

    ASSERT_EQ(pic.dots.size(), row.dots);
    EXPECT_EQ(pic.dots.front().x1, ex);
    EXPECT_EQ(pic.dots.front().y1, ey);
    EXPECT_NEAR(pic.dots.back().x1, 109.8, 1e-4);
    EXPECT_LT(pic.dots.back().x1, 110.0f);
    const double slope = (filmTop(p - 1) - 80.0) / (p - 1 - 110.0);
    for (std::size_t k = 0; k < pic.dots.size(); ++k) {
      const CanvasCall& d = pic.dots[k];
      ASSERT_EQ(d.radius, 0.2f) << "dot " << k;
      ASSERT_FALSE(d.aspect.has_value()) << "dot " << k;
      ASSERT_EQ(d.color, row.seen) << "dot " << k << " " << describe(d.color);
      ASSERT_TRUE(d.filled) << "dot " << k;
      ASSERT_EQ(d.fillColor, Black) << "dot " << k;
      ASSERT_NEAR(d.y1, 80.0 + slope * (d.x1 - 110.0), 1e-3) << "dot " << k;
    }
  }
}

TEST(WedgeFilmScene, NoEyeRayOnceTheExitPointIsRightOfTheEye) {
  for (double p : {112.0, 113.0, 134.0, 200.0, 5000.0}) {
    SCOPED_TRACE("markerX " + std::to_string(p));
    const WedgePicture pic = draw(p, p - 120, -p, 2);
    EXPECT_TRUE(pic.dots.empty());
    EXPECT_EQ(pic.incident.size(), 4u);
  }
  // One short of that the eye ray is still there.
  EXPECT_FALSE(draw(110, -10, -110, 2).dots.empty());
}

TEST(WedgeFilmScene, LeavesTheFillSolidBlackWhateverTheCanvasHeldBefore) {
  RecordingCanvas fresh;
  films::WedgeFilmScene(fresh, 0, -120, 0, 0);
  RecordingCanvas used;
  used.SetFillStyle(ui::FillStyle::Transparent);
  used.SetFillColor({138, 0, 253});
  used.clear();
  films::WedgeFilmScene(used, 0, -120, 0, 0);
  for (const RecordingCanvas* c : {&fresh, &used}) {
    EXPECT_EQ(c->fillStyle(), ui::FillStyle::Solid);
    EXPECT_EQ(c->fillColor(), Black);
  }
  const auto a = fresh.ofKind(CallKind::Circle);
  const auto b = used.ofKind(CallKind::Circle);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    ASSERT_EQ(a[k].filled, b[k].filled) << "circle " << k;
    ASSERT_EQ(a[k].fillColor, b[k].fillColor) << "circle " << k;
  }
}

TEST(InterferenceColorTable, EveryWholeBandStepFromMinusTwelveToFifteen) {
  constexpr Rgb Violet{138, 0, 255};
  constexpr Rgb Blue{0, 0, 255};
  constexpr Rgb Cyan{0, 255, 255};
  constexpr Rgb Green{0, 250, 0};
  constexpr Rgb Red{255, 0, 0};
  struct Row {
    int c;
    Rgb seen;
    Rgb incident;
  };
  const Row rows[] = {
      {-12, Black, White},  // below violet: the first test's colours stay
      {-11, Black, White},
      {-10, Black, White},
      {-9, Violet, Violet},
      {-8, Violet, Violet},
      {-7, Black, Violet},
      {-6, Blue, Blue},
      {-5, Blue, Blue},
      {-4, Black, Blue},
      {-3, Cyan, Cyan},
      {-2, Cyan, Cyan},
      {-1, Black, Cyan},
      {0, Black, White},  // the first test's bound is 9: 0 keeps black and white
      {1, Green, Green},
      {2, Green, Green},
      {3, Green, Green},
      {4, Black, Green},
      {5, {255, 250, 0}, {255, 246, 0}},  // green 246 in the incident yellow
      {6, {255, 250, 0}, {255, 246, 0}},
      {7, Black, {255, 246, 0}},
      {8, {255, 126, 0}, {255, 126, 6}},  // blue 6 in the incident orange
      {9, {255, 126, 0}, {255, 126, 6}},  // 9 is orange like 8
      {10, Black, {255, 126, 6}},
      {11, Red, Red},
      {12, Red, Red},
      {13, {70, 70, 70}, {250, 250, 250}},
      {14, {70, 70, 70}, {250, 250, 250}},
      {15, {70, 70, 70}, {250, 250, 250}},
  };
  for (const Row& row : rows) {
    const films::InterferenceColors k = films::InterferenceColorTable(row.c);
    EXPECT_EQ(k.seenColor, row.seen) << "bandStep " << row.c << ": seen " << describe(k.seenColor);
    EXPECT_EQ(k.incidentColor, row.incident)
        << "bandStep " << row.c << ": incident " << describe(k.incidentColor);
  }
}

TEST(WedgeFilmArrows, LeftAndRightStepTheFieldsAndCountTheClicks) {
  Fields f;
  RecordingCanvas canvas;
  films::moveObservationPoint(f.state, canvas, +1);
  EXPECT_EQ(f.markerX.Text(), "-1");
  EXPECT_EQ(f.sourceX.Text(), "-121");
  EXPECT_EQ(f.bandStep.Text(), " 1");
  EXPECT_EQ(f.filmClickCount.Text(), " 1");
  const WedgePicture afterLeft = parse(canvas.calls());
  EXPECT_EQ(afterLeft.marker.x1, -1.0f);
  EXPECT_EQ(afterLeft.incident[2].x2, -8.0f);  // the inner lines meet at (-8, -70)
  EXPECT_EQ(afterLeft.incident[3].x2, -8.0f);

  canvas.clear();
  films::moveObservationPoint(f.state, canvas, -1);
  EXPECT_EQ(f.markerX.Text(), " 0");
  EXPECT_EQ(f.sourceX.Text(), "-120");
  EXPECT_EQ(f.bandStep.Text(), " 0");
  EXPECT_EQ(f.filmClickCount.Text(), " 2");
  const WedgePicture back = parse(canvas.calls());
  EXPECT_EQ(back.marker.x1, 0.0f);
  EXPECT_EQ(back.dots.size(), 555u);
  EXPECT_EQ(back.incident[0].color, White);
}

TEST(WedgeFilmArrows, ColoursFollowTheBandStepFarOutOnEitherSide) {
  {
    Fields f;
    const WedgePicture pic = click(f, +1, 11);
    EXPECT_EQ(f.bandStep.Text(), " 11");
    EXPECT_EQ(pic.dots.front().color, (Rgb{255, 0, 0}));
    EXPECT_EQ(pic.incident.front().color, (Rgb{255, 0, 0}));
  }
  {
    Fields f;
    const WedgePicture pic = click(f, +1, 13);
    EXPECT_EQ(pic.dots.front().color, (Rgb{70, 70, 70}));
    EXPECT_EQ(pic.incident.front().color, (Rgb{250, 250, 250}));
  }
  {
    Fields f;
    const WedgePicture pic = click(f, -1, 10);
    EXPECT_EQ(f.bandStep.Text(), "-10");
    EXPECT_EQ(f.markerX.Text(), " 10");
    EXPECT_EQ(pic.dots.front().color, Black);
    EXPECT_EQ(pic.incident.front().color, White);
  }
}

TEST(WedgeFilmHover, DrawsTheFirstPictureOnlyWhileNoClickWasCounted) {
  struct Row {
    const char* count;
    bool draws;
  };
  for (const Row& row : {Row{"0", true}, Row{" 0", true}, Row{"-1", true}, Row{" 1", false},
                         Row{" 2", false}, Row{" .5", false}}) {
    SCOPED_TRACE(std::string("filmClickCount \"") + row.count + "\"");
    Fields f;
    f.filmClickCount.SetText(row.count);
    RecordingCanvas canvas;
    films::hoverRedraw(f.state, canvas);
    films::hoverRedraw(f.state, canvas);
    if (row.draws) {
      EXPECT_EQ(canvas.count(CallKind::Scale), 2u);  // again on every movement
      std::size_t beamLines = 0;
      for (const auto& l : canvas.ofKind(CallKind::Line)) beamLines += l.color == Beam ? 1 : 0;
      EXPECT_EQ(beamLines, 2u * 76u);
    } else {
      EXPECT_TRUE(canvas.calls().empty());
    }
    EXPECT_EQ(f.filmClickCount.Text(), row.count);
    EXPECT_EQ(f.markerX.Text(), "0");
    EXPECT_EQ(f.sourceX.Text(), "-120");
    EXPECT_EQ(f.bandStep.Text(), "0");
  }
}

TEST(WedgeFilmHover, AfterAnArrowClickMovementDrawsNothing) {
  for (int sigma : {+1, -1}) {
    Fields f;
    RecordingCanvas canvas;
    films::moveObservationPoint(f.state, canvas, sigma);
    canvas.clear();
    films::hoverRedraw(f.state, canvas);
    EXPECT_TRUE(canvas.calls().empty()) << "sigma " << sigma;
  }
}

// markerX 111 puts E straight below the eye's centre: the eye ray has no slope there.
TEST(WedgeFilmZeroDivisors, ExitPointBelowTheEyeGivesAStraightRayUp) {
  Fields f;
  f.markerX.SetText(" 110");
  f.sourceX.SetText("-10");
  f.bandStep.SetText("-110");
  f.filmClickCount.SetText(" 110");
  RecordingCanvas canvas;
  films::moveObservationPoint(f.state, canvas, -1);
  ASSERT_EQ(f.markerX.Text(), " 111");
  expectAllFinite(canvas);
  const WedgePicture pic = parse(canvas.calls());
  EXPECT_EQ(pic.fill.size(), 100u);
  EXPECT_GE(pic.beam.size(), 85u);
  EXPECT_LE(pic.beam.size(), 86u);

  std::size_t expected = 0;
  for (double y = filmTop(110); y <= 80; y = y + 0.2) ++expected;
  ASSERT_EQ(pic.dots.size(), expected);
  EXPECT_GT(expected, 600u);
  EXPECT_EQ(pic.dots.front().y1, static_cast<float>(filmTop(110)));
  EXPECT_LE(pic.dots.back().y1, 80.0f);
  EXPECT_GT(pic.dots.back().y1, 79.7f);
  for (std::size_t k = 0; k < pic.dots.size(); ++k) {
    ASSERT_EQ(pic.dots[k].x1, 110.0f) << "dot " << k;
    ASSERT_EQ(pic.dots[k].radius, 0.2f) << "dot " << k;
    ASSERT_EQ(pic.dots[k].color, Black) << "dot " << k;
    if (k > 0) {
      ASSERT_NEAR(pic.dots[k].y1 - pic.dots[k - 1].y1, 0.2, 1e-4) << "dot " << k;
    }
  }
}

// markerX -4154 puts the film's edge under the marker on the top edge: the beam runs along it.
TEST(WedgeFilmZeroDivisors, MarkerUnderTheTopEdgeGivesBeamLinesStraightDown) {
  Fields f;
  f.markerX.SetText("-4153");
  f.sourceX.SetText("-4273");
  f.bandStep.SetText(" 4153");
  f.filmClickCount.SetText(" 4153");
  RecordingCanvas canvas;
  films::moveObservationPoint(f.state, canvas, +1);
  ASSERT_EQ(f.markerX.Text(), "-4154");
  ASSERT_EQ(filmTop(-4154), 100.0);
  expectAllFinite(canvas);
  const WedgePicture pic = parse(canvas.calls());
  EXPECT_EQ(pic.fill.size(), 100u);
  ASSERT_GE(pic.beam.size(), 85u);
  ASSERT_LE(pic.beam.size(), 86u);
  EXPECT_EQ(pic.beam.front().x2, -4169.0f);
  for (std::size_t k = 0; k < pic.beam.size(); ++k) {
    const CanvasCall& l = pic.beam[k];
    ASSERT_EQ(l.x1, l.x2) << "line " << k;
    ASSERT_EQ(l.y1, 100.0f) << "line " << k;
    ASSERT_NEAR(l.y2, filmTop(l.x2), 1e-3) << "line " << k;
  }
  // The other steps are drawn as in any state: the eye ray runs from far left up to the eye.
  EXPECT_GT(pic.dots.size(), 21000u);
  EXPECT_EQ(pic.dots.front().color, (Rgb{70, 70, 70}));
}

TEST(WedgeFilmZeroDivisors, StatesNextToThemAreDrawnAsUsual) {
  // One click short of each: the ordinary formulas, with slanted beam lines and a slanted ray.
  const WedgePicture nearEye = draw(110, -10, -110, 2);
  ASSERT_EQ(nearEye.dots.size(), 5u);
  EXPECT_NE(nearEye.dots.front().y1, nearEye.dots.back().y1);
  const WedgePicture nearTop = draw(-4153, -4273, 4153, 2);
  ASSERT_FALSE(nearTop.beam.empty());
  EXPECT_NE(nearTop.beam.front().x1, nearTop.beam.front().x2);
}

TEST(WedgeFilmScene, FarOutMarkersAreDrawnWithFiniteCoordinates) {
  struct Row {
    double p;
    std::size_t dots;
  };
  for (const Row& row : {Row{5000, 0}, Row{-5000, 25555}, Row{135, 0}, Row{-137, 1240}}) {
    SCOPED_TRACE("markerX " + std::to_string(row.p));
    RecordingCanvas canvas;
    films::WedgeFilmScene(canvas, row.p, row.p - 120, -row.p, 2);
    expectAllFinite(canvas);
    const WedgePicture pic = parse(canvas.calls());
    EXPECT_EQ(pic.fill.size(), 100u);
    EXPECT_GE(pic.beam.size(), 85u);
    EXPECT_LE(pic.beam.size(), 86u);
    EXPECT_NEAR(static_cast<double>(pic.dots.size()), static_cast<double>(row.dots), 1.0);
  }
}

}  // namespace
