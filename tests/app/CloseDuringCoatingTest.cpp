// A close request while the coating run holds the thin-film window ends the program, and the
// run draws nothing more; clicks made during a frame's pause are dropped.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>

#include "tests/app/WindowFixture.h"
#include "tests/support/Fakes.h"

namespace {

struct CloseCase {
  const char* name;
  int box;  // the close comes while this box is up; 0: in the first frame's pause
  std::size_t boxesShown;
  bool text18, text19;
};

const CloseCase kCloses[] = {
    {"at box 1", 1, 1, false, false},
    {"at box 3", 3, 3, false, true},
    {"during a frame", 0, 3, false, true},
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class CloseDuringCoatingTest : public WindowTest,
                               public ::testing::WithParamInterface<CloseCase> {};

// The window keeps its own pause between frames, which lets events through.
TEST_P(CloseDuringCoatingTest, EndsTheProgramAndDrawsNothingMore) {
  const CloseCase& c = GetParam();
  Form3& f = openThinFilm();
  auto owned = std::make_unique<support::RecordingMessageBox>();
  support::RecordingMessageBox* boxes = owned.get();
  f.messageBox = std::move(owned);
  QImage atClose;
  const std::string markerBefore = f.Text1.Text();
  auto closeWindow = [&] {
    atClose = f.Picture1->canvas().image().copy();
    f.close();
  };
  boxes->onShow = [&](const support::RecordingMessageBox::Box&) {
    const int shown = static_cast<int>(boxes->boxes.size());
    if (shown == c.box) closeWindow();
    // The first event loop after box 3 is that of the first frame's pause.
    if (c.box == 0 && shown == 3) {
      QTimer::singleShot(0, &f, [&] {
        QTest::mouseClick(f.Command21, Qt::LeftButton);  // dropped: the run holds the window
        closeWindow();
      });
    }
  };

  QTest::mouseClick(f.Command11, Qt::LeftButton);

  EXPECT_EQ(quits_, 1);
  EXPECT_TRUE(windows().ending());
  ASSERT_FALSE(atClose.isNull());
  EXPECT_EQ(f.Picture1->canvas().image(), atClose) << "drawn after the close";
  EXPECT_EQ(boxes->boxes.size(), c.boxesShown);
  EXPECT_EQ(!f.Text18->isHidden(), c.text18);
  EXPECT_EQ(!f.Text19->isHidden(), c.text19);
  EXPECT_TRUE(f.Text20->isHidden());
  EXPECT_EQ(f.Text1.Text(), markerBefore);
}

INSTANTIATE_TEST_SUITE_P(Closes, CloseDuringCoatingTest, ::testing::ValuesIn(kCloses),
                         [](const ::testing::TestParamInfo<CloseCase>& row) {
                           std::string name = row.param.name;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

}  // namespace
