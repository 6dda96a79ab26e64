#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/coherent/Lab.h"

namespace coherent_test {
namespace {

constexpr ui::Rgb kGrey{150, 150, 150};

TEST(VerticalOffsetButtons, OneClickEachWayFromTheStart) {
  struct Case {
    Step step;
    const char* offsetText;
    double offset;
  };
  for (const Case& c : {Case{offsetDown(), "-2", -2.0}, Case{offsetUp(), " 0", 0.0}}) {
    SCOPED_TRACE(nameOf(c.step));
    Lab lab;
    RecordingCanvas canvas;
    run(lab, canvas, c.step);
    EXPECT_EQ(lab.state.wave2.verticalOffset.Text(), c.offsetText);
    EXPECT_EQ(lab.state.wave1.verticalOffset.Text(), "2");
    EXPECT_EQ(lab.state.waveClickCount.Text(), " 1");
    EXPECT_EQ(lab.display.Text(), "");
    EXPECT_EQ(lab.display.writes, 0);
    EXPECT_EQ(canvas.calls().at(1).color, kGrey);
    const TwoWaves waves = twoWaves(canvas);
    const std::vector<double> xs = accumulatedSamples();
    ASSERT_EQ(waves.wave2.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
      ASSERT_NEAR(waves.wave2[i].y1, std::sin(xs[i]) + c.offset, 1e-6) << "sample " << i;
      ASSERT_NEAR(waves.wave1[i].y1, std::sin(xs[i]) + 2.0, 1e-6) << "sample " << i;
    }
    EXPECT_NEAR(waves.marker2.y1, c.offset + 1.0, 1e-3);
  }
}

TEST(VerticalOffsetButtons, WaveTwoOnWaveOneInStepShowsOnlyTheResultant) {
  Lab lab;
  RecordingCanvas canvas;
  runTimes(lab, canvas, offsetUp(), 2);
  canvas.clear();
  coherent::stepVerticalOffset(lab.state, canvas, +1);
  EXPECT_EQ(lab.state.wave2.verticalOffset.Text(), " 2");

  const auto& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 2u + kChain);  // Scale, box, the doubled wave
  EXPECT_EQ(canvas.count(CallKind::FillStyle), 0u);
  EXPECT_EQ(canvas.count(CallKind::FillColor), 0u);
  const std::vector<CanvasCall> circles = canvas.ofKind(CallKind::Circle);
  const std::vector<double> xs = accumulatedSamples();
  ASSERT_EQ(circles.size(), xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    ASSERT_NEAR(circles[i].y1, 2.0 * std::sin(xs[i]) + 2.0, 2e-6) << "sample " << i;
    ASSERT_EQ(circles[i].color, (ui::Rgb{0, 250, 0}));
  }
  EXPECT_EQ(lab.display.Text(), "");

  canvas.clear();
  coherent::stepVerticalOffset(lab.state, canvas, +1);
  const TwoWaves waves = twoWaves(canvas);
  EXPECT_NEAR(waves.marker2.y1, 4.0, 1e-3);
}

TEST(VerticalOffsetButtons, HalfAPeriodApartTheWavesCancelAndTheDisplayKeepsItsText) {
  Lab lab;
  RecordingCanvas canvas;
  runTimes(lab, canvas, phaseUp(Wave::Two), 14);
  ASSERT_EQ(lab.display.Text(), " .5");
  const int writes = lab.display.writes;
  runTimes(lab, canvas, offsetUp(), 2);
  canvas.clear();
  coherent::stepVerticalOffset(lab.state, canvas, +1);

  ASSERT_EQ(canvas.calls().size(), 3u);
  const CanvasCall& line = canvas.calls()[2];
  EXPECT_EQ(line.kind, CallKind::Line);
  EXPECT_EQ(line.x1, -13.0f);
  EXPECT_EQ(line.x2, 13.0f);
  EXPECT_EQ(line.y1, 2.0f);
  EXPECT_EQ(line.y2, 2.0f);
  EXPECT_EQ(line.color, (ui::Rgb{0, 0, 0}));
  EXPECT_EQ(lab.display.Text(), " .5");
  EXPECT_EQ(lab.display.writes, writes);
}

TEST(VerticalOffsetButtons, OnTheSameCentreLineButOutOfStepBothWavesAreDrawn) {
  struct Case {
    const char* name;
    Step before;
    int times;
  };
  const Case cases[] = {
      {"wave numbers differ", waveNumberUp(Wave::One), 1},
      {"seven phase steps apart", phaseUp(Wave::One), 7},
      {"one phase step apart", phaseDown(Wave::Two), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lab lab;
    RecordingCanvas canvas;
    runTimes(lab, canvas, c.before, c.times);
    runTimes(lab, canvas, offsetUp(), 2);
    canvas.clear();
    coherent::stepVerticalOffset(lab.state, canvas, +1);
    ASSERT_EQ(lab.state.wave2.verticalOffset.Read(), 2.0);
    EXPECT_EQ(canvas.count(CallKind::Circle), 2 * kChain + 2);
    EXPECT_EQ(canvas.count(CallKind::Line), 0u);
  }
}

TEST(VerticalOffsetButtons, FarOutWaveTwoLeavesTheCanvasAndComesBack) {
  struct Case {
    const char* name;
    Step step;
    int clicks;
    double offset;
    bool touchesTheEdge;
  };
  const Case cases[] = {
      {"eleven down", offsetDown(), 11, -12.0, false},
      {"ten down", offsetDown(), 10, -11.0, true},
      {"thirteen up", offsetUp(), 13, 12.0, false},
      {"twelve up", offsetUp(), 12, 11.0, true},
  };
  constexpr double kRadius = 0.05;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lab lab;
    RecordingCanvas canvas;
    runTimes(lab, canvas, c.step, c.clicks - 1);
    canvas.clear();
    run(lab, canvas, c.step);
    ASSERT_EQ(lab.state.wave2.verticalOffset.Read(), c.offset);

    const TwoWaves waves = twoWaves(canvas);
    ASSERT_EQ(waves.wave2.size(), kChain);
    // Distance from the canvas to the nearest dot's edge; at or below zero the dot is in view.
    double nearest = 1e9;
    for (const CanvasCall& dot : waves.wave2) {
      nearest = std::min(nearest, std::fabs(dot.y1) - 10.0 - kRadius);
    }
    if (c.touchesTheEdge) {
      EXPECT_LE(nearest, 0.0);
      EXPECT_GT(nearest, -kRadius - 1e-4);
    } else {
      EXPECT_GT(nearest, 0.9);
    }
    EXPECT_NEAR(waves.marker2.x1, 1.58, 1e-6);  // its crest is still within the chain
    EXPECT_NEAR(waves.marker2.y1, c.offset + 1.0, 1e-3);
    EXPECT_NEAR(waves.marker1.y1, 3.0, 1e-3);

    const Step back = c.step.sign < 0 ? offsetUp() : offsetDown();
    runTimes(lab, canvas, back, c.clicks - 1);
    canvas.clear();
    run(lab, canvas, back);
    Lab fresh;
    EXPECT_TRUE(samePicture(canvas, secondHoverRedraw(fresh)));
  }
}

TEST(HoverRedraw, WhileOpenDrawsTheFirstPictureOnEveryMoveAndWritesNothing) {
  Lab lab;
  const auto before = lab.texts();
  RecordingCanvas canvas;
  for (int move = 0; move < 3; ++move) {
    SCOPED_TRACE("move " + std::to_string(move));
    canvas.clear();
    coherent::hoverRedraw(lab.state, canvas);
    EXPECT_EQ(canvas.drawingCalls(), 5206u);
    EXPECT_EQ(canvas.calls().at(1).color, kGrey);
  }
  EXPECT_EQ(lab.texts(), before);
  EXPECT_EQ(lab.state.waveClickCount.Text(), "0");
  EXPECT_EQ(lab.state.wave2.verticalOffset.Text(), "-1");
  EXPECT_EQ(lab.display.writes, 0);
}

TEST(HoverRedraw, IsOpenWhileTheCountReadsZeroOrLess) {
  for (const char* count : {"0", "", "-3", " 0"}) {
    SCOPED_TRACE(std::string("count text \"") + count + "\"");
    Lab lab;
    lab.state.waveClickCount.SetText(count);
    RecordingCanvas canvas;
    coherent::hoverRedraw(lab.state, canvas);
    EXPECT_EQ(canvas.drawingCalls(), 5206u);
    EXPECT_EQ(lab.state.waveClickCount.Text(), count);
  }
}

TEST(HoverRedraw, DoesNotRunTheSuperposition) {
  // Only the first picture is ever drawn here, but the rule is not consulted even for a state in
  // which the waves would coincide.
  Lab lab;
  lab.state.wave2.verticalOffset.SetText(" 2");
  RecordingCanvas canvas;
  coherent::hoverRedraw(lab.state, canvas);
  EXPECT_EQ(canvas.count(CallKind::Circle), 2 * kChain + 2);
  EXPECT_EQ(lab.display.writes, 0);
}

class HoverGate : public ::testing::TestWithParam<Step> {};

TEST_P(HoverGate, ClosesForGoodAfterAClick) {
  Lab lab;
  RecordingCanvas canvas;
  run(lab, canvas, GetParam());
  EXPECT_EQ(lab.state.waveClickCount.Text(), " 1");
  const auto before = lab.texts();
  const int writes = lab.display.writes;
  canvas.clear();
  coherent::hoverRedraw(lab.state, canvas);
  coherent::hoverRedraw(lab.state, canvas);
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(lab.texts(), before);
  EXPECT_EQ(lab.display.writes, writes);
}

INSTANTIATE_TEST_SUITE_P(TenButtons, HoverGate, ::testing::ValuesIn(allSteps()),
                         [](const ::testing::TestParamInfo<Step>& testInfo) {
                           return nameOf(testInfo.param);
                         });

TEST(HoverRedraw, IsClosedByARefusedClickToo) {
  Lab lab;
  lab.state.wave1.waveNumber.SetText(" 1.32");
  RecordingCanvas canvas;
  coherent::stepWaveNumber(lab.state, canvas, Wave::One, +1);
  ASSERT_TRUE(canvas.calls().empty());  // refused
  EXPECT_EQ(lab.state.waveClickCount.Text(), " 1");
  coherent::hoverRedraw(lab.state, canvas);
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace coherent_test
