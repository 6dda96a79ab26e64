#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "films/CoatingModel.h"
#include "films/WedgeFilm.h"
#include "tests/support/Fakes.h"
#include "tests/support/RecordingCanvas.h"

namespace {

using support::CallKind;
using support::CanvasCall;
using support::RecordingCanvas;
using ui::Rgb;

constexpr Rgb Incident{250, 0, 0};
constexpr Rgb Reflected{0, 250, 0};
constexpr Rgb Erase{250, 250, 250};
constexpr Rgb Film{138, 0, 253};

// Writes every change of an explanation box into the run's log.
class LoggedVisibility final : public ui::Visibility {
 public:
  LoggedVisibility(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  void SetVisible(bool visible) override {
    visible_ = visible;
    log_.push_back(name_ + (visible ? " shown" : " hidden"));
  }
  bool IsVisible() const override { return visible_; }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  bool visible_ = false;
};

// What was on show when a message box or a pause came.
struct Moment {
  std::size_t points;
  bool lastCallRefresh;
  bool reflectionBox, cancellationBox, energyBox;
};

struct CoatingRun {
  CoatingRun() {
    boxes.onShow = [this](const support::RecordingMessageBox::Box&) {
      log.push_back("box " + std::to_string(boxes.boxes.size()));
      atBoxes.push_back(now());
    };
  }
  Moment now() const {
    return {canvas.count(CallKind::PSet),
            !canvas.calls().empty() && canvas.calls().back().kind == CallKind::Refresh,
            reflectionBox.IsVisible(), cancellationBox.IsVisible(), energyBox.IsVisible()};
  }
  void withPauses() {
    model.framePause = [this] {
      log.push_back("pause");
      atPauses.push_back(now());
    };
  }

  ui::StateField filmClickCount{"0"};
  RecordingCanvas canvas;
  support::RecordingMessageBox boxes;
  std::vector<std::string> log;
  LoggedVisibility reflectionBox{"reflection box", log};
  LoggedVisibility cancellationBox{"cancellation box", log};
  LoggedVisibility energyBox{"energy box", log};
  films::CoatingModel model{filmClickCount,  canvas,    boxes, reflectionBox,
                            cancellationBox, energyBox, {}};
  std::vector<Moment> atBoxes;
  std::vector<Moment> atPauses;
};

// The strokes as the model describes them, each point worked out on its own.
enum class Form { Base, StoredShift, ShiftAtEachPoint, Moving };

double expectedY(Form form, double x, double centre, double drop) {
  double argument = 0;
  switch (form) {
    case Form::Base:
      argument = 0.2 * x + 0.88;
      break;
    case Form::StoredShift:
      argument = 0.2 * x + 4.0200000000000005;
      break;
    case Form::ShiftAtEachPoint:
      argument = (0.2 * x + 0.88) + 3.14;
      break;
    case Form::Moving:
      argument = 0.2 * x + 3.9;
      break;
  }
  return (5 * std::sin(argument) + centre) - drop;
}

struct ExpectedStroke {
  std::string name;
  Form form;
  double centre;
  double drop;  // the frames' erase and film strokes lie 2 below their centre
  double from;
  double to;
  Rgb color;
  std::size_t points;
};

std::vector<ExpectedStroke> script() {
  std::vector<ExpectedStroke> s = {
      {"W1", Form::Base, 35, 0, 0, 106, Incident, 10600},
      {"W2", Form::StoredShift, -20, 0, 98, 106, Reflected, 800},
      {"W3", Form::Base, 35, 0, 0, 114, Incident, 11400},
      {"W4", Form::StoredShift, 15, 0, 0, 98, Incident, 9800},
      {"W5", Form::Base, 0, 0, 0, 98, Reflected, 9800},
      {"W6", Form::StoredShift, -20, 0, 0, 98, Reflected, 9800},
      {"E1", Form::StoredShift, 15, 0, 0, 98, Erase, 9800},
      {"E2", Form::ShiftAtEachPoint, -20, 0, 0, 106, Erase, 10600},
      {"F1", Form::ShiftAtEachPoint, -20, 0, 98, 106, Film, 800},
  };
  double centre = -20;
  for (int j = 1; j <= 10; ++j) {
    centre += 2;
    const std::string frame = "frame " + std::to_string(j);
    s.push_back({frame + " erase", Form::Moving, centre, 2, 0, 106, Erase, 10600});
    s.push_back({frame + " film", Form::Moving, centre, 2, 98, 106, Film, 800});
    s.push_back({frame + " wave", Form::Moving, centre, 0, 0, 106, Reflected, 10600});
  }
  s.push_back({"E3", Form::Base, 0, 0, 0, 98, Erase, 9800});
  s.push_back({"E4", Form::Moving, 0, 0, 0, 98, Erase, 9800});
  s.push_back({"F2", Form::Moving, 0, 0, 98, 106, Film, 800});
  s.push_back({"W7", Form::Base, 35, 0, 0, 134, Incident, 13400});
  return s;
}

// The points of each stroke: every stroke ends with a Refresh.
std::vector<std::vector<CanvasCall>> strokesOf(const RecordingCanvas& canvas) {
  std::vector<std::vector<CanvasCall>> strokes;
  std::vector<CanvasCall> current;
  for (const CanvasCall& c : canvas.calls()) {
    if (c.kind == CallKind::PSet) current.push_back(c);
    if (c.kind == CallKind::Refresh) {
      strokes.push_back(current);
      current.clear();
    }
  }
  EXPECT_TRUE(current.empty()) << "points after the last refresh";
  return strokes;
}

bool sameCall(const CanvasCall& a, const CanvasCall& b) {
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
         a.radius == b.radius && a.aspect == b.aspect && a.color == b.color && a.style == b.style &&
         a.filled == b.filled && a.fillColor == b.fillColor;
}

TEST(CoatingModel, StartsFromACleanCanvasWithGlassAndFilmAndUsesOnlyPoints) {
  CoatingRun run;
  run.canvas.SetFillStyle(ui::FillStyle::Solid);
  run.canvas.SetFillColor({1, 2, 3});
  run.canvas.clear();
  films::CoatingModelAnimation(run.model);
  const auto& calls = run.canvas.calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, CallKind::Scale);
  EXPECT_EQ(calls[0].x1, -134.0f);
  EXPECT_EQ(calls[0].y1, 100.0f);
  EXPECT_EQ(calls[0].x2, 134.0f);
  EXPECT_EQ(calls[0].y2, -100.0f);
  struct Box {
    const char* name;
    float x1, y1, x2, y2;
    Rgb color;
  };
  const Box boxes[] = {{"background", -134, -100, 134, 100, {255, 255, 253}},
                       {"glass", 106, -50, 134, 50, {2, 203, 250}},
                       {"film", 98, -50, 106, 50, Film}};
  for (std::size_t b = 0; b < 3; ++b) {
    SCOPED_TRACE(boxes[b].name);
    const CanvasCall& c = calls[1 + b];
    EXPECT_EQ(c.kind, CallKind::FilledBox);
    EXPECT_EQ(c.x1, boxes[b].x1);
    EXPECT_EQ(c.y1, boxes[b].y1);
    EXPECT_EQ(c.x2, boxes[b].x2);
    EXPECT_EQ(c.y2, boxes[b].y2);
    EXPECT_EQ(c.color, boxes[b].color);
  }
  EXPECT_EQ(run.canvas.count(CallKind::FilledBox), 3u);
  EXPECT_EQ(run.canvas.count(CallKind::Scale), 1u);
  EXPECT_EQ(run.canvas.count(CallKind::Circle), 0u);
  EXPECT_EQ(run.canvas.count(CallKind::Line), 0u);
  EXPECT_EQ(run.canvas.count(CallKind::FillStyle), 0u);
  EXPECT_EQ(run.canvas.count(CallKind::FillColor), 0u);
  EXPECT_EQ(run.canvas.fillStyle(), ui::FillStyle::Solid);
  EXPECT_EQ(run.canvas.fillColor(), (Rgb{1, 2, 3}));
  EXPECT_EQ(run.canvas.count(CallKind::PSet), 327200u);
}

TEST(CoatingModel, StrokeSizesInOrderAndTheFramesShare) {
  CoatingRun run;
  films::CoatingModelAnimation(run.model);
  const auto strokes = strokesOf(run.canvas);
  const auto expected = script();
  ASSERT_EQ(strokes.size(), expected.size());
  std::size_t total = 0;
  std::size_t inFrames = 0;
  for (std::size_t k = 0; k < strokes.size(); ++k) {
    EXPECT_EQ(strokes[k].size(), expected[k].points) << expected[k].name;
    total += strokes[k].size();
    if (expected[k].name.rfind("frame", 0) == 0) inFrames += strokes[k].size();
  }
  EXPECT_EQ(total, 327200u);
  EXPECT_EQ(inFrames, 220000u);
}

// Every point against the curve worked out point by point: the same places to the last bit.
TEST(CoatingModel, EveryStrokeSetsItsCurveFromStartToJustShortOfItsEnd) {
  CoatingRun run;
  films::CoatingModelAnimation(run.model);
  const auto strokes = strokesOf(run.canvas);
  const auto expected = script();
  ASSERT_EQ(strokes.size(), expected.size());
  for (std::size_t k = 0; k < strokes.size(); ++k) {
    const ExpectedStroke& e = expected[k];
    SCOPED_TRACE(e.name);
    const auto& points = strokes[k];
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().x1, static_cast<float>(e.from));
    EXPECT_LT(points.back().x1, static_cast<float>(e.to));
    EXPECT_NEAR(points.back().x1, e.to - 0.01, 1e-4);
    std::size_t i = 0;
    std::size_t wrong = 0;
    std::string first;
    for (double x = e.from; x <= e.to; x = x + 0.01, ++i) {
      if (i >= points.size()) break;
      const CanvasCall& p = points[i];
      const float y = static_cast<float>(expectedY(e.form, x, e.centre, e.drop));
      if (p.x1 != static_cast<float>(x) || p.y1 != y || !(p.color == e.color)) {
        if (wrong++ == 0) {
          first = "point " + std::to_string(i) + " at x " + std::to_string(x) + ": y " +
                  std::to_string(p.y1) + ", expected " + std::to_string(y);
        }
      }
    }
    EXPECT_EQ(i, points.size());
    EXPECT_EQ(wrong, 0u) << first;
  }
}

TEST(CoatingModel, FiveMessageBoxesWithTheirExactTexts) {
  CoatingRun run;
  films::CoatingModelAnimation(run.model);
  struct Text {
    const char* prompt;
    const char* title;
  };
  const Text texts[] = {
      {" Волна падает. Часть света с потерей полуволны отражается", "Дальше"},
      {"Через промежуток времени \u0422/2...", "Дальше"},  // Cyrillic capital Te
      {" Две отраженных волны одновременно...", "Дальше"},
      {" По закону сохранения энергии ...", "Дальше."},
      {"", " Все!"},
  };
  ASSERT_EQ(run.boxes.boxes.size(), 5u);
  for (std::size_t b = 0; b < 5; ++b) {
    EXPECT_EQ(run.boxes.boxes[b].prompt, texts[b].prompt) << "box " << b + 1;
    EXPECT_EQ(run.boxes.boxes[b].title, texts[b].title) << "box " << b + 1;
  }
  EXPECT_EQ(run.boxes.boxes[1].prompt.find("T/2"), std::string::npos) << "Latin T in box 2";
}

TEST(CoatingModel, ExplanationBoxesOneAtATimeBetweenTheMessageBoxes) {
  CoatingRun run;
  run.withPauses();
  films::CoatingModelAnimation(run.model);
  std::vector<std::string> expected = {
      "box 1", "reflection box shown", "box 2", "reflection box hidden", "cancellation box shown",
      "box 3"};
  for (int j = 0; j < 10; ++j) expected.push_back("pause");
  for (const char* e :
       {"box 4", "cancellation box hidden", "energy box shown", "box 5", "energy box hidden"}) {
    expected.push_back(e);
  }
  EXPECT_EQ(run.log, expected);
  EXPECT_FALSE(run.reflectionBox.IsVisible());
  EXPECT_FALSE(run.cancellationBox.IsVisible());
  EXPECT_FALSE(run.energyBox.IsVisible());
}

TEST(CoatingModel, WhatIsOnShowAtEachMessageBox) {
  CoatingRun run;
  films::CoatingModelAnimation(run.model);
  struct Row {
    std::size_t points;
    bool reflectionBox, cancellationBox, energyBox;
  };
  const Row rows[] = {
      {10600, false, false, false},  // W1
      {22800, true, false, false},   // W2, W3
      {52200, false, true, false},   // W4 to W6
      {313800, false, true, false},  // erasing, the frames, E3, E4, F2
      {327200, false, false, true},  // W7
  };
  ASSERT_EQ(run.atBoxes.size(), 5u);
  for (std::size_t b = 0; b < 5; ++b) {
    SCOPED_TRACE("box " + std::to_string(b + 1));
    const Moment& m = run.atBoxes[b];
    EXPECT_EQ(m.points, rows[b].points);
    EXPECT_TRUE(m.lastCallRefresh) << "the canvas was not put on the screen before the box";
    EXPECT_EQ(m.reflectionBox, rows[b].reflectionBox);
    EXPECT_EQ(m.cancellationBox, rows[b].cancellationBox);
    EXPECT_EQ(m.energyBox, rows[b].energyBox);
  }
}

TEST(CoatingModel, PauseEndsEachOfTheTenFrames) {
  CoatingRun run;
  run.withPauses();
  films::CoatingModelAnimation(run.model);
  ASSERT_EQ(run.atPauses.size(), 10u);
  for (std::size_t j = 0; j < 10; ++j) {
    SCOPED_TRACE("frame " + std::to_string(j + 1));
    EXPECT_EQ(run.atPauses[j].points, 73400u + 22000u * (j + 1));
    EXPECT_TRUE(run.atPauses[j].lastCallRefresh);
  }
}

TEST(CoatingModel, RaisesTheClickCountOncePerRunAndDrawsTheSameEachTime) {
  CoatingRun run;
  films::CoatingModelAnimation(run.model);
  EXPECT_EQ(run.filmClickCount.Text(), " 1");
  const std::vector<CanvasCall> first = run.canvas.calls();
  const auto firstBoxes = run.boxes.boxes;

  run.canvas.clear();
  run.boxes.boxes.clear();
  films::CoatingModelAnimation(run.model);
  EXPECT_EQ(run.filmClickCount.Text(), " 2");
  const auto& second = run.canvas.calls();
  ASSERT_EQ(second.size(), first.size());
  std::size_t differing = 0;
  for (std::size_t k = 0; k < first.size(); ++k) differing += sameCall(first[k], second[k]) ? 0 : 1;
  EXPECT_EQ(differing, 0u);
  ASSERT_EQ(run.boxes.boxes.size(), firstBoxes.size());
  for (std::size_t b = 0; b < firstBoxes.size(); ++b) {
    EXPECT_EQ(run.boxes.boxes[b].prompt, firstBoxes[b].prompt);
    EXPECT_EQ(run.boxes.boxes[b].title, firstBoxes[b].title);
  }

  run.filmClickCount.SetText(" 41");
  films::CoatingModelAnimation(run.model);
  EXPECT_EQ(run.filmClickCount.Text(), " 42");
}

TEST(CoatingModel, EndsTheWedgeScenesFirstPicture) {
  CoatingRun run;
  films::CoatingModelAnimation(run.model);
  films::WedgeFilmState wedge;
  wedge.filmClickCount = run.filmClickCount;  // the window's two scenes share the count
  RecordingCanvas canvas;
  films::hoverRedraw(wedge, canvas);
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
