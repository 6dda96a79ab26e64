#include <QGuiApplication>
#include <QScreen>

#include "tests/app/WindowFixture.h"
#include "ui/qt/Form.h"

// Readable failures.
static void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
static void PrintTo(const QPoint& p, std::ostream* out) { *out << p.x() << "," << p.y(); }

namespace {

struct Place {
  const char* name;
  QSize window;
  QRect area;
  QPoint expected;
};

void PrintTo(const Place& row, std::ostream* out) { *out << row.name; }

const Place kPlaces[] = {
    // Centred as a window always was: the area's centre less half the window.
    {"FitsCentred", {719, 589}, {0, 0, 1280, 1024}, {280, 217}},
    {"FitsBelowAPanel", {719, 589}, {0, 40, 1280, 984}, {280, 237}},
    {"FitsJust", {639, 479}, {0, 0, 640, 480}, {0, 0}},
    {"AsLargeAsTheArea", {640, 480}, {0, 0, 640, 480}, {0, 0}},
    {"TooTall", {727, 615}, {0, 0, 800, 600}, {36, 0}},
    {"TooWide", {753, 400}, {0, 0, 640, 1024}, {0, 311}},
    {"TooLargeBothWays", {753, 642}, {0, 0, 640, 480}, {0, 0}},
    {"TooLargeBesidePanels", {753, 642}, {48, 24, 592, 456}, {48, 24}},
};

class FirstPlaceTest : public ::testing::TestWithParam<Place> {};

TEST_P(FirstPlaceTest, CentresWhereItFitsElseTopLeft) {
  const Place& row = GetParam();
  EXPECT_EQ(ui::Form::firstPlace(row.window, row.area), row.expected);
}

std::string placeName(const ::testing::TestParamInfo<Place>& row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(Areas, FirstPlaceTest, ::testing::ValuesIn(kPlaces), placeName);

// The offscreen platform's own screen, 800 x 800, holds every window: each is centred.
TEST_F(WindowTest, WindowsThatFitOpenCentred) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(area, QRect(0, 0, 800, 800)) << "the tests expect the offscreen platform's own screen";
  openThinFilm();
  EXPECT_EQ(form1().pos(), QPoint(40, 105));
  EXPECT_EQ(form2().pos(), QPoint(36, 92));
  EXPECT_EQ(form3().pos(), QPoint(23, 78));
}

}  // namespace
