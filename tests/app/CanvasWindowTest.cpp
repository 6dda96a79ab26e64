// The canvases inside their windows: what reaches them, when they draw, and that what they draw
// is on the screen at once.
#include <functional>

#include "tests/app/WindowFixture.h"
#include "tests/support/CanvasSizes.h"
#include "tests/support/OnScreen.h"

namespace {

QRgb pixel(ui::CanvasView* view, int x, int y) {
  return view->canvas().image().pixel(x, y) | 0xff000000u;
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kWaveGrey = qRgb(150, 150, 150);
const QRgb kYoungBlue = qRgb(3, 3, 253);

using support::PaintCounter;

TEST_F(WindowTest, LaboratoryHoverDrawsTheFirstPictureUntilAWaveButtonIsClicked) {
  Form2& lab = openLaboratory();
  ui::CanvasView* canvas = lab.Picture1;
  EXPECT_EQ(pixel(canvas, 5, 5), kWhite);  // nothing drawn on showing
  QTest::mouseMove(canvas, QPoint(300, 200));
  EXPECT_EQ(pixel(canvas, 5, 5), kWaveGrey);

  // A Young picture gives way to the first picture while no wave button has been clicked.
  lab.Command10->click();
  EXPECT_EQ(pixel(canvas, 100, 5), kYoungBlue);
  QTest::mouseMove(canvas, QPoint(310, 210));
  EXPECT_EQ(pixel(canvas, 100, 5), kWaveGrey);
  EXPECT_EQ(lab.doubleSlit.lightIndex.Text(), " 0");

  // After the first wave button, movement draws nothing.
  lab.Command3->click();
  lab.Command10->click();
  QTest::mouseMove(canvas, QPoint(320, 220));
  EXPECT_EQ(pixel(canvas, 100, 5), kYoungBlue);
}

TEST_F(WindowTest, MovementOverAShownPageDoesNotReachTheCanvas) {
  Form2& lab = openLaboratory();
  lab.Command12->click();  // Young's page, which leaves a strip of the canvas at the right
  QTest::mouseMove(lab.Picture9, QPoint(300, 200));
  EXPECT_EQ(pixel(lab.Picture1, 5, 5), kWhite);
  QTest::mouseMove(lab.Picture1, QPoint(710, 200));  // the uncovered strip
  EXPECT_EQ(pixel(lab.Picture1, 5, 5), kWaveGrey);
}

TEST_F(WindowTest, TheLightSurvivesLeavingTheWindow) {
  Form2& lab = openLaboratory();
  for (int i = 0; i < 3; ++i) lab.Command10->click();
  lab.Command2->click();
  QTest::mousePress(form1().Label31, Qt::LeftButton);
  lab.Command10->click();
  EXPECT_EQ(lab.doubleSlit.lightIndex.Text(), " 3");
  EXPECT_FALSE(lab.Command11->isHidden());
  EXPECT_EQ(lab.waves.waveClickCount.Text(),
            "0");  // the light buttons leave the wave counter alone
}

TEST_F(WindowTest, ThinFilmHoverDrawsUntilAnArrowOrTheModelIsClicked) {
  Form3& film = openThinFilm();
  ui::CanvasView* canvas = film.Picture1;
  EXPECT_EQ(pixel(canvas, 400, 200), kWhite);
  QTest::mouseMove(canvas, QPoint(300, 200));
  EXPECT_EQ(pixel(canvas, 400, 200), kWaveGrey);  // the air, between the beam and the eye's ray
  film.Command21->click();
  const QImage afterClick = canvas->canvas().image().copy();
  QTest::mouseMove(canvas, QPoint(310, 210));
  EXPECT_EQ(canvas->canvas().image(), afterClick);
  EXPECT_EQ(film.wedge.filmClickCount.Text(), " 1");
}

TEST_F(WindowTest, ACanvasIsOnTheScreenAtOnceWhenAsked) {
  Form2& lab = openLaboratory();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&lab));
  QApplication::processEvents();
  PaintCounter counter(lab.Picture1);
  // Inside a handler that has not returned to the event loop, as the coating model draws.
  lab.Picture1->canvas().FilledBox(0, 0, 10, 10, {1, 2, 3});
  lab.Picture1->canvas().Refresh();
  EXPECT_EQ(counter.paints, 1);
}

TEST_F(WindowTest, EveryHandlerThatDrawsPutsItsPictureOnTheScreen) {
  Form2& lab = openLaboratory();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&lab));
  lab.Command8->click();
  Form3& film = form3();
  film.Command2->click();
  struct Row {
    const char* name;
    ui::Form* window;
    ui::CanvasView* canvas;
    std::function<void()> act;
  };
  const Row rows[] = {
      {"laboratory hover", &lab, lab.Picture1,
       [&] { QTest::mouseMove(lab.Picture1, QPoint(300, 200)); }},
      {"wave button", &lab, lab.Picture1, [&] { lab.Command6->click(); }},
      {"light button", &lab, lab.Picture1, [&] { lab.Command10->click(); }},
      {"thin-film hover", &film, film.Picture1,
       [&] { QTest::mouseMove(film.Picture1, QPoint(300, 200)); }},
      {"arrow", &film, film.Picture1, [&] { film.Command22->click(); }},
  };
  for (const auto& row : rows) {
    row.window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(row.window)) << row.name;
    QApplication::processEvents();
    PaintCounter counter(row.canvas);
    row.act();
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1) << row.name;
  }
}

// The sizes the scene tests and the benchmarks draw at are the windows' own.
TEST_F(WindowTest, CanvasesHaveTheSizesTheSceneTestsUse) {
  const ui::RasterCanvas& lab = openLaboratory().Picture1->canvas();
  EXPECT_EQ(lab.width(), support::LaboratoryCanvasWidth);
  EXPECT_EQ(lab.height(), support::LaboratoryCanvasHeight);
  const ui::RasterCanvas& film = openThinFilm().Picture1->canvas();
  EXPECT_EQ(film.width(), support::ThinFilmCanvasWidth);
  EXPECT_EQ(film.height(), support::ThinFilmCanvasHeight);
}

}  // namespace
