// The slide show and the page toggle as plain logic, over fake controls.
#include <gtest/gtest.h>

#include "app/PanelToggle.h"
#include "app/SlideShow.h"
#include "tests/support/Fakes.h"

namespace {

using support::FakeVisibility;

struct Show {
  FakeVisibility backArrow;
  std::array<FakeVisibility, 7> members;
  SlideShow show{
      backArrow,
      {&members[0], &members[1], &members[2], &members[3], &members[4], &members[5], &members[6]}};
  std::string visible() const {
    std::string s;
    for (std::size_t i = 0; i < members.size(); ++i)
      if (members[i].IsVisible()) s += std::to_string(i);
    return s;
  }
};

TEST(SlideShow, FollowsTheStateTable) {
  struct Row {
    const char* name;
    int before;
    bool forward;
    int after;
    std::string visible;
  };
  const Row rows[] = {
      {"forward from 0", 0, true, 1, "1"}, {"forward from 3", 3, true, 4, "4"},
      {"forward from 6", 6, true, 6, "6"}, {"back from 0", 0, false, 0, ""},
      {"back from 1", 1, false, 0, "0"},   {"back from 4", 4, false, 3, "3"},
      {"back from 6", 6, false, 5, "5"},
  };
  for (const auto& row : rows) {
    Show s;
    s.show.slideIndex.Write(row.before);
    s.members[static_cast<std::size_t>(row.before)].SetVisible(row.before != 0);
    row.forward ? stepSlideForward(s.show) : stepSlideBack(s.show);
    EXPECT_EQ(s.show.slideIndex.Read(), row.after) << row.name;
    EXPECT_EQ(s.visible(), row.visible) << row.name;
    EXPECT_EQ(s.backArrow.IsVisible(), row.forward && row.before == 0) << row.name;
  }
}

TEST(SlideShow, BackArrowOnceShownStays) {
  Show s;
  stepSlideForward(s.show);
  stepSlideBack(s.show);
  stepSlideBack(s.show);
  EXPECT_TRUE(s.backArrow.IsVisible());
  EXPECT_EQ(s.visible(), "0");
  stepSlideForward(s.show);  // hides the empty box again
  EXPECT_EQ(s.visible(), "1");
}

TEST(PanelToggle, ShowsAfterOddCountsOnly) {
  ui::StateField count("0");
  FakeVisibility panel;
  for (int click = 1; click <= 5; ++click) {
    togglePanel(count, panel);
    EXPECT_EQ(panel.IsVisible(), click % 2 == 1) << click;
  }
  EXPECT_EQ(count.Text(), " 5");
}

}  // namespace
