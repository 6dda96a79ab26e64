// The buttons of the real windows, clicked as the learner clicks them, row by row from the tables
// of what each button does: which fields change and to what (every other field stays), what the
// canvas shows afterwards and that it is on the screen, and which clicks are refused.
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "films/WedgeFilm.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/OnScreen.h"
#include "ui/core/StateField.h"
#include "ui/qt/RasterCanvas.h"
#include "young/DoubleSlit.h"

namespace {

// ---- The windows' fields by what they hold: the one place that knows where each one lives.

template <typename Form>
struct Field {
  const char* name;
  std::function<std::string(Form&)> text;
  const char* start;  // the text the window starts with
};

const std::vector<Field<Form2>> kLabFields = {
    {"wave1.waveNumber", [](Form2& f) { return f.waves.wave1.waveNumber.Text(); }, "1"},
    {"wave1.phase", [](Form2& f) { return f.waves.wave1.phase.Text(); }, "0"},
    {"wave1.violetSteps", [](Form2& f) { return f.waves.wave1.violetSteps.Text(); }, "0"},
    {"wave1.redSteps", [](Form2& f) { return f.waves.wave1.redSteps.Text(); }, "0"},
    {"wave1.red", [](Form2& f) { return f.waves.wave1.waveColor.red.Text(); }, "0"},
    {"wave1.green", [](Form2& f) { return f.waves.wave1.waveColor.green.Text(); }, "250"},
    {"wave1.blue", [](Form2& f) { return f.waves.wave1.waveColor.blue.Text(); }, "0"},
    {"wave2.phaseStepCount", [](Form2& f) { return f.waves.wave2.phaseStepCount.Text(); }, "0"},
    {"wave1.phaseStepCount", [](Form2& f) { return f.waves.wave1.phaseStepCount.Text(); }, "0"},
    {"wave1.verticalOffset", [](Form2& f) { return f.waves.wave1.verticalOffset.Text(); }, "2"},
    {"wave2.verticalOffset", [](Form2& f) { return f.waves.wave2.verticalOffset.Text(); }, "-1"},
    {"wave2.waveNumber", [](Form2& f) { return f.waves.wave2.waveNumber.Text(); }, "1"},
    {"wave2.phase", [](Form2& f) { return f.waves.wave2.phase.Text(); }, "0"},
    {"wave2.violetSteps", [](Form2& f) { return f.waves.wave2.violetSteps.Text(); }, "0"},
    {"wave2.redSteps", [](Form2& f) { return f.waves.wave2.redSteps.Text(); }, "0"},
    {"wave2.red", [](Form2& f) { return f.waves.wave2.waveColor.red.Text(); }, "0"},
    {"wave2.green", [](Form2& f) { return f.waves.wave2.waveColor.green.Text(); }, "250"},
    {"wave2.blue", [](Form2& f) { return f.waves.wave2.waveColor.blue.Text(); }, "0"},
    {"waveClickCount", [](Form2& f) { return f.waves.waveClickCount.Text(); }, "0"},
    {"coherentTheoryClicks", [](Form2& f) { return f.coherentTheoryClicks.Text(); }, "0"},
    {"lightIndex", [](Form2& f) { return f.doubleSlit.lightIndex.Text(); }, "-1"},
    {"youngTheoryClicks", [](Form2& f) { return f.youngTheoryClicks.Text(); }, "0"},
    {"wavelengthClicks", [](Form2& f) { return f.wavelengthClicks.Text(); }, "0"},
    {"pathDifference display", [](Form2& f) { return f.Text23->text().toStdString(); }, ""},
};

const std::vector<Field<Form3>> kFilmFields = {
    {"markerX", [](Form3& f) { return f.wedge.markerX.Text(); }, "0"},
    {"sourceX", [](Form3& f) { return f.wedge.sourceX.Text(); }, "-120"},
    {"bandStep", [](Form3& f) { return f.wedge.bandStep.Text(); }, "0"},
    {"filmTheoryClicks", [](Form3& f) { return f.filmTheoryClicks.Text(); }, "0"},
    {"slideIndex", [](Form3& f) { return f.slideShow.slideIndex.Text(); }, "0"},
    {"filmClickCount", [](Form3& f) { return f.wedge.filmClickCount.Text(); }, "0"},
    {"coatingTheoryClicks", [](Form3& f) { return f.coatingTheoryClicks.Text(); }, "0"},
    {"photoPageClicks", [](Form3& f) { return f.photoClicks.Text(); }, "0"},
};

// Controls whose visibility the buttons change, by their layout names.
template <typename Form>
struct Shown {
  const char* name;
  std::function<QWidget*(Form&)> widget;
};

const std::vector<Shown<Form2>> kLabShown = {
    {"Command11", [](Form2& f) { return f.Command11; }},
    {"Picture8", [](Form2& f) { return f.Picture8; }},
    {"Picture9", [](Form2& f) { return f.Picture9; }},
    {"Picture10", [](Form2& f) { return f.Picture10; }},
};

const std::vector<Shown<Form3>> kFilmShown = {
    {"Command23", [](Form3& f) { return f.Command23; }},
    {"Picture2", [](Form3& f) { return f.Picture2; }},
    {"Picture5", [](Form3& f) { return f.Picture5; }},
    {"Picture6", [](Form3& f) { return f.Picture6; }},
    {"Picture3(0)", [](Form3& f) { return f.Picture3[0]; }},
    {"Picture3(1)", [](Form3& f) { return f.Picture3[1]; }},
    {"Picture3(2)", [](Form3& f) { return f.Picture3[2]; }},
    {"Picture3(3)", [](Form3& f) { return f.Picture3[3]; }},
    {"Picture3(4)", [](Form3& f) { return f.Picture3[4]; }},
    {"Picture3(5)", [](Form3& f) { return f.Picture3[5]; }},
    {"Picture3(6)", [](Form3& f) { return f.Picture3[6]; }},
    {"Text18", [](Form3& f) { return f.Text18; }},
    {"Text19", [](Form3& f) { return f.Text19; }},
    {"Text20", [](Form3& f) { return f.Text20; }},
};

using Snapshot = std::map<std::string, std::string>;

template <typename Form>
Snapshot snapshot(Form& form, const std::vector<Field<Form>>& fields,
                  const std::vector<Shown<Form>>& shown) {
  Snapshot s;
  for (const auto& f : fields) s[f.name] = f.text(form);
  for (const auto& w : shown) s[w.name] = w.widget(form)->isHidden() ? "hidden" : "shown";
  return s;
}

double number(const Snapshot& s, const std::string& name) { return ui::readNumber(s.at(name)); }

// ---- What reaches the screen.

using support::PaintCounter;

// Compares what the platform shows of the canvas with the canvas's image, on a grid of the pixels
// that no other control covers, inside the view's border. Returns how many differ.
int offScreenPixels(ui::CanvasView* view) {
  QWidget* window = view->window();
  const QPoint origin = view->mapTo(window, QPoint(0, 0));
  const QImage shot = support::grabShown(*view, view->rect());
  if (shot.size() != view->size()) {
    ADD_FAILURE() << "the platform gave no picture of the canvas";
    return -1;
  }
  const QImage& image = view->canvas().image();
  int differ = 0;
  int seen = 0;
  for (int y = 2; y < view->height() - 2; y += 5) {
    for (int x = 2; x < view->width() - 2; x += 5) {
      if (window->childAt(origin + QPoint(x, y)) != view) continue;
      ++seen;
      if ((shot.pixel(x, y) | 0xff000000u) != (image.pixel(x, y) | 0xff000000u)) ++differ;
    }
  }
  if (seen == 0) ADD_FAILURE() << "no part of the canvas is in view";
  return differ;
}

// Runs a row on its window: the steps before, then the act. Checks that the row's fields, and only
// they, changed to its texts, and then, for a row that draws (`drawn`), that the canvas was
// repainted and the screen shows its image, or else that it kept its picture and, unless a control
// over it came or went, got no repaint. Gives the canvas's image from before the act and the
// fields after it.
template <typename Form, typename Row>
void runRow(Form& form, const Row& row, bool drawn, const std::vector<Field<Form>>& fields,
            const std::vector<Shown<Form>>& shown, QImage& picture, Snapshot& after) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (const auto& step : row.before) step(form);
  QApplication::processEvents();
  const Snapshot before = snapshot(form, fields, shown);
  picture = form.Picture1->canvas().image().copy();
  PaintCounter counter(form.Picture1);

  row.act(form);
  QApplication::processEvents();

  Snapshot expected = before;
  bool uncovers = false;  // a page or control over the canvas came or went, which repaints it
  for (const auto& [name, text] : row.after) {
    ASSERT_TRUE(expected.count(name)) << "no field " << name;
    uncovers = uncovers || name.rfind("Picture", 0) == 0;
    expected[name] = text;
  }
  after = snapshot(form, fields, shown);
  for (const auto& [name, text] : expected) EXPECT_EQ(after.at(name), text) << name;

  const QImage& image = form.Picture1->canvas().image();
  if (!drawn) {
    EXPECT_EQ(image, picture) << "the canvas was drawn on";
    if (!uncovers) {
      EXPECT_EQ(counter.paints, 0) << "a repaint without a drawing";
    }
    return;
  }
  EXPECT_GE(counter.paints, 1) << "the drawing did not reach the screen";
  EXPECT_EQ(offScreenPixels(form.Picture1), 0) << "the screen does not show the canvas";
}

// ---- The laboratory window.

enum class LabPicture {
  Nothing,       // the canvas keeps its picture and no repaint is queued
  Waves,         // both waves with their markers on the grey ground
  WavesBluish,   // the same on the faintly bluish ground of lengthening a wave
  Resultant,     // one wave of twice the height in wave 2's colour, no marker
  Cancellation,  // a black line at wave 2's offset
  DoubleSlit,    // Young's picture for the light in the fields
};

using LabAct = std::function<void(Form2&)>;

LabAct click(ui::Button* Form2::*button) {
  return [button](Form2& f) {
    ASSERT_TRUE(f.isVisible());
    ASSERT_FALSE((f.*button)->isHidden()) << "clicking a hidden button";
    QTest::mouseClick(f.*button, Qt::LeftButton);
  };
}
LabAct clicks(ui::Button* Form2::*button, int n) {
  return [button, n](Form2& f) {
    for (int i = 0; i < n; ++i) click(button)(f);
  };
}
// Qt drops a movement to where the pointer already is, so each one goes somewhere new.
QPoint nextPointerPlace() {
  static int moves = 0;
  ++moves;
  return {200 + moves % 97, 150 + moves % 89};
}
const LabAct kLabHover = [](Form2& f) { QTest::mouseMove(f.Picture1, nextPointerPlace()); };

struct LabRow {
  const char* name;
  std::vector<LabAct> before;
  LabAct act;
  Snapshot after;  // the fields that change, with their texts afterwards; every other one stays
  LabPicture picture;
};

std::ostream& operator<<(std::ostream& os, const LabRow& row) { return os << row.name; }

using F2 = Form2;
const LabRow kLabRows[] = {
    // Wave numbers: the down triangle adds 0.08, the up triangle takes it away.
    {"Command1_Wave1Shorter",
     {},
     click(&F2::Command1),
     {{"waveClickCount", " 1"},
      {"wave1.waveNumber", " 1.08"},
      {"wave1.red", " 0"},
      {"wave1.green", " 250"},
      {"wave1.blue", " 240"}},
     LabPicture::Waves},
    {"Command5_Wave1Longer",
     {},
     click(&F2::Command5),
     {{"waveClickCount", " 1"},
      {"wave1.waveNumber", " .92"},
      {"wave1.redSteps", " 1"},
      {"wave1.red", " 250"},
      {"wave1.green", " 215"},
      {"wave1.blue", " 0"}},
     LabPicture::WavesBluish},
    {"Command21_Wave2Shorter",
     {},
     click(&F2::Command21),
     {{"waveClickCount", " 1"},
      {"wave2.waveNumber", " 1.08"},
      {"wave2.red", " 0"},
      {"wave2.green", " 250"},
      {"wave2.blue", " 240"}},
     LabPicture::Waves},
    {"Command22_Wave2Longer",
     {},
     click(&F2::Command22),
     {{"waveClickCount", " 1"},
      {"wave2.waveNumber", " .92"},
      {"wave2.redSteps", " 1"},
      {"wave2.red", " 250"},
      {"wave2.green", " 215"},
      {"wave2.blue", " 0"}},
     LabPicture::WavesBluish},
    {"Command1_IntoTheVioletZone",
     {click(&F2::Command1)},
     click(&F2::Command1),
     {{"waveClickCount", " 2"},
      {"wave1.waveNumber", " 1.16"},
      {"wave1.violetSteps", " 1"},
      {"wave1.red", " 50"},
      {"wave1.green", " 0"},
      {"wave1.blue", " 250"}},
     LabPicture::Waves},
    {"Command5_BackOntoTheCyanBound",
     {clicks(&F2::Command1, 2)},
     click(&F2::Command5),
     {{"waveClickCount", " 3"},
      {"wave1.waveNumber", " 1.08"},
      {"wave1.red", " 30"},
      {"wave1.green", " 250"},
      {"wave1.blue", " 240"}},
     LabPicture::WavesBluish},
    {"Command21_BackOutOfTheRedZone",
     {click(&F2::Command22)},
     click(&F2::Command21),
     {{"waveClickCount", " 2"},
      {"wave2.waveNumber", " 1"},
      {"wave2.red", " 0"},
      {"wave2.green", " 215"},
      {"wave2.blue", " 0"}},
     LabPicture::Waves},
    {"Command22_DeeperIntoTheRedZone",
     {clicks(&F2::Command22, 2)},
     click(&F2::Command22),
     {{"waveClickCount", " 3"},
      {"wave2.waveNumber", " .76"},
      {"wave2.redSteps", " 3"},
      {"wave2.red", " 250"},
      {"wave2.green", " 145"},
      {"wave2.blue", " 0"}},
     LabPicture::WavesBluish},
    {"Command1_RefusedAt1_32",
     {clicks(&F2::Command1, 4)},
     click(&F2::Command1),
     {{"waveClickCount", " 5"}},
     LabPicture::Nothing},
    {"Command5_RefusedAt0_52",
     {clicks(&F2::Command5, 6)},
     click(&F2::Command5),
     {{"waveClickCount", " 7"}},
     LabPicture::Nothing},
    {"Command21_RefusedAt1_32",
     {clicks(&F2::Command21, 4)},
     click(&F2::Command21),
     {{"waveClickCount", " 5"}},
     LabPicture::Nothing},
    {"Command22_RefusedAt0_52",
     {clicks(&F2::Command22, 6)},
     click(&F2::Command22),
     {{"waveClickCount", " 7"}},
     LabPicture::Nothing},

    // Phases: the down triangle raises the phase by 0.224 and lowers the step count.
    {"Command6_Wave1PhaseUp",
     {},
     click(&F2::Command6),
     {{"waveClickCount", " 1"},
      {"wave1.phaseStepCount", "-1"},
      {"wave1.phase", " .224"},
      {"pathDifference display", " .035"}},
     LabPicture::Waves},
    {"Command7_Wave1PhaseDown",
     {},
     click(&F2::Command7),
     {{"waveClickCount", " 1"},
      {"wave1.phaseStepCount", " 1"},
      {"wave1.phase", "-.224"},
      {"pathDifference display", " .035"}},
     LabPicture::Waves},
    {"Command23_Wave2PhaseUp",
     {},
     click(&F2::Command23),
     {{"waveClickCount", " 1"},
      {"wave2.phaseStepCount", "-1"},
      {"wave2.phase", " .224"},
      {"pathDifference display", " .035"}},
     LabPicture::Waves},
    {"Command24_Wave2PhaseDown",
     {},
     click(&F2::Command24),
     {{"waveClickCount", " 1"},
      {"wave2.phaseStepCount", " 1"},
      {"wave2.phase", "-.224"},
      {"pathDifference display", " .035"}},
     LabPicture::Waves},
    {"Command24_UndoesCommand23",
     {click(&F2::Command23)},
     click(&F2::Command24),
     {{"waveClickCount", " 2"},
      {"wave2.phaseStepCount", " 0"},
      {"wave2.phase", " 0"},
      {"pathDifference display", " 0"}},
     LabPicture::Waves},
    {"Command6_InStepWithWave2",
     {click(&F2::Command23)},
     click(&F2::Command6),
     {{"waveClickCount", " 2"},
      {"wave1.phaseStepCount", "-1"},
      {"wave1.phase", " .224"},
      {"pathDifference display", " 0"}},
     LabPicture::Waves},
    {"Command7_TwoStepsDown",
     {click(&F2::Command7)},
     click(&F2::Command7),
     {{"waveClickCount", " 2"},
      {"wave1.phaseStepCount", " 2"},
      {"wave1.phase", "-.448"},
      {"pathDifference display", " .07"}},
     LabPicture::Waves},
    {"Command7_EmptiesTheDisplayForUnequalWaveNumbers",
     {click(&F2::Command6), click(&F2::Command1)},
     click(&F2::Command7),
     {{"waveClickCount", " 3"},
      {"wave1.phaseStepCount", " 0"},
      {"wave1.phase", " 0"},
      {"pathDifference display", ""}},
     LabPicture::Waves},

    // Wave 2's vertical offset: the up triangle moves it up one unit, the down triangle down.
    {"Command3_Wave2Down",
     {},
     click(&F2::Command3),
     {{"waveClickCount", " 1"}, {"wave2.verticalOffset", "-2"}},
     LabPicture::Waves},
    {"Command4_Wave2Up",
     {},
     click(&F2::Command4),
     {{"waveClickCount", " 1"}, {"wave2.verticalOffset", " 0"}},
     LabPicture::Waves},
    {"Command4_OntoWave1",
     {clicks(&F2::Command4, 2)},
     click(&F2::Command4),
     {{"waveClickCount", " 3"}, {"wave2.verticalOffset", " 2"}},
     LabPicture::Resultant},
    {"Command4_PastWave1",
     {clicks(&F2::Command4, 3)},
     click(&F2::Command4),
     {{"waveClickCount", " 4"}, {"wave2.verticalOffset", " 3"}},
     LabPicture::Waves},
    {"Command3_DownOffWave1",
     {clicks(&F2::Command4, 3)},
     click(&F2::Command3),
     {{"waveClickCount", " 4"}, {"wave2.verticalOffset", " 1"}},
     LabPicture::Waves},
    {"Command4_OntoWave1HalfAWaveOff",
     {clicks(&F2::Command23, 14), clicks(&F2::Command4, 2)},
     click(&F2::Command4),
     {{"waveClickCount", " 17"}, {"wave2.verticalOffset", " 2"}},
     LabPicture::Cancellation},

    // Lights: forward to violet, back to white, no further either way.
    {"Command10_WhiteLight",
     {},
     click(&F2::Command10),
     {{"lightIndex", " 0"}, {"Command11", "shown"}},
     LabPicture::DoubleSlit},
    {"Command10_Forward",
     {clicks(&F2::Command10, 4)},
     click(&F2::Command10),
     {{"lightIndex", " 4"}},
     LabPicture::DoubleSlit},
    {"Command10_ToViolet",
     {clicks(&F2::Command10, 7)},
     click(&F2::Command10),
     {{"lightIndex", " 7"}},
     LabPicture::DoubleSlit},
    {"Command10_RefusedAtViolet",
     {clicks(&F2::Command10, 8)},
     click(&F2::Command10),
     {},
     LabPicture::Nothing},
    {"Command11_Back",
     {clicks(&F2::Command10, 4)},
     click(&F2::Command11),
     {{"lightIndex", " 2"}},
     LabPicture::DoubleSlit},
    {"Command11_BackToWhite",
     {clicks(&F2::Command10, 2)},
     click(&F2::Command11),
     {{"lightIndex", " 0"}},
     LabPicture::DoubleSlit},
    {"Command11_RefusedAtWhite",
     {click(&F2::Command10)},
     click(&F2::Command11),
     {},
     LabPicture::Nothing},

    // Theory pages: odd counts show them; nothing is drawn.
    {"Command9_ShowsItsPage",
     {},
     click(&F2::Command9),
     {{"coherentTheoryClicks", " 1"}, {"Picture8", "shown"}},
     LabPicture::Nothing},
    {"Command9_HidesItsPage",
     {click(&F2::Command9)},
     click(&F2::Command9),
     {{"coherentTheoryClicks", " 2"}, {"Picture8", "hidden"}},
     LabPicture::Nothing},
    {"Command12_ShowsItsPage",
     {},
     click(&F2::Command12),
     {{"youngTheoryClicks", " 1"}, {"Picture9", "shown"}},
     LabPicture::Nothing},
    {"Command13_ShowsItsPage",
     {},
     click(&F2::Command13),
     {{"wavelengthClicks", " 1"}, {"Picture10", "shown"}},
     LabPicture::Nothing},
    {"Command13_HidesItsPage",
     {click(&F2::Command13)},
     click(&F2::Command13),
     {{"wavelengthClicks", " 2"}, {"Picture10", "hidden"}},
     LabPicture::Nothing},

    // The first picture on pointer movement, until a wave button has been clicked.
    {"Hover_FirstPicture", {}, kLabHover, {}, LabPicture::Waves},
    {"Hover_OverYoungsPicture", {click(&F2::Command10)}, kLabHover, {}, LabPicture::Waves},
    {"Hover_AfterAWaveButton",
     {click(&F2::Command3), click(&F2::Command10)},
     kLabHover,
     {},
     LabPicture::Nothing},
};

// Canvas pixels of user coordinates (x -13..13, y 10..-10).
struct LabMapping {
  int width;
  int height;
  double px(double x) const { return (x + 13.0) * width / 26.0; }
  double py(double y) const { return (10.0 - y) * height / 20.0; }
  double userX(double pixel) const { return pixel * 26.0 / width - 13.0; }
};

QRgb rgbOf(double r, double g, double b) {
  auto c = [](double v) { return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v)); };
  return qRgb(c(r), c(g), c(b));
}

constexpr QRgb kMarkerOutline = qRgb(0, 0, 0);
constexpr QRgb kMarkerFill = qRgb(5, 5, 5);

// Colours in the rows of a wave's core, y0 - 0.85 to y0 + 0.85, where no other wave comes, other
// than the ground and the markers' black.
std::set<QRgb> coloursAbout(const QImage& image, const LabMapping& m, double y0, QRgb ground) {
  std::set<QRgb> colours;
  const int top = static_cast<int>(std::ceil(m.py(y0 + 0.85)));
  const int bottom = static_cast<int>(std::floor(m.py(y0 - 0.85)));
  for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y) | 0xff000000u;
      if (p != ground && p != kMarkerFill && p != kMarkerOutline) colours.insert(p);
    }
  }
  return colours;
}

struct Marker {
  int pixels = 0;
  double x = 0;  // mean user x of the outline
};

// The black outline of a marker standing at height y, give or take a fifth of a unit.
Marker markerAt(const QImage& image, const LabMapping& m, double y) {
  Marker marker;
  const int top = static_cast<int>(std::ceil(m.py(y + 0.2)));
  const int bottom = static_cast<int>(std::floor(m.py(y - 0.2)));
  double sumX = 0;
  for (int py = std::max(top, 0); py <= std::min(bottom, image.height() - 1); ++py) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, py) | 0xff000000u) == kMarkerOutline) {
        ++marker.pixels;
        sumX += x + 0.5;
      }
    }
  }
  if (marker.pixels > 0) marker.x = m.userX(sumX / marker.pixels);
  return marker;
}

std::string hex(QRgb c) { return QString::number(c & 0xffffffu, 16).toStdString(); }

void expectTwoWaves(const QImage& image, const Snapshot& s, QRgb ground) {
  const LabMapping m{image.width(), image.height()};
  EXPECT_EQ(image.pixel(2, 2) | 0xff000000u, ground) << "ground " << hex(image.pixel(2, 2));
  EXPECT_EQ(image.pixel(image.width() - 3, image.height() - 3) | 0xff000000u, ground);
  for (const char* wave : {"wave1", "wave2"}) {
    const std::string w = wave;
    const double y0 = number(s, w + ".verticalOffset");
    const double k = number(s, w + ".waveNumber");
    const double phase = number(s, w + ".phase");
    const QRgb colour =
        rgbOf(number(s, w + ".red"), number(s, w + ".green"), number(s, w + ".blue"));
    const std::set<QRgb> colours = coloursAbout(image, m, y0, ground);
    EXPECT_EQ(colours, std::set<QRgb>{colour})
        << w << " drawn in " << (colours.empty() ? "nothing" : hex(*colours.begin()));
    // The marked crest is where k·x + phase reaches a quarter period.
    const Marker marker = markerAt(image, m, y0 + 1);
    EXPECT_GT(marker.pixels, 4) << w;
    EXPECT_NEAR(marker.x, (3.14 / 2 - phase) / k, 0.06) << w;
  }
}

class LabButtonTable : public WindowTest, public ::testing::WithParamInterface<LabRow> {};

TEST_P(LabButtonTable, ChangesItsFieldsAndPutsItsPictureOnTheScreen) {
  const LabRow& row = GetParam();
  Form2& lab = openLaboratory();
  const bool drawn = row.picture != LabPicture::Nothing;
  QImage picture;
  Snapshot after;
  ASSERT_NO_FATAL_FAILURE(runRow(lab, row, drawn, kLabFields, kLabShown, picture, after));
  if (!drawn) return;
  const QImage& image = lab.Picture1->canvas().image();
  EXPECT_NE(image, picture) << "nothing was drawn";

  const QRgb grey = qRgb(150, 150, 150);
  const LabMapping m{image.width(), image.height()};
  switch (row.picture) {
    case LabPicture::Waves:
      expectTwoWaves(image, after, grey);
      break;
    case LabPicture::WavesBluish:
      expectTwoWaves(image, after, qRgb(150, 150, 160));
      break;
    case LabPicture::Resultant: {
      const double y0 = number(after, "wave2.verticalOffset");
      const QRgb colour = rgbOf(number(after, "wave2.red"), number(after, "wave2.green"),
                                number(after, "wave2.blue"));
      // Twice the height: its crests reach y0 + 2, beyond wave 1's band.
      EXPECT_EQ(coloursAbout(image, m, y0 + 1.5, grey), std::set<QRgb>{colour});
      EXPECT_EQ(markerAt(image, m, y0 + 1).pixels + markerAt(image, m, y0 + 2).pixels, 0);
      break;
    }
    case LabPicture::Cancellation: {
      const int y = static_cast<int>(m.py(number(after, "wave2.verticalOffset")));
      int black = 0;
      for (int x = 0; x < image.width(); ++x) black += image.pixel(x, y) == 0xff000000u ? 1 : 0;
      EXPECT_EQ(black, image.width());
      EXPECT_TRUE(coloursAbout(image, m, 2.5, grey).empty());
      break;
    }
    case LabPicture::DoubleSlit: {
      ui::RasterCanvas expectedPicture(image.width(), image.height());
      young::SpectrumColors colours;
      young::DoubleSlitScene(expectedPicture, static_cast<int>(number(after, "lightIndex")),
                             colours);
      EXPECT_EQ(image, expectedPicture.image())
          << "not the picture of light " << after.at("lightIndex");
      break;
    }
    case LabPicture::Nothing:
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Laboratory, LabButtonTable, ::testing::ValuesIn(kLabRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, LaboratoryFieldsStartWithTheLayoutsTexts) {
  Form2& lab = openLaboratory();
  for (const auto& field : kLabFields) EXPECT_EQ(field.text(lab), field.start) << field.name;
}

// ---- The thin-film window.

enum class FilmPicture {
  Nothing,       // the canvas keeps its picture
  Wedge,         // the wedge scene for the fields, as after an arrow
  FirstPicture,  // the wedge scene for the fields, as the pointer draws it
};

using FilmAct = std::function<void(Form3&)>;

FilmAct press(ui::Button* Form3::*button) {
  return [button](Form3& f) {
    ASSERT_TRUE(f.isVisible());
    ASSERT_FALSE((f.*button)->isHidden()) << "clicking a hidden button";
    QTest::mouseClick(f.*button, Qt::LeftButton);
  };
}
FilmAct presses(ui::Button* Form3::*button, int n) {
  return [button, n](Form3& f) {
    for (int i = 0; i < n; ++i) press(button)(f);
  };
}
const FilmAct kFilmHover = [](Form3& f) { QTest::mouseMove(f.Picture1, nextPointerPlace()); };

struct FilmRow {
  const char* name;
  std::vector<FilmAct> before;
  FilmAct act;
  Snapshot after;
  FilmPicture picture;
};

std::ostream& operator<<(std::ostream& os, const FilmRow& row) { return os << row.name; }

using F3 = Form3;
const FilmRow kFilmRows[] = {
    // Wedge arrows: the left arrow moves the observation point left, to thicker film.
    {"Command21_Left",
     {},
     press(&F3::Command21),
     {{"filmClickCount", " 1"}, {"bandStep", " 1"}, {"markerX", "-1"}, {"sourceX", "-121"}},
     FilmPicture::Wedge},
    {"Command22_Right",
     {},
     press(&F3::Command22),
     {{"filmClickCount", " 1"}, {"bandStep", "-1"}, {"markerX", " 1"}, {"sourceX", "-119"}},
     FilmPicture::Wedge},
    {"Command21_HidesSlide3First",
     {presses(&F3::Command24, 3)},
     press(&F3::Command21),
     {{"filmClickCount", " 1"},
      {"bandStep", " 1"},
      {"markerX", "-1"},
      {"sourceX", "-121"},
      {"Picture3(3)", "hidden"}},
     FilmPicture::Wedge},
    {"Command22_HidesSlide1UnderTheTheoryPage",
     {press(&F3::Command9), press(&F3::Command24)},
     press(&F3::Command22),
     {{"filmClickCount", " 1"},
      {"bandStep", "-1"},
      {"markerX", " 1"},
      {"sourceX", "-119"},
      {"Picture3(1)", "hidden"}},
     FilmPicture::Wedge},
    {"Command22_BackAfterALeftStep",
     {press(&F3::Command21)},
     press(&F3::Command22),
     {{"filmClickCount", " 2"}, {"bandStep", " 0"}, {"markerX", " 0"}, {"sourceX", "-120"}},
     FilmPicture::Wedge},
    {"Command21_LeavesTheEmptyBox",
     {press(&F3::Command24), press(&F3::Command23)},
     press(&F3::Command21),
     {{"filmClickCount", " 1"}, {"bandStep", " 1"}, {"markerX", "-1"}, {"sourceX", "-121"}},
     FilmPicture::Wedge},

    // Slide arrows.
    {"Command24_FirstSlide",
     {},
     press(&F3::Command24),
     {{"slideIndex", " 1"}, {"Command23", "shown"}, {"Picture3(1)", "shown"}},
     FilmPicture::Nothing},
    {"Command24_NextSlide",
     {presses(&F3::Command24, 3)},
     press(&F3::Command24),
     {{"slideIndex", " 4"}, {"Picture3(3)", "hidden"}, {"Picture3(4)", "shown"}},
     FilmPicture::Nothing},
    {"Command24_LastSlide",
     {presses(&F3::Command24, 5)},
     press(&F3::Command24),
     {{"slideIndex", " 6"}, {"Picture3(5)", "hidden"}, {"Picture3(6)", "shown"}},
     FilmPicture::Nothing},
    {"Command24_RefusedAtTheLastSlide",
     {presses(&F3::Command24, 6)},
     press(&F3::Command24),
     {},
     FilmPicture::Nothing},
    {"Command23_PreviousSlide",
     {presses(&F3::Command24, 3)},
     press(&F3::Command23),
     {{"slideIndex", " 2"}, {"Picture3(3)", "hidden"}, {"Picture3(2)", "shown"}},
     FilmPicture::Nothing},
    {"Command23_FromTheLastSlide",
     {presses(&F3::Command24, 6)},
     press(&F3::Command23),
     {{"slideIndex", " 5"}, {"Picture3(6)", "hidden"}, {"Picture3(5)", "shown"}},
     FilmPicture::Nothing},
    {"Command23_ToTheEmptyBox",
     {press(&F3::Command24)},
     press(&F3::Command23),
     {{"slideIndex", " 0"}, {"Picture3(1)", "hidden"}, {"Picture3(0)", "shown"}},
     FilmPicture::Nothing},
    {"Command23_RefusedAtTheStart",
     {press(&F3::Command24), press(&F3::Command23)},
     press(&F3::Command23),
     {},
     FilmPicture::Nothing},
    {"Command24_HidesTheEmptyBox",
     {press(&F3::Command24), press(&F3::Command23)},
     press(&F3::Command24),
     {{"slideIndex", " 1"}, {"Picture3(0)", "hidden"}, {"Picture3(1)", "shown"}},
     FilmPicture::Nothing},
    {"Command24_AfterTheSlidesWereHidden",
     {presses(&F3::Command24, 3), press(&F3::Command9), press(&F3::Command9)},
     press(&F3::Command24),
     {{"slideIndex", " 4"}, {"Picture3(4)", "shown"}},
     FilmPicture::Nothing},

    // Toggles hide the slides first.
    {"Command9_HidesSlide2",
     {presses(&F3::Command24, 2)},
     press(&F3::Command9),
     {{"filmTheoryClicks", " 1"}, {"Picture2", "shown"}, {"Picture3(2)", "hidden"}},
     FilmPicture::Nothing},
    {"Command8_HidesSlide2",
     {presses(&F3::Command24, 2)},
     press(&F3::Command8),
     {{"coatingTheoryClicks", " 1"}, {"Picture5", "shown"}, {"Picture3(2)", "hidden"}},
     FilmPicture::Nothing},
    {"Command10_HidesSlide2",
     {presses(&F3::Command24, 2)},
     press(&F3::Command10),
     {{"photoPageClicks", " 1"}, {"Picture6", "shown"}, {"Picture3(2)", "hidden"}},
     FilmPicture::Nothing},
    {"Command8_HidesItsPageAndSlide6",
     {press(&F3::Command8), presses(&F3::Command24, 6)},
     press(&F3::Command8),
     {{"coatingTheoryClicks", " 2"}, {"Picture5", "hidden"}, {"Picture3(6)", "hidden"}},
     FilmPicture::Nothing},

    // The first picture on pointer movement, until an arrow is clicked.
    {"Hover_FirstPicture", {}, kFilmHover, {}, FilmPicture::FirstPicture},
    {"Hover_AfterAnArrow", {press(&F3::Command21)}, kFilmHover, {}, FilmPicture::Nothing},
};

class FilmButtonTable : public WindowTest, public ::testing::WithParamInterface<FilmRow> {};

TEST_P(FilmButtonTable, ChangesItsFieldsAndPutsItsPictureOnTheScreen) {
  const FilmRow& row = GetParam();
  Form3& film = openThinFilm();
  const bool drawn = row.picture != FilmPicture::Nothing;
  QImage picture;
  Snapshot after;
  ASSERT_NO_FATAL_FAILURE(runRow(film, row, drawn, kFilmFields, kFilmShown, picture, after));
  if (!drawn) return;
  const QImage& image = film.Picture1->canvas().image();
  ui::RasterCanvas expectedPicture(image.width(), image.height());
  films::WedgeFilmScene(expectedPicture, number(after, "markerX"), number(after, "sourceX"),
                        number(after, "bandStep"), row.picture == FilmPicture::Wedge ? 2.0 : 0.0);
  EXPECT_EQ(image, expectedPicture.image()) << "not the wedge of the fields";
}

INSTANTIATE_TEST_SUITE_P(ThinFilm, FilmButtonTable, ::testing::ValuesIn(kFilmRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, ThinFilmFieldsStartWithTheLayoutsTexts) {
  Form3& film = openThinFilm();
  for (const auto& field : kFilmFields) EXPECT_EQ(field.text(film), field.start) << field.name;
}

}  // namespace
