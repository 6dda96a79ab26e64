// The windows on a screen smaller than any of them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "tests/app/WindowFixture.h"

static void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
static void PrintTo(const QPoint& p, std::ostream* out) { *out << p.x() << "," << p.y(); }

namespace {

// The screen is 640 x 480 and lies at (160, 120) of the desktop, so a window left where the
// toolkit puts it, at (0, 0), is told apart from one placed at the screen's corner.
const QRect kScreen(160, 120, 640, 480);

TEST_F(WindowTest, EveryWindowOpensAtTheTopLeftOfASmallScreen) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), kScreen)
      << "the offscreen platform did not take the small screen's configuration";
  EXPECT_EQ(form1().pos(), kScreen.topLeft());
  openLaboratory();
  EXPECT_EQ(form2().pos(), kScreen.topLeft());
  form2().Command8->click();
  EXPECT_EQ(form3().pos(), kScreen.topLeft());
}

// A window the learner moved comes back where it was left.
TEST_F(WindowTest, OnlyTheFirstShowingPlacesAWindow) {
  openLaboratory();
  form2().move(kScreen.topLeft() + QPoint(30, 20));
  form2().Command2->click();
  QTest::mousePress(form1().Label31, Qt::LeftButton);
  EXPECT_EQ(form2().pos(), kScreen.topLeft() + QPoint(30, 20));
}

}  // namespace
