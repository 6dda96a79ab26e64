#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/coherent/Lab.h"
#include "tests/support/CanvasSizes.h"
#include "ui/qt/RasterCanvas.h"

namespace coherent_test {
namespace {

constexpr ui::Rgb kGrey{150, 150, 150};
constexpr ui::Rgb kGreen{0, 250, 0};
constexpr ui::Rgb kBlack{0, 0, 0};
constexpr ui::Rgb kNearBlack{5, 5, 5};

TEST(TwoWaveScene, StartsFromTheLaboratorysTexts) {
  const Lab lab;
  const std::map<std::string, std::string> expected = {
      {"wave1.waveNumber", "1"},
      {"wave1.phase", "0"},
      {"wave1.phaseStepCount", "0"},
      {"wave1.verticalOffset", "2"},
      {"wave1.waveColor.red", "0"},
      {"wave1.waveColor.green", "250"},
      {"wave1.waveColor.blue", "0"},
      {"wave1.violetSteps", "0"},
      {"wave1.redSteps", "0"},
      {"wave2.waveNumber", "1"},
      {"wave2.phase", "0"},
      {"wave2.phaseStepCount", "0"},
      {"wave2.verticalOffset", "-1"},
      {"wave2.waveColor.red", "0"},
      {"wave2.waveColor.green", "250"},
      {"wave2.waveColor.blue", "0"},
      {"wave2.violetSteps", "0"},
      {"wave2.redSteps", "0"},
      {"waveClickCount", "0"},
      {"display", ""},
  };
  EXPECT_EQ(lab.texts(), expected);
}

TEST(TwoWaveScene, FullRedrawMakesItsCallsInOrder) {
  Lab lab;
  RecordingCanvas canvas;
  coherent::hoverRedraw(lab.state, canvas);

  EXPECT_EQ(canvas.drawingCalls(), 5206u);
  EXPECT_EQ(canvas.count(CallKind::FillStyle), 2u);
  EXPECT_EQ(canvas.count(CallKind::FillColor), 2u);
  const auto& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 5206u + 4u);

  const CanvasCall& scale = calls[0];
  EXPECT_EQ(scale.kind, CallKind::Scale);
  EXPECT_EQ(scale.x1, -13.0f);
  EXPECT_EQ(scale.y1, 10.0f);
  EXPECT_EQ(scale.x2, 13.0f);
  EXPECT_EQ(scale.y2, -10.0f);
  const CanvasCall& box = calls[1];
  EXPECT_EQ(box.kind, CallKind::FilledBox);
  EXPECT_EQ(box.x1, -13.0f);
  EXPECT_EQ(box.y1, -10.0f);
  EXPECT_EQ(box.x2, 13.0f);
  EXPECT_EQ(box.y2, 10.0f);
  EXPECT_EQ(box.color, kGrey);

  // Each wave: its chain, then the fill settings, then its marker.
  for (std::size_t start : {std::size_t{2}, std::size_t{2 + kChain + 3}}) {
    SCOPED_TRACE("chain starting at call " + std::to_string(start));
    for (std::size_t i = start; i < start + kChain; ++i) {
      ASSERT_EQ(calls[i].kind, CallKind::Circle) << "call " << i;
    }
    const std::size_t after = start + kChain;
    EXPECT_EQ(calls[after].kind, CallKind::FillStyle);
    EXPECT_EQ(calls[after].style, ui::FillStyle::Solid);
    EXPECT_EQ(calls[after + 1].kind, CallKind::FillColor);
    EXPECT_EQ(calls[after + 1].color, kNearBlack);
    EXPECT_EQ(calls[after + 2].kind, CallKind::Circle);
    EXPECT_EQ(calls[after + 2].radius, 0.1f);
    EXPECT_EQ(calls[after + 2].color, kBlack);
  }
  EXPECT_EQ(calls.size(), 2 + 2 * (kChain + 3));
}

TEST(TwoWaveScene, ChainsSampleTheAccumulatedPositions) {
  const std::vector<double> xs = accumulatedSamples();
  ASSERT_EQ(xs.size(), 2601u);
  EXPECT_EQ(xs.back(), 12.999999999999535);

  Lab lab;
  const TwoWaves waves = twoWaves(secondHoverRedraw(lab));
  for (const auto* chain : {&waves.wave1, &waves.wave2}) {
    ASSERT_EQ(chain->size(), 2601u);
    EXPECT_EQ(chain->front().x1, -13.0f);
    EXPECT_EQ(chain->back().x1, 13.0f);  // 12.999999999999535 in single precision
    // The accumulated sum stays a little below -13 + i * 0.01: the sample near 0 is negative.
    EXPECT_LT((*chain)[1300].x1, 0.0f);
    EXPECT_NEAR((*chain)[1300].x1, -2.33e-13, 0.01e-13);
    for (std::size_t i = 0; i < chain->size(); ++i) {
      ASSERT_EQ((*chain)[i].x1, static_cast<float>(xs[i])) << "sample " << i;
      ASSERT_EQ((*chain)[i].radius, 0.05f) << "sample " << i;
      ASSERT_FALSE((*chain)[i].aspect.has_value()) << "sample " << i;
      ASSERT_EQ((*chain)[i].color, kGreen) << "sample " << i;
    }
  }
}

TEST(TwoWaveScene, ChainsFollowTheirSineCurves) {
  Lab lab;
  const TwoWaves waves = twoWaves(secondHoverRedraw(lab));
  const std::vector<double> xs = accumulatedSamples();
  ASSERT_EQ(waves.wave1.size(), xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    ASSERT_NEAR(waves.wave1[i].y1, std::sin(xs[i]) + 2.0, 1e-6) << "wave 1, sample " << i;
    ASSERT_NEAR(waves.wave2[i].y1, std::sin(xs[i]) - 1.0, 1e-6) << "wave 2, sample " << i;
  }
}

TEST(TwoWaveScene, InitialMarkersStandOneAboveTheOtherAtTheCrests) {
  Lab lab;
  const TwoWaves waves = twoWaves(secondHoverRedraw(lab));
  EXPECT_NEAR(waves.marker1.x1, 1.58, 1e-6);
  EXPECT_NEAR(waves.marker1.y1, 2.99996, 1e-5);
  EXPECT_NEAR(waves.marker2.x1, 1.58, 1e-6);
  EXPECT_NEAR(waves.marker2.y1, -0.0000424, 1e-6);
  EXPECT_EQ(waves.marker1.x1, waves.marker2.x1);
  for (const CanvasCall* marker : {&waves.marker1, &waves.marker2}) {
    EXPECT_EQ(marker->radius, 0.1f);
    EXPECT_EQ(marker->color, kBlack);
    EXPECT_TRUE(marker->filled);
    EXPECT_EQ(marker->fillColor, kNearBlack);
  }
}

TEST(TwoWaveScene, TheLastOfTwoPassingSamplesWins) {
  // At wave number 1 the samples near 1.57 and 1.58 pass; the one near 1.56 just misses.
  const std::vector<double> xs = accumulatedSamples();
  EXPECT_FALSE(coherent::crestTest(xs[1456], 1.0, 0.0));
  EXPECT_TRUE(coherent::crestTest(xs[1457], 1.0, 0.0));
  EXPECT_TRUE(coherent::crestTest(xs[1458], 1.0, 0.0));
  EXPECT_FALSE(coherent::crestTest(xs[1459], 1.0, 0.0));
  EXPECT_EQ(xs[1457], 1.5699999999997682);
  EXPECT_EQ(xs[1458], 1.5799999999997683);
}

TEST(TwoWaveScene, FirstRedrawDrawsWaveOneHollowAndEveryLaterOneFilled) {
  Lab lab;
  RecordingCanvas canvas;
  coherent::hoverRedraw(lab.state, canvas);
  TwoWaves first = twoWaves(canvas);
  ASSERT_EQ(first.wave1.size(), kChain);
  for (const CanvasCall& c : first.wave1) ASSERT_FALSE(c.filled);
  for (const CanvasCall& c : first.wave2) {
    ASSERT_TRUE(c.filled);
    ASSERT_EQ(c.fillColor, kNearBlack);
  }

  canvas.clear();
  coherent::hoverRedraw(lab.state, canvas);
  const TwoWaves later = twoWaves(canvas);
  ASSERT_EQ(later.wave1.size(), kChain);
  for (const auto* chain : {&later.wave1, &later.wave2}) {
    for (const CanvasCall& c : *chain) {
      ASSERT_TRUE(c.filled);
      ASSERT_EQ(c.fillColor, kNearBlack);
    }
  }
}

struct MarkerCase {
  const char* name;
  Step step;
  int clicks;
  const char* phaseText;
  double markerX;
};

TEST(TwoWaveScene, PhaseClicksMoveTheMarkerOfTheirWaveOnly) {
  const MarkerCase cases[] = {
      {"one down click", phaseUp(Wave::One), 1, " .224", 1.35},
      {"two down clicks", phaseUp(Wave::One), 2, " .448", 1.13},
      {"seven down clicks", phaseUp(Wave::One), 7, " 1.568", 0.01},
      {"fourteen down clicks", phaseUp(Wave::One), 14, " 3.136", -1.56},
      {"one up click", phaseDown(Wave::One), 1, "-.224", 1.8},
      {"fourteen up clicks", phaseDown(Wave::One), 14, "-3.136", 4.71},
  };
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lab lab;
    RecordingCanvas canvas;
    runTimes(lab, canvas, c.step, c.clicks);
    EXPECT_EQ(lab.state.wave1.phase.Text(), c.phaseText);
    canvas.clear();
    coherent::redrawWaves(lab.state, canvas, coherent::Background);
    const TwoWaves waves = twoWaves(canvas);
    EXPECT_NEAR(waves.marker1.x1, c.markerX, 1e-6);
    EXPECT_NEAR(waves.marker1.y1, 3.0, 1e-3);  // on the crest of wave 1
    EXPECT_NEAR(waves.marker2.x1, 1.58, 1e-6);
  }
}

TEST(TwoWaveScene, AtWaveNumber108TheMarkerTakesTheLastPassingSample) {
  Lab lab;
  RecordingCanvas canvas;
  coherent::stepWaveNumber(lab.state, canvas, Wave::One, +1);
  ASSERT_EQ(lab.state.wave1.waveNumber.Read(), 1.08);
  const TwoWaves waves = twoWaves(canvas);
  EXPECT_NEAR(waves.marker1.x1, 1.46, 1e-6);
  EXPECT_NEAR(waves.marker1.y1, std::sin(1.08 * 1.46) + 2.0, 1e-5);
  EXPECT_NEAR(waves.marker2.x1, 1.58, 1e-6);
}

struct CrestLeavesCase {
  const char* name;
  const char* waveNumberText;
  int downClicksToLeave;  // the first net down click whose crest lies off the chain
  int upClicksToLeave;
};

// Clicks on wave 1's phase, all but the last on a canvas nobody looks at.
TwoWaves afterPhaseClicks(Lab& lab, Step step, int clicks) {
  NullCanvas nowhere;
  runTimes(lab, nowhere, step, clicks - 1);
  RecordingCanvas canvas;
  run(lab, canvas, step);
  return twoWaves(canvas);
}

TEST(TwoWaveScene, WaveOneWithoutItsCrestInViewIsMarkedAtTheCentre) {
  const CrestLeavesCase cases[] = {
      {"wave number 1", "1", 66, 52},
      {"wave number 0.52", " .52", 38, 24},
      {"wave number 1.32", " 1.32", 84, 70},
  };
  for (const CrestLeavesCase& c : cases) {
    for (const auto& [step, leave] : {std::pair{phaseUp(Wave::One), c.downClicksToLeave},
                                      std::pair{phaseDown(Wave::One), c.upClicksToLeave}}) {
      SCOPED_TRACE(std::string(c.name) + ", " + nameOf(step));
      {
        Lab lab;
        lab.state.wave1.waveNumber.SetText(c.waveNumberText);
        const TwoWaves waves = afterPhaseClicks(lab, step, leave - 1);
        // Still on the crest (within the test's window), which now lies within 0.224 / k of the
        // edge.
        const double k = lab.state.wave1.waveNumber.Read();
        const double crestX = (1.57 - lab.state.wave1.phase.Read()) / k;
        EXPECT_NEAR(waves.marker1.x1, crestX, 0.01 / k + 1e-5);
        EXPECT_GT(std::fabs(crestX), 13.0 - 0.224 / k);
        EXPECT_NEAR(waves.marker1.y1, 3.0, 1e-3);
      }
      {
        Lab lab;
        lab.state.wave1.waveNumber.SetText(c.waveNumberText);
        const TwoWaves waves = afterPhaseClicks(lab, step, leave);
        EXPECT_EQ(waves.marker1.x1, 0.0f);
        EXPECT_EQ(waves.marker1.y1, 0.0f);
        EXPECT_NEAR(waves.marker2.x1, 1.58, 1e-6);  // wave 2 keeps its own crest
        EXPECT_NEAR(waves.marker2.y1, 0.0, 1e-3);
      }
    }
  }
}

TEST(TwoWaveScene, WaveTwoWithoutItsCrestInViewIsMarkedOnWaveOnesMarker) {
  Lab lab;
  const TwoWaves waves = afterPhaseClicks(lab, phaseUp(Wave::Two), 66);
  EXPECT_NEAR(waves.marker1.x1, 1.58, 1e-6);
  EXPECT_EQ(waves.marker2.x1, waves.marker1.x1);
  EXPECT_EQ(waves.marker2.y1, waves.marker1.y1);
}

TEST(TwoWaveScene, BothWithoutTheirCrestsInViewAreMarkedAtTheCentre) {
  Lab lab;
  NullCanvas nowhere;
  runTimes(lab, nowhere, phaseUp(Wave::Two), 66);
  const TwoWaves waves = afterPhaseClicks(lab, phaseUp(Wave::One), 66);
  EXPECT_EQ(waves.marker1.x1, 0.0f);
  EXPECT_EQ(waves.marker1.y1, 0.0f);
  EXPECT_EQ(waves.marker2.x1, 0.0f);
  EXPECT_EQ(waves.marker2.y1, 0.0f);
}

TEST(TwoWaveScene, TheSameFieldsGiveTheSamePictureWhateverTheClicks) {
  Lab viaWave2First;
  Lab viaWave1First;
  RecordingCanvas a;
  RecordingCanvas b;
  coherent::stepPhase(viaWave2First.state, a, Wave::Two, +1);
  coherent::stepPhase(viaWave2First.state, a, Wave::One, +1);
  coherent::stepPhase(viaWave1First.state, b, Wave::One, +1);
  coherent::stepPhase(viaWave1First.state, b, Wave::Two, +1);
  a.clear();
  b.clear();
  coherent::redrawWaves(viaWave2First.state, a, coherent::Background);
  coherent::redrawWaves(viaWave1First.state, b, coherent::Background);
  EXPECT_TRUE(samePicture(a, b));
  // Both waves one step down: both markers at 1.35, one above the other.
  const TwoWaves waves = twoWaves(a);
  EXPECT_NEAR(waves.marker1.x1, 1.35, 1e-6);
  EXPECT_EQ(waves.marker2.x1, waves.marker1.x1);
  EXPECT_GT(waves.marker1.y1, waves.marker2.y1 + 2.9f);

  // Down and back up again draws the first picture.
  Lab roundTrip;
  RecordingCanvas c;
  coherent::stepPhase(roundTrip.state, c, Wave::One, +1);
  coherent::stepPhase(roundTrip.state, c, Wave::One, -1);
  coherent::stepVerticalOffset(roundTrip.state, c, -1);
  coherent::stepVerticalOffset(roundTrip.state, c, +1);
  c.clear();
  coherent::redrawWaves(roundTrip.state, c, coherent::Background);
  Lab untouched;
  EXPECT_TRUE(samePicture(c, secondHoverRedraw(untouched)));
}

TEST(WaveColour, StoredComponentsAreDrawnWithinTheCanvasRange) {
  struct Case {
    const char* name;
    double stored;
    int drawn;
  };
  const Case cases[] = {
      {"zero", 0.0, 0},
      {"inside", 128.0, 128},
      {"top", 255.0, 255},
      {"just above", 256.0, 255},
      {"red after a visit above 1.08", 280.0, 255},
      {"top of the 16-bit range", 32767.0, 255},
      {"past the 16-bit range", 32800.0, 255},
      {"far past any int", 1e300, 255},
      {"green after eight red steps", -30.0, 0},
      {"just below", -1.0, 0},
      {"far below any int", -1e300, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(coherent::drawnComponent(c.stored), c.drawn) << c.name;
  }
}

TEST(WaveColour, EveryRedrawDrawsTheStoredColourClamped) {
  Lab lab;
  lab.state.wave1.waveColor.red.SetText(" 1000000000000000000000");
  lab.state.wave1.waveColor.green.SetText("-30");
  lab.state.wave1.waveColor.blue.SetText(" 77");
  lab.state.wave2.waveColor.red.SetText("-1000000000000000000000");
  lab.state.wave2.waveColor.green.SetText(" 32800");
  lab.state.wave2.waveColor.blue.SetText(" 255");
  const TwoWaves waves = twoWaves(secondHoverRedraw(lab));
  ASSERT_EQ(waves.wave1.size(), kChain);
  EXPECT_EQ(waves.wave1.front().color, (ui::Rgb{255, 0, 77}));
  EXPECT_EQ(waves.wave1.back().color, (ui::Rgb{255, 0, 77}));
  EXPECT_EQ(waves.wave2.front().color, (ui::Rgb{0, 255, 255}));
  EXPECT_EQ(waves.wave2.back().color, (ui::Rgb{0, 255, 255}));
  // The stored texts are left as they were.
  EXPECT_EQ(lab.state.wave1.waveColor.green.Text(), "-30");
  EXPECT_EQ(lab.state.wave2.waveColor.green.Text(), " 32800");
}

struct ExtremeCase {
  const char* name;
  std::function<void(Lab&)> setUp;
};

const std::vector<ExtremeCase>& extremeCases() {
  static const std::vector<ExtremeCase> cases = {
      {"wave 2 a million units up",
       [](Lab& l) { l.state.wave2.verticalOffset.SetText(" 1000000"); }},
      {"wave 2 a million units down",
       [](Lab& l) { l.state.wave2.verticalOffset.SetText("-1000000"); }},
      {"a million phase steps either way",
       [](Lab& l) {
         l.state.wave1.phaseStepCount.SetText(" 1000000");
         l.state.wave1.phase.SetText("-224000");
         l.state.wave2.phaseStepCount.SetText("-1000000");
         l.state.wave2.phase.SetText(" 224000");
       }},
      {"a million phase steps, the waves coinciding",
       [](Lab& l) {
         l.state.wave1.phaseStepCount.SetText("-1000000");
         l.state.wave1.phase.SetText(" 224000");
         l.state.wave2.phaseStepCount.SetText("-1000000");
         l.state.wave2.phase.SetText(" 224000");
         l.state.wave2.verticalOffset.SetText(" 2");
       }},
  };
  return cases;
}

TEST(ExtremeStates, AreDrawnOnTheRecordingCanvas) {
  for (const ExtremeCase& c : extremeCases()) {
    SCOPED_TRACE(c.name);
    Lab lab;
    c.setUp(lab);
    RecordingCanvas canvas;
    coherent::hoverRedraw(lab.state, canvas);
    EXPECT_EQ(canvas.drawingCalls(), 5206u);
    for (const CanvasCall& call : canvas.ofKind(CallKind::Circle)) {
      ASSERT_TRUE(std::isfinite(call.x1) && std::isfinite(call.y1));
    }
    canvas.clear();
    coherent::stepPhase(lab.state, canvas, Wave::One, +1);
    coherent::stepVerticalOffset(lab.state, canvas, -1);
    coherent::stepWaveNumber(lab.state, canvas, Wave::Two, +1);
    EXPECT_GT(canvas.drawingCalls(), 0u);
  }
}

TEST(ExtremeStates, FarOffTheCanvasWaveTwoKeepsItsMarkerOnItself) {
  Lab lab;
  lab.state.wave2.verticalOffset.SetText(" 1000000");
  const TwoWaves waves = twoWaves(secondHoverRedraw(lab));
  EXPECT_NEAR(waves.marker2.x1, 1.58, 1e-6);
  EXPECT_NEAR(waves.marker2.y1, 1000001.0, 0.5);
  EXPECT_NEAR(waves.marker1.y1, 3.0, 1e-3);
}

TEST(ExtremeStates, AMillionStepsLeaveNeitherCrestInView) {
  Lab lab;
  extremeCases()[2].setUp(lab);
  const TwoWaves waves = twoWaves(secondHoverRedraw(lab));
  EXPECT_EQ(waves.marker1.x1, 0.0f);
  EXPECT_EQ(waves.marker2.x1, 0.0f);
  EXPECT_EQ(waves.marker2.y1, 0.0f);
}

TEST(ExtremeStates, AreDrawnOnTheRasterCanvas) {
  for (const ExtremeCase& c : extremeCases()) {
    SCOPED_TRACE(c.name);
    Lab lab;
    c.setUp(lab);
    ui::RasterCanvas canvas(support::LaboratoryCanvasWidth, support::LaboratoryCanvasHeight);
    coherent::hoverRedraw(lab.state, canvas);
    coherent::stepPhase(lab.state, canvas, Wave::One, +1);
    coherent::stepVerticalOffset(lab.state, canvas, -1);
    coherent::stepWaveNumber(lab.state, canvas, Wave::One, -1);
    EXPECT_EQ(canvas.image().pixel(1, 1), qRgb(150, 150, 160));
  }
}

}  // namespace
}  // namespace coherent_test
