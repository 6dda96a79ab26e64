#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/coherent/Lab.h"
#include "ui/core/StateField.h"

namespace coherent_test {
namespace {

constexpr ui::Rgb kGrey{150, 150, 150};
constexpr ui::Rgb kBluish{150, 150, 160};
constexpr ui::Rgb kGreen{0, 250, 0};

struct Counters {
  double violet;
  double red;
};

struct Stored {
  double red, green, blue;
};

// The fields of one wave as the tests look at them.
struct WaveView {
  ui::StateField& waveNumber;
  ui::StateField& violetSteps;
  ui::StateField& redSteps;
  ui::StateField& red;
  ui::StateField& green;
  ui::StateField& blue;
};

WaveView view(Lab& lab, coherent::Wave wave) {
  if (wave == coherent::Wave::One) {
    return {lab.text1, lab.text3, lab.text4, lab.text6, lab.text7, lab.text8};
  }
  return {lab.text15, lab.text17, lab.text18, lab.text20, lab.text21, lab.text22};
}

Button down(coherent::Wave w) {
  return w == coherent::Wave::One ? Button::Command1 : Button::Command21;
}
Button up(coherent::Wave w) {
  return w == coherent::Wave::One ? Button::Command5 : Button::Command22;
}

std::vector<CanvasCall> chainOf(const TwoWaves& waves, coherent::Wave w) {
  return w == coherent::Wave::One ? waves.wave1 : waves.wave2;
}
std::vector<CanvasCall> otherChainOf(const TwoWaves& waves, coherent::Wave w) {
  return w == coherent::Wave::One ? waves.wave2 : waves.wave1;
}

void expectStored(const WaveView& v, Stored s) {
  EXPECT_EQ(v.red.Read(), s.red);
  EXPECT_EQ(v.green.Read(), s.green);
  EXPECT_EQ(v.blue.Read(), s.blue);
}

void expectChainColour(const std::vector<CanvasCall>& chain, ui::Rgb colour) {
  ASSERT_EQ(chain.size(), kChain);
  for (const CanvasCall& c : chain) ASSERT_EQ(c.color, colour);
}

struct FirstPassRow {
  const char* name;
  bool downTriangle;
  int clicks;
  double waveNumber;
  Counters counters;
  ui::Rgb colour;
};

const FirstPassRow kFirstPass[] = {
    {"Down1_108", true, 1, 1.08, {0, 0}, {0, 250, 240}},
    {"Down2_116", true, 2, 1.16, {1, 0}, {50, 0, 250}},
    {"Down3_124", true, 3, 1.24, {2, 0}, {100, 0, 250}},
    {"Down4_132", true, 4, 1.32, {3, 0}, {150, 0, 250}},
    {"Up1_092", false, 1, 0.92, {0, 1}, {250, 215, 0}},
    {"Up2_084", false, 2, 0.84, {0, 2}, {250, 180, 0}},
    {"Up3_076", false, 3, 0.76, {0, 3}, {250, 145, 0}},
    {"Up4_068", false, 4, 0.68, {0, 4}, {250, 110, 0}},
    {"Up5_060", false, 5, 0.6, {0, 5}, {250, 75, 0}},
    {"Up6_052", false, 6, 0.52, {0, 6}, {250, 40, 0}},
};

class FirstPass : public ::testing::TestWithParam<std::tuple<FirstPassRow, coherent::Wave>> {};

TEST_P(FirstPass, ColourFollowsTheWaveNumber) {
  const auto& [row, wave] = GetParam();
  Lab lab;
  RecordingCanvas canvas;
  const auto before = lab.texts();
  for (int i = 0; i < row.clicks; ++i) {
    canvas.clear();
    click(lab, canvas, row.downTriangle ? down(wave) : up(wave));
  }
  const WaveView v = view(lab, wave);
  EXPECT_EQ(v.waveNumber.Read(), row.waveNumber);
  EXPECT_EQ(v.violetSteps.Read(), row.counters.violet);
  EXPECT_EQ(v.redSteps.Read(), row.counters.red);
  expectStored(v, {static_cast<double>(row.colour.red), static_cast<double>(row.colour.green),
                   static_cast<double>(row.colour.blue)});
  // A counter is written only inside its own zone.
  EXPECT_EQ((row.downTriangle ? v.redSteps : v.violetSteps).Text(), "0");

  const TwoWaves waves = twoWaves(canvas);
  expectChainColour(chainOf(waves, wave), row.colour);
  expectChainColour(otherChainOf(waves, wave), kGreen);
  EXPECT_EQ(canvas.calls().at(1).color, row.downTriangle ? kGrey : kBluish);

  // The other wave's fields are left alone.
  const auto after = lab.texts();
  const std::vector<std::string> otherFields =
      wave == coherent::Wave::One
          ? std::vector<std::string>{"Text15", "Text17", "Text18", "Text20", "Text21", "Text22"}
          : std::vector<std::string>{"Text1", "Text3", "Text4", "Text6", "Text7", "Text8"};
  for (const std::string& name : otherFields) EXPECT_EQ(after.at(name), before.at(name)) << name;
  EXPECT_EQ(lab.text24.Read(), row.clicks);
}

void PrintTo(const FirstPass::ParamType& param, std::ostream* out) {
  *out << std::get<0>(param).name
       << (std::get<1>(param) == coherent::Wave::One ? ", wave 1" : ", wave 2");
}

INSTANTIATE_TEST_SUITE_P(BothWaves, FirstPass,
                         ::testing::Combine(::testing::ValuesIn(kFirstPass),
                                            ::testing::Values(coherent::Wave::One,
                                                              coherent::Wave::Two)),
                         [](const ::testing::TestParamInfo<FirstPass::ParamType>& testInfo) {
                           return std::string(std::get<0>(testInfo.param).name) +
                                  (std::get<1>(testInfo.param) == coherent::Wave::One ? "_Wave1"
                                                                                      : "_Wave2");
                         });

TEST(WaveNumberButtons, CountersDriftWithThePath) {
  struct Step {
    const char* name;
    bool downTriangle;
    double waveNumber;
    Counters counters;
    Stored stored;
    ui::Rgb drawn;
  };
  const Step steps[] = {
      {"down to 1.08", true, 1.08, {0, 0}, {0, 250, 240}, {0, 250, 240}},
      {"down to 1.16", true, 1.16, {1, 0}, {50, 0, 250}, {50, 0, 250}},
      {"down to 1.24", true, 1.24, {2, 0}, {100, 0, 250}, {100, 0, 250}},
      {"down to 1.32", true, 1.32, {3, 0}, {150, 0, 250}, {150, 0, 250}},
      {"up to 1.24", false, 1.24, {2, 0}, {100, 0, 250}, {100, 0, 250}},
      {"up to 1.16", false, 1.16, {1, 0}, {50, 0, 250}, {50, 0, 250}},
      {"up to 1.08", false, 1.08, {1, 0}, {30, 250, 240}, {30, 250, 240}},
      {"up to 1", false, 1.0, {1, 0}, {30, 250, 0}, {30, 250, 0}},
      {"up to 0.92", false, 0.92, {1, 1}, {280, 215, 0}, {255, 215, 0}},
      {"up to 0.84", false, 0.84, {1, 2}, {280, 180, 0}, {255, 180, 0}},
      {"up to 0.76", false, 0.76, {1, 3}, {280, 145, 0}, {255, 145, 0}},
      {"up to 0.68", false, 0.68, {1, 4}, {280, 110, 0}, {255, 110, 0}},
      {"up to 0.6", false, 0.6, {1, 5}, {280, 75, 0}, {255, 75, 0}},
      {"up to 0.52", false, 0.52, {1, 6}, {280, 40, 0}, {255, 40, 0}},
      {"down to 0.6", true, 0.6, {1, 5}, {280, 75, 0}, {255, 75, 0}},
      {"down to 0.68", true, 0.68, {1, 4}, {280, 110, 0}, {255, 110, 0}},
      {"down to 0.76", true, 0.76, {1, 3}, {280, 145, 0}, {255, 145, 0}},
      {"down to 0.84", true, 0.84, {1, 2}, {280, 180, 0}, {255, 180, 0}},
      {"down to 0.92", true, 0.92, {1, 1}, {280, 215, 0}, {255, 215, 0}},
      {"back at 1", true, 1.0, {1, 1}, {30, 215, 0}, {30, 215, 0}},
  };
  for (coherent::Wave wave : {coherent::Wave::One, coherent::Wave::Two}) {
    Lab lab;
    RecordingCanvas canvas;
    const WaveView v = view(lab, wave);
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(wave == coherent::Wave::One ? "wave 1, " : "wave 2, ") + s.name);
      canvas.clear();
      click(lab, canvas, s.downTriangle ? down(wave) : up(wave));
      EXPECT_EQ(v.waveNumber.Read(), s.waveNumber);
      EXPECT_EQ(v.violetSteps.Read(), s.counters.violet);
      EXPECT_EQ(v.redSteps.Read(), s.counters.red);
      expectStored(v, s.stored);
      expectChainColour(chainOf(twoWaves(canvas), wave), s.drawn);
    }
  }
}

struct RefusalCase {
  const char* name;
  Button button;
  int acceptedClicks;
  double lastWaveNumber;
};

TEST(WaveNumberButtons, AStepPastALimitIsRefusedOnTheRawSumBeforeAnyWrite) {
  // The raw sums that meet the limits: 1.4000000000000001 would read back as 1.4 and pass.
  const double top = 1.32 + coherent::WaveNumberStep;
  EXPECT_EQ(top, 1.4000000000000001);
  EXPECT_GT(top, coherent::MaxWaveNumber);
  EXPECT_EQ(ui::readNumber(ui::writeNumber(top)), 1.4);
  EXPECT_FALSE(ui::readNumber(ui::writeNumber(top)) > coherent::MaxWaveNumber);
  EXPECT_NEAR(0.52 - coherent::WaveNumberStep, 0.44, 1e-15);
  EXPECT_LT(0.52 - coherent::WaveNumberStep, coherent::MinWaveNumber);

  const RefusalCase cases[] = {
      {"wave 1 past 1.32", Button::Command1, 4, 1.32},
      {"wave 2 past 1.32", Button::Command21, 4, 1.32},
      {"wave 1 below 0.52", Button::Command5, 6, 0.52},
      {"wave 2 below 0.52", Button::Command22, 6, 0.52},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lab lab;
    RecordingCanvas canvas;
    clickTimes(lab, canvas, c.button, c.acceptedClicks);
    auto expected = lab.texts();
    canvas.clear();

    click(lab, canvas, c.button);
    EXPECT_TRUE(canvas.calls().empty()) << "a refused click leaves the picture as it was";
    expected["Text24"] = std::string(" ").append(std::to_string(c.acceptedClicks + 1));
    EXPECT_EQ(lab.texts(), expected);
    const bool wave1 = c.button == Button::Command1 || c.button == Button::Command5;
    EXPECT_EQ((wave1 ? lab.text1 : lab.text15).Read(), c.lastWaveNumber);

    // Refused again and again: only the count goes on.
    click(lab, canvas, c.button);
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ(lab.text24.Read(), c.acceptedClicks + 2);
  }
}

TEST(WaveNumberButtons, SteppedDownFrom116TheWaveReadsExactly108) {
  ASSERT_NE(1.16 - coherent::WaveNumberStep, 1.08);  // only the text round trip lands on 1.08
  Lab lab;
  lab.text1.SetText(" 1.16");
  lab.text3.SetText(" 1");
  RecordingCanvas canvas;
  click(lab, canvas, Button::Command5);
  EXPECT_EQ(lab.text1.Text(), " 1.08");
  EXPECT_EQ(lab.text1.Read(), 1.08);
  EXPECT_EQ(lab.text3.Text(), " 1");  // on the bound the violet steps stay
  EXPECT_EQ(lab.text4.Text(), "0");
  expectStored(view(lab, coherent::Wave::One), {30, 250, 240});
  expectChainColour(twoWaves(canvas).wave1, {30, 250, 240});
  EXPECT_EQ(canvas.calls().at(1).color, kBluish);
}

TEST(WaveNumberButtons, UpAndBackDownLeavesOneRedStep) {
  Lab lab;
  RecordingCanvas canvas;
  click(lab, canvas, Button::Command5);
  canvas.clear();
  click(lab, canvas, Button::Command1);
  EXPECT_EQ(lab.text1.Read(), 1.0);
  EXPECT_EQ(lab.text4.Read(), 1.0);
  expectStored(view(lab, coherent::Wave::One), {0, 215, 0});
  expectChainColour(twoWaves(canvas).wave1, {0, 215, 0});
}

TEST(WaveNumberButtons, UpTrianglesPaintABluishBackground) {
  const std::pair<Button, ui::Rgb> cases[] = {{Button::Command1, kGrey},
                                              {Button::Command5, kBluish},
                                              {Button::Command21, kGrey},
                                              {Button::Command22, kBluish}};
  for (const auto& [button, background] : cases) {
    Lab lab;
    RecordingCanvas canvas;
    click(lab, canvas, button);
    const CanvasCall& box = canvas.calls().at(1);
    EXPECT_EQ(box.kind, CallKind::FilledBox) << nameOf(button);
    EXPECT_EQ(box.color, background) << nameOf(button);
  }
}

TEST(WaveNumberButtons, CoincidingWavesAreStillDrawnBothWithMarkers) {
  Lab lab;
  RecordingCanvas canvas;
  clickTimes(lab, canvas, Button::Command4, 3);
  click(lab, canvas, Button::Command6);
  click(lab, canvas, Button::Command23);
  ASSERT_EQ(lab.text23.Text(), " 0");
  const int writes = lab.text23.writes;
  click(lab, canvas, Button::Command1);
  canvas.clear();
  click(lab, canvas, Button::Command21);  // equal wave numbers, counts and offsets again

  ASSERT_EQ(lab.text1.Read(), lab.text15.Read());
  const TwoWaves waves = twoWaves(canvas);
  ASSERT_EQ(waves.wave2.size(), kChain);
  EXPECT_EQ(waves.wave2.front().y1, waves.wave1.front().y1);  // wave 2 drawn over wave 1
  EXPECT_EQ(canvas.count(CallKind::Line), 0u);
  EXPECT_EQ(lab.text23.Text(), " 0");
  EXPECT_EQ(lab.text23.writes, writes);
}

TEST(WaveNumberButtons, TheDisplayKeepsItsValueWhenTheWaveNumbersComeToDiffer) {
  Lab lab;
  RecordingCanvas canvas;
  click(lab, canvas, Button::Command6);
  click(lab, canvas, Button::Command1);
  EXPECT_EQ(lab.text23.Text(), " .035");
}

TEST(WaveNumberButtons, GreenBelowZeroIsStoredAndDrawnAsNone) {
  Lab lab;
  NullCanvas nowhere;
  for (Button b : {Button::Command5, Button::Command1, Button::Command5, Button::Command1}) {
    click(lab, nowhere, b);
  }
  expectStored(view(lab, coherent::Wave::One), {0, 180, 0});
  clickTimes(lab, nowhere, Button::Command5, 5);
  RecordingCanvas canvas;
  click(lab, canvas, Button::Command5);
  EXPECT_EQ(lab.text1.Read(), 0.52);
  EXPECT_EQ(lab.text4.Read(), 8.0);
  EXPECT_EQ(lab.text7.Text(), "-30");
  expectStored(view(lab, coherent::Wave::One), {250, -30, 0});
  expectChainColour(twoWaves(canvas).wave1, {250, 0, 0});

  // Every later redraw of that wave meets the stored component again.
  canvas.clear();
  click(lab, canvas, Button::Command3);
  expectChainColour(twoWaves(canvas).wave1, {250, 0, 0});
  EXPECT_EQ(lab.text7.Text(), "-30");
}

TEST(WaveNumberButtons, TwoThousandClicksTakeRedPastTheSixteenBitRange) {
  // 1 -> 1.08, then back and forth between 1.16 and 1.08: each visit above 1.08 adds a violet step.
  Lab lab;
  NullCanvas nowhere;
  click(lab, nowhere, Button::Command1);
  for (int i = 1; i < 1999; ++i)
    click(lab, nowhere, i % 2 == 1 ? Button::Command1 : Button::Command5);
  RecordingCanvas canvas;
  click(lab, canvas, Button::Command1);

  EXPECT_EQ(lab.text24.Text(), " 2000");
  EXPECT_EQ(lab.text1.Read(), 1.16);
  EXPECT_EQ(lab.text3.Text(), " 1000");
  EXPECT_EQ(lab.text6.Text(), " 50000");
  EXPECT_GT(lab.text6.Read(), 32767.0);
  expectChainColour(twoWaves(canvas).wave1, {255, 0, 250});

  canvas.clear();
  click(lab, canvas, Button::Command5);
  EXPECT_EQ(lab.text6.Text(), " 30000");
  expectStored(view(lab, coherent::Wave::One), {30000, 250, 240});
  expectChainColour(twoWaves(canvas).wave1, {255, 250, 240});
  expectChainColour(twoWaves(canvas).wave2, kGreen);
}

}  // namespace
}  // namespace coherent_test
