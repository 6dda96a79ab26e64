#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/coherent/Lab.h"

namespace coherent_test {
namespace {

constexpr ui::Rgb kGrey{150, 150, 150};
constexpr ui::Rgb kNearBlack{5, 5, 5};

enum class Drawn { BothWaves, Resultant, Cancellation, Unexpected };

const char* nameOf(Drawn d) {
  switch (d) {
    case Drawn::BothWaves:
      return "both waves";
    case Drawn::Resultant:
      return "resultant wave";
    case Drawn::Cancellation:
      return "cancellation line";
    case Drawn::Unexpected:
      return "something unexpected";
  }
  return "?";
}

// What one click drew after its grey background.
Drawn drawnAfterBackground(const RecordingCanvas& canvas) {
  const auto& calls = canvas.calls();
  if (calls.size() < 3 || calls[0].kind != CallKind::Scale ||
      calls[1].kind != CallKind::FilledBox || !(calls[1].color == kGrey)) {
    return Drawn::Unexpected;
  }
  const std::size_t circles = canvas.count(CallKind::Circle);
  const std::size_t lines = canvas.count(CallKind::Line);
  const std::size_t fills = canvas.count(CallKind::FillStyle) + canvas.count(CallKind::FillColor);
  if (circles == 2 * kChain + 2 && lines == 0 && fills == 4) return Drawn::BothWaves;
  if (circles == kChain && lines == 0 && fills == 0 && calls.size() == kChain + 2) {
    return Drawn::Resultant;
  }
  if (circles == 0 && lines == 1 && calls.size() == 3 && calls[2].kind == CallKind::Line) {
    return Drawn::Cancellation;
  }
  return Drawn::Unexpected;
}

// Clicks in turn on one recording canvas; it holds only what the last click drew.
void clickAll(Lab& lab, RecordingCanvas& canvas, const std::vector<Button>& buttons) {
  for (Button b : buttons) {
    canvas.clear();
    click(lab, canvas, b);
  }
}

std::vector<Button> repeated(Button b, int times) { return std::vector<Button>(times, b); }

struct SuperpositionRow {
  const char* name;
  int steps;  // |c1 - c2|
  bool equalWaveNumbers;
  bool equalOffsets;
  Drawn drawn;
  const char* display;
};

const SuperpositionRow kRows[] = {
    {"r0_EqualOffsets", 0, true, true, Drawn::Resultant, " 0"},
    {"r0_OffsetsDiffer", 0, true, false, Drawn::BothWaves, " 0"},
    {"Steps1_EqualOffsets", 1, true, true, Drawn::BothWaves, " .035"},
    {"Steps1_OffsetsDiffer", 1, true, false, Drawn::BothWaves, " .035"},
    {"Steps2_EqualOffsets", 2, true, true, Drawn::BothWaves, " .07"},
    {"Steps2_OffsetsDiffer", 2, true, false, Drawn::BothWaves, " .07"},
    {"Steps7_EqualOffsets", 7, true, true, Drawn::BothWaves, " .25"},
    {"Steps7_OffsetsDiffer", 7, true, false, Drawn::BothWaves, " .25"},
    {"r1_EqualOffsets", 14, true, true, Drawn::Cancellation, " .5"},
    {"r1_OffsetsDiffer", 14, true, false, Drawn::BothWaves, " .5"},
    {"Steps21_EqualOffsets", 21, true, true, Drawn::BothWaves, " .75"},
    {"Steps21_OffsetsDiffer", 21, true, false, Drawn::BothWaves, " .75"},
    {"r2_EqualOffsets", 28, true, true, Drawn::Resultant, " 1"},
    {"r2_OffsetsDiffer", 28, true, false, Drawn::BothWaves, " 1"},
    {"r3_EqualOffsets", 42, true, true, Drawn::Cancellation, " 1.5"},
    {"r3_OffsetsDiffer", 42, true, false, Drawn::BothWaves, " 1.5"},
    {"WaveNumbersDiffer_r0_EqualOffsets", 0, false, true, Drawn::BothWaves, ""},
    {"WaveNumbersDiffer_Steps1_OffsetsDiffer", 1, false, false, Drawn::BothWaves, ""},
    {"WaveNumbersDiffer_r1_EqualOffsets", 14, false, true, Drawn::BothWaves, ""},
    {"WaveNumbersDiffer_r2_EqualOffsets", 28, false, true, Drawn::BothWaves, ""},
    {"WaveNumbersDiffer_Steps21_EqualOffsets", 21, false, true, Drawn::BothWaves, ""},
};

class SuperpositionRule : public ::testing::TestWithParam<std::tuple<SuperpositionRow, int>> {};

TEST_P(SuperpositionRule, WorkedCase) {
  const auto& [row, sign] = GetParam();
  std::vector<Button> clicks;
  if (row.equalOffsets) clicks = repeated(Button::Command4, 3);
  if (!row.equalWaveNumbers) clicks.push_back(Button::Command1);  // wave 1 at 1.08
  // c1 - c2 = sign * steps, reached by up clicks on one wave; equal counts by one click on each.
  if (row.steps == 0) {
    clicks.push_back(sign > 0 ? Button::Command7 : Button::Command6);
    clicks.push_back(sign > 0 ? Button::Command24 : Button::Command23);
  } else {
    const auto more = repeated(sign > 0 ? Button::Command7 : Button::Command24, row.steps);
    clicks.insert(clicks.end(), more.begin(), more.end());
  }

  Lab lab;
  RecordingCanvas canvas;
  lab.text23.watch(&canvas);
  clickAll(lab, canvas, clicks);

  ASSERT_EQ(lab.text12.Read() - lab.text11.Read(), sign * row.steps);
  EXPECT_EQ(drawnAfterBackground(canvas), row.drawn)
      << "drew " << nameOf(drawnAfterBackground(canvas));
  EXPECT_EQ(lab.text23.Text(), row.display);
  // Written on the fresh background, before anything is drawn on it.
  EXPECT_EQ(lab.text23.callsAtLastWrite, std::optional<std::size_t>{2});
}

void PrintTo(const SuperpositionRow& row, std::ostream* out) { *out << row.name; }

INSTANTIATE_TEST_SUITE_P(
    BothSigns, SuperpositionRule,
    ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Values(1, -1)),
    [](const ::testing::TestParamInfo<SuperpositionRule::ParamType>& testInfo) {
      return std::string(std::get<0>(testInfo.param).name) +
             (std::get<1>(testInfo.param) > 0 ? "_Wave1Ahead" : "_Wave2Ahead");
    });

TEST(Superposition, HalfWavesAndPathDifference) {
  EXPECT_EQ(coherent::halfWaves(-1, 13), 1.0);
  EXPECT_EQ(coherent::halfWaves(13, -1), 1.0);
  EXPECT_EQ(coherent::halfWaves(0, 7), 0.5);
  EXPECT_EQ(coherent::pathDifference(coherent::halfWaves(0, 1)), 0.035);
  EXPECT_EQ(coherent::pathDifference(coherent::halfWaves(3, 0)), 0.105);  // 21.43 cut to 21
  EXPECT_EQ(coherent::pathDifference(3.0), 1.5);
}

TEST(Superposition, ResultantIsWaveTwoDoubledInItsOwnColourWithoutAMarker) {
  Lab lab;
  RecordingCanvas canvas;
  clickAll(lab, canvas, repeated(Button::Command4, 3));
  lab.text20.SetText(" 10");
  lab.text21.SetText(" 20");
  lab.text22.SetText(" 30");
  clickAll(lab, canvas, {Button::Command6, Button::Command23});

  ASSERT_EQ(drawnAfterBackground(canvas), Drawn::Resultant);
  EXPECT_EQ(lab.text23.Text(), " 0");
  const std::vector<CanvasCall> circles = canvas.ofKind(CallKind::Circle);
  const std::vector<double> xs = accumulatedSamples();
  ASSERT_EQ(circles.size(), xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    ASSERT_EQ(circles[i].x1, static_cast<float>(xs[i])) << "sample " << i;
    ASSERT_NEAR(circles[i].y1, 2.0 * std::sin(xs[i] + 0.224) + 2.0, 2e-6) << "sample " << i;
    ASSERT_EQ(circles[i].radius, 0.05f);
    ASSERT_EQ(circles[i].color, (ui::Rgb{10, 20, 30})) << "sample " << i;
    // The fill the earlier markers left behind.
    ASSERT_TRUE(circles[i].filled);
    ASSERT_EQ(circles[i].fillColor, kNearBlack);
  }

  // One more step on either wave parts them again.
  clickAll(lab, canvas, {Button::Command6});
  EXPECT_EQ(drawnAfterBackground(canvas), Drawn::BothWaves);
  EXPECT_EQ(lab.text23.Text(), " .035");
}

TEST(Superposition, HalfAPeriodApartTheWavesCancelToABlackLine) {
  Lab lab;
  RecordingCanvas canvas;
  clickAll(lab, canvas, repeated(Button::Command4, 3));
  clickAll(lab, canvas, repeated(Button::Command6, 14));
  ASSERT_EQ(drawnAfterBackground(canvas), Drawn::Cancellation);
  const CanvasCall line = canvas.ofKind(CallKind::Line).at(0);
  EXPECT_EQ(line.x1, -13.0f);
  EXPECT_EQ(line.y1, 2.0f);
  EXPECT_EQ(line.x2, 13.0f);
  EXPECT_EQ(line.y2, 2.0f);
  EXPECT_EQ(line.color, (ui::Rgb{0, 0, 0}));
  EXPECT_EQ(lab.text23.Text(), " .5");

  clickAll(lab, canvas, repeated(Button::Command6, 14));
  EXPECT_EQ(drawnAfterBackground(canvas), Drawn::Resultant);
  EXPECT_EQ(lab.text23.Text(), " 1");
}

TEST(PhaseButtons, EachStepsItsOwnWavesPhaseAndCount) {
  struct Case {
    Button button;
    const char* wave1Count;
    const char* wave1Phase;
    const char* wave2Count;
    const char* wave2Phase;
  };
  const Case cases[] = {
      {Button::Command6, "-1", " .224", "0", "0"},
      {Button::Command7, " 1", "-.224", "0", "0"},
      {Button::Command23, "0", "0", "-1", " .224"},
      {Button::Command24, "0", "0", " 1", "-.224"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.button));
    Lab lab;
    RecordingCanvas canvas;
    click(lab, canvas, c.button);
    EXPECT_EQ(lab.text24.Text(), " 1");
    EXPECT_EQ(lab.text12.Text(), c.wave1Count);
    EXPECT_EQ(lab.text2.Text(), c.wave1Phase);
    EXPECT_EQ(lab.text11.Text(), c.wave2Count);
    EXPECT_EQ(lab.text16.Text(), c.wave2Phase);
    EXPECT_EQ(lab.text23.Text(), " .035");
    EXPECT_EQ(drawnAfterBackground(canvas), Drawn::BothWaves);
  }
}

TEST(PhaseButtons, DownAndBackUpGivesZeroTextsAndTheFirstPicture) {
  Lab lab;
  RecordingCanvas canvas;
  clickAll(lab, canvas, {Button::Command6, Button::Command7});
  EXPECT_EQ(lab.text12.Text(), " 0");
  EXPECT_EQ(lab.text2.Text(), " 0");
  EXPECT_EQ(lab.text23.Text(), " 0");
  EXPECT_EQ(lab.text24.Text(), " 2");
  ASSERT_EQ(drawnAfterBackground(canvas), Drawn::BothWaves);
  const TwoWaves waves = twoWaves(canvas);
  EXPECT_NEAR(waves.marker1.x1, 1.58, 1e-6);
  EXPECT_NEAR(waves.marker2.x1, 1.58, 1e-6);
}

TEST(PhaseButtons, FourteenUpClicksOnWaveTwoMakeHalfAWavelength) {
  Lab lab;
  RecordingCanvas canvas;
  clickAll(lab, canvas, repeated(Button::Command24, 14));
  EXPECT_EQ(lab.text11.Text(), " 14");
  EXPECT_EQ(lab.text16.Text(), "-3.136");
  EXPECT_EQ(lab.text23.Text(), " .5");
  ASSERT_EQ(drawnAfterBackground(canvas), Drawn::BothWaves);
  EXPECT_NEAR(twoWaves(canvas).marker2.x1, 4.71, 1e-6);
}

TEST(PhaseButtons, ThePhaseGoesOnFromItsTextWithoutDrift) {
  double runningSum = 0.0;
  for (int i = 0; i < 14; ++i) runningSum += coherent::PhaseStep;
  ASSERT_NE(runningSum, 3.136);

  Lab lab;
  NullCanvas nowhere;
  clickTimes(lab, nowhere, Button::Command6, 14);
  EXPECT_EQ(lab.text2.Text(), " 3.136");
  EXPECT_EQ(lab.text2.Read(), 3.136);
}

TEST(PathDifferenceDisplay, IsWrittenByThePhaseButtonsAndNothingElse) {
  const Button others[] = {Button::Command1,  Button::Command5, Button::Command21,
                           Button::Command22, Button::Command3, Button::Command4};
  for (Button other : others) {
    SCOPED_TRACE(nameOf(other));
    Lab lab;
    RecordingCanvas canvas;
    click(lab, canvas, Button::Command6);
    ASSERT_EQ(lab.text23.Text(), " .035");
    lab.text23.SetText("typed");  // the learner may type into it; nothing reads it
    const int writes = lab.text23.writes;
    click(lab, canvas, other);
    EXPECT_EQ(lab.text23.Text(), "typed");
    EXPECT_EQ(lab.text23.writes, writes);
    click(lab, canvas, Button::Command7);
    EXPECT_NE(lab.text23.Text(), "typed");
  }
}

TEST(PathDifferenceDisplay, StaysEmptyUntilTheFirstPhaseClick) {
  Lab lab;
  RecordingCanvas canvas;
  coherent::hoverRedraw(lab.state, canvas);
  clickAll(lab, canvas, {Button::Command1, Button::Command5, Button::Command4, Button::Command3});
  EXPECT_EQ(lab.text23.Text(), "");
  EXPECT_EQ(lab.text23.writes, 0);
}

}  // namespace
}  // namespace coherent_test
