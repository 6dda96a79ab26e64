#include <gtest/gtest.h>

#include <string>

#include "tests/support/Fakes.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/young/SceneSections.h"
#include "ui/core/StateField.h"
#include "young/DoubleSlit.h"

namespace {

using namespace youngtest;
using support::FakeVisibility;
using support::RecordingCanvas;

// The laboratory window as the light buttons see it, at load.
class LightButtons : public ::testing::Test {
 protected:
  ui::StateField lightIndex{"-1"};
  FakeVisibility previousButton{false};
  young::SpectrumColors colors{};
  young::DoubleSlitState state{lightIndex, previousButton, colors};
  RecordingCanvas canvas;

  void next() { young::nextLight(state, canvas); }
  void previous() { young::previousLight(state, canvas); }

  // The light of the last drawing, told by its lamp; -1 when nothing was drawn.
  int drawnLight() const {
    if (canvas.calls().empty()) return -1;
    const SceneSections s(canvas.calls());
    EXPECT_EQ(canvas.drawingCalls(), 13001u);
    for (int k = 0; k < 8; ++k) {
      if (s.lamp[0].color == kLights[k]) return k;
    }
    return -2;
  }
};

TEST_F(LightButtons, FirstNextClickDrawsWhiteLightAndShowsThePreviousButton) {
  next();
  EXPECT_EQ(lightIndex.Text(), " 0");
  EXPECT_TRUE(previousButton.IsVisible());
  EXPECT_EQ(drawnLight(), 0);
  const SceneSections s(canvas.calls());
  EXPECT_EQ(s.central[0].color, kLights[0]);
}

TEST_F(LightButtons, NextStepsThroughEveryLightAndShowsThePreviousButtonEachTime) {
  for (int n = 0; n <= 7; ++n) {
    canvas.clear();
    next();
    EXPECT_EQ(lightIndex.Text(), std::string(" ").append(std::to_string(n)));
    EXPECT_EQ(drawnLight(), n);
    EXPECT_TRUE(previousButton.IsVisible());
    EXPECT_EQ(previousButton.changes, n + 1) << "click to light " << n;
  }
}

TEST_F(LightButtons, PreviousStepsBackToWhiteLightDrawingEachLight) {
  lightIndex.SetText(" 7");
  previousButton.SetVisible(true);
  const int shown = previousButton.changes;
  for (int n = 6; n >= 0; --n) {
    canvas.clear();
    previous();
    EXPECT_EQ(lightIndex.Text(), std::string(" ").append(std::to_string(n)));
    EXPECT_EQ(drawnLight(), n);
  }
  EXPECT_EQ(previousButton.changes, shown);
  EXPECT_TRUE(previousButton.IsVisible());
}

TEST_F(LightButtons, GoesOnFromTheStoredLight) {
  // As after a trip to another window: the field still holds the light last shown.
  lightIndex.SetText(" 3");
  next();
  EXPECT_EQ(lightIndex.Text(), " 4");
  EXPECT_EQ(drawnLight(), 4);
  previous();
  canvas.clear();
  previous();
  EXPECT_EQ(lightIndex.Text(), " 2");
  EXPECT_EQ(drawnLight(), 2);
}

TEST_F(LightButtons, NinthNextClickFromTheStartChangesNothing) {
  for (int i = 0; i < 8; ++i) next();
  ASSERT_EQ(lightIndex.Text(), " 7");
  const auto colorsBefore = colors;
  const int changes = previousButton.changes;
  canvas.clear();
  next();
  EXPECT_EQ(lightIndex.Text(), " 7");
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(previousButton.changes, changes);
  EXPECT_TRUE(sameTable(colors, colorsBefore));
}

struct RefusedCase {
  const char* name;
  const char* text;  // the field before the click
  bool visible;      // the previous button before the click
  bool nextButton;   // which button is clicked
};

class RefusedClick : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedClick, ChangesNothingAtAll) {
  const RefusedCase& rc = GetParam();
  ui::StateField lightIndex{rc.text};
  FakeVisibility previousButton{rc.visible};
  young::SpectrumColors colors{};
  scribble(colors, 0x333);
  const young::SpectrumColors before = colors;
  young::DoubleSlitState state{lightIndex, previousButton, colors};
  RecordingCanvas canvas;

  if (rc.nextButton) {
    young::nextLight(state, canvas);
  } else {
    young::previousLight(state, canvas);
  }
  EXPECT_EQ(lightIndex.Text(), rc.text);
  EXPECT_EQ(previousButton.changes, 0);
  EXPECT_EQ(previousButton.IsVisible(), rc.visible);
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_TRUE(sameTable(colors, before));
}

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

INSTANTIATE_TEST_SUITE_P(
    AtEitherEnd, RefusedClick,
    ::testing::Values(RefusedCase{"NextAtViolet", " 7", true, true},
                      RefusedCase{"PreviousAtWhite", " 0", true, false},
                      RefusedCase{"PreviousBeforeAnyLight", "-1", false, false}),
    [](const ::testing::TestParamInfo<RefusedCase>& row) { return std::string(row.param.name); });

}  // namespace
