// States far beyond ordinary use, reached through the handlers of the real windows: each is drawn
// without a crash, without a coordinate that is not a number, and with a sound picture.
#include <QImage>

#include "tests/app/WindowFixture.h"
#include "ui/core/StateField.h"

namespace {

QRgb pixel(const ui::RasterCanvas& canvas, int x, int y) {
  return canvas.image().pixel(x, y) | 0xff000000u;
}

int countColour(const ui::RasterCanvas& canvas, QRgb colour, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += pixel(canvas, x, y) == colour ? 1 : 0;
  return n;
}

class ExtremeLaboratory : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    lab_ = &openLaboratory();
  }
  Form2& lab() { return *lab_; }
  const ui::RasterCanvas& canvas() { return lab_->Picture1->canvas(); }
  QRect all() { return {0, 0, canvas().width(), canvas().height()}; }

 private:
  Form2* lab_ = nullptr;
};

TEST_F(ExtremeLaboratory, WaveTwoAMillionUnitsOffTheCanvas) {
  lab().waves.wave2.verticalOffset.Write(999999);
  lab().Command4->click();
  EXPECT_EQ(lab().waves.wave2.verticalOffset.Text(), " 1000000");
  EXPECT_EQ(canvas().nonFiniteCalls(), 0u);
  // Wave 1 stays in view with its marker; wave 2 is gone.
  EXPECT_GT(countColour(canvas(), qRgb(0, 250, 0), all()), 2000);
  EXPECT_GT(countColour(canvas(), qRgb(5, 5, 5), all()), 0);
}

TEST_F(ExtremeLaboratory, PhaseStepCountsOfAMillionEitherWay) {
  struct Row {
    const char* name;
    double before;
    ui::Button* Form2::*button;
    double after;
  };
  const Row rows[] = {{"up", 999999, &Form2::Command7, 1000000},
                      {"down", -999999, &Form2::Command6, -1000000}};
  for (const auto& row : rows) {
    lab().waves.wave1.phaseStepCount.Write(row.before);
    lab().waves.wave1.phase.Write(-0.224 * row.before);
    (lab().*row.button)->click();
    EXPECT_EQ(lab().waves.wave1.phaseStepCount.Read(), row.after) << row.name;
    EXPECT_EQ(lab().waves.wave1.phase.Read(), ui::readNumber(ui::writeNumber(-0.224 * row.after)))
        << row.name;
    EXPECT_EQ(canvas().nonFiniteCalls(), 0u) << row.name;
    // The marked crest is far off the canvas: wave 1's marker is the dot at the centre.
    EXPECT_EQ(pixel(canvas(), canvas().width() / 2, canvas().height() / 2), qRgb(5, 5, 5))
        << row.name;
    EXPECT_GT(countColour(canvas(), qRgb(0, 250, 0), all()), 2000) << row.name;
  }
}

TEST_F(ExtremeLaboratory, TwoThousandWaveNumberClicksDriveRedPastTheIntegerRange) {
  // Down to 1.16, then back and forth between 1.08 and 1.16: each return to 1.16 adds a violet
  // step.
  lab().Command1->click();
  lab().Command1->click();
  for (int i = 0; i < 999; ++i) {
    lab().Command5->click();
    lab().Command1->click();
  }
  EXPECT_EQ(lab().waves.waveClickCount.Text(), " 2000");
  EXPECT_EQ(lab().waves.wave1.waveNumber.Text(), " 1.16");
  EXPECT_EQ(lab().waves.wave1.violetSteps.Text(), " 1000");
  EXPECT_EQ(lab().waves.wave1.waveColor.red.Text(), " 50000");  // stored as it is
  EXPECT_EQ(canvas().nonFiniteCalls(), 0u);
  // Drawn with red counted as 255.
  EXPECT_GT(countColour(canvas(), qRgb(255, 0, 250), all()), 2000);
}

class ExtremeThinFilm : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    film_ = &openThinFilm();
  }
  Form3& film() { return *film_; }
  const ui::RasterCanvas& canvas() { return film_->Picture1->canvas(); }

  // Puts the observation point one arrow click short of `markerX` and clicks towards it.
  void reach(double markerX) {
    const double before = markerX > 0 ? markerX - 1 : markerX + 1;
    film().wedge.markerX.Write(before);
    film().wedge.sourceX.Write(before - 120);
    film().wedge.bandStep.Write(-before);
    (markerX > 0 ? film().Command22 : film().Command21)->click();
    ASSERT_EQ(film().wedge.markerX.Read(), markerX);
  }

 private:
  Form3* film_ = nullptr;
};

TEST_F(ExtremeThinFilm, ObservationPointStraightBelowTheEye) {
  reach(111);
  EXPECT_EQ(canvas().nonFiniteCalls(), 0u);
  // The ray runs straight up from the film to the eye: a column of dots at x = 110 in the air.
  const int column = static_cast<int>((110.0 + 134.0) / 268.0 * canvas().width());
  int dotted = 0;
  for (int y = canvas().height() * 20 / 200; y < canvas().height() * 100 / 200; ++y) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (pixel(canvas(), column + dx, y) != qRgb(150, 150, 150)) {
        ++dotted;
        break;
      }
    }
  }
  EXPECT_GT(dotted, 100);
}

TEST_F(ExtremeThinFilm, FarStatesDrawASoundPicture) {
  for (double markerX : {-4154.0, -5000.0, 5000.0}) {
    SetUp();
    reach(markerX);
    EXPECT_EQ(canvas().nonFiniteCalls(), 0u) << markerX;
    // Air, glass and film are there in every state.
    EXPECT_EQ(pixel(canvas(), 10, 10), qRgb(150, 150, 150)) << markerX;
    EXPECT_EQ(pixel(canvas(), 10, canvas().height() - 5), qRgb(3, 3, 253)) << markerX;
    EXPECT_EQ(film().wedge.sourceX.Read() - film().wedge.markerX.Read(), -120) << markerX;
  }
}

}  // namespace
