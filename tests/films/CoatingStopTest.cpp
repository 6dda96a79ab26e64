// A run of the coating model stops at once when the program is ending: after the box or the
// frame at which the stop came, nothing more is drawn, shown or asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "films/CoatingModel.h"
#include "tests/support/Fakes.h"
#include "tests/support/RecordingCanvas.h"
#include "ui/core/StateField.h"

namespace {

// Where the close request comes: while message box `box` is up, or in the pause of `frame`.
struct StopCase {
  const char* name;
  int box;
  int frame;
  // What was on show when the run stopped.
  std::size_t boxesShown;
  int pausesMade;
  bool text18, text19, text20;
};

const StopCase kStops[] = {
    {"at box 1", 1, 0, 1, 0, false, false, false},
    {"at box 3", 3, 0, 3, 0, false, true, false},
    {"during frame 1", 0, 1, 3, 1, false, true, false},
    {"during frame 6", 0, 6, 3, 6, false, true, false},
    {"at box 5", 5, 0, 5, 10, false, false, true},
};

TEST(CoatingModelStop, NothingMoreIsDrawnAfterTheStop) {
  for (const StopCase& c : kStops) {
    ui::StateField count{"0"};
    support::RecordingCanvas canvas;
    support::RecordingMessageBox boxes;
    support::FakeVisibility text18, text19, text20;
    bool ending = false;
    std::size_t callsAtStop = 0;
    int pauses = 0;
    auto stopNow = [&] {
      ending = true;
      callsAtStop = canvas.calls().size();
    };
    boxes.onShow = [&](const support::RecordingMessageBox::Box&) {
      if (static_cast<int>(boxes.boxes.size()) == c.box) stopNow();
    };
    films::CoatingModel model{count,
                              canvas,
                              boxes,
                              text18,
                              text19,
                              text20,
                              [&] {
                                if (++pauses == c.frame) stopNow();
                              },
                              [&] { return ending; }};
    films::CoatingModelAnimation(model);

    ASSERT_TRUE(ending) << c.name;
    EXPECT_GT(callsAtStop, 0u) << c.name;
    EXPECT_EQ(canvas.calls().size(), callsAtStop) << c.name << ": drawn after the stop";
    EXPECT_EQ(boxes.boxes.size(), c.boxesShown) << c.name;
    EXPECT_EQ(pauses, c.pausesMade) << c.name;
    EXPECT_EQ(text18.IsVisible(), c.text18) << c.name;
    EXPECT_EQ(text19.IsVisible(), c.text19) << c.name;
    EXPECT_EQ(text20.IsVisible(), c.text20) << c.name;
  }
}

// Until a stop is asked for, the query changes nothing: the run goes through all five boxes.
TEST(CoatingModelStop, AQueryThatNeverStopsLetsTheRunEnd) {
  ui::StateField count{"0"};
  support::RecordingCanvas canvas;
  support::RecordingMessageBox boxes;
  support::FakeVisibility text18, text19, text20;
  int asked = 0;
  films::CoatingModel model{count, canvas, boxes, text18, text19, text20, {}, [&] {
                              ++asked;
                              return false;
                            }};
  films::CoatingModelAnimation(model);
  EXPECT_EQ(boxes.boxes.size(), 5u);
  // Once after each box and each frame.
  EXPECT_EQ(asked, 15);
}

}  // namespace
