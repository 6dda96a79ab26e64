#include "films/CoatingModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "films/View.h"

namespace films {
namespace {

using ui::Rgb;

constexpr double Amplitude = 5.0;
constexpr double WaveNumber = 0.2;
constexpr double PointStep = 0.01;
constexpr double BasePhase = 0.88;
constexpr double HalfWave = 3.14;  // pi as the model takes it
// Half a wave later, kept as one stored sum: one unit in the last place above the double of 4.02.
constexpr double ShiftedPhase = BasePhase + HalfWave;
static_assert(ShiftedPhase == 4.0200000000000005);
// The climbing wave's phase: W6's curve moved 0.6 to the right, nearly opposite to W5's.
constexpr double MovingPhase = 3.9;

// Every wave starts in the middle of the canvas.
constexpr double WaveStart = 0.0;
constexpr double FilmFront = 98.0;
constexpr double FilmBack = 106.0;  // the boundary between film and glass
constexpr double IntoGlass = 114.0;
constexpr double FilmBottom = -50.0;
constexpr double FilmTop = 50.0;

constexpr double IncidentCentre = 35.0;
constexpr double LaterIncidentCentre = 15.0;
constexpr double UpperReflectedCentre = 0.0;
constexpr double LowerReflectedCentre = -20.0;
constexpr double FrameRise = 2.0;
constexpr int FrameCount = 10;

constexpr Rgb Background{255, 255, 253};
constexpr Rgb GlassColor{2, 203, 250};
constexpr Rgb FilmColor{138, 0, 253};
constexpr Rgb IncidentColor{250, 0, 0};
constexpr Rgb ReflectedColor{0, 250, 0};
constexpr Rgb EraseColor{250, 250, 250};  // not the background: erased curves leave a trace

// How a stroke puts together the argument of its sine. The two shifted forms put the points in
// the same places but are computed apart, so that each point is exactly the one the model sets.
enum class Phase { Base, Shifted, ShiftedAtEachPoint, Moving };

double sineArgument(Phase phase, double x) {
  switch (phase) {
    case Phase::Base:
      return WaveNumber * x + BasePhase;
    case Phase::Shifted:
      return WaveNumber * x + ShiftedPhase;
    case Phase::ShiftedAtEachPoint:
      return (WaveNumber * x + BasePhase) + HalfWave;
    case Phase::Moving:
      return WaveNumber * x + MovingPhase;
  }
  return 0.0;
}

// One curve set point by point from `from`, x = x + 0.01 each point, while x is not above `to`.
// The sum runs a hair above the exact one, so the last point is the one 0.01 short of `to`.
struct Stroke {
  Phase phase;
  double centre;
  double from;
  double to;
  Rgb color;
};

constexpr Stroke W1{Phase::Base, IncidentCentre, WaveStart, FilmBack, IncidentColor};
constexpr Stroke W2{Phase::Shifted, LowerReflectedCentre, FilmFront, FilmBack, ReflectedColor};
constexpr Stroke W3{Phase::Base, IncidentCentre, WaveStart, IntoGlass, IncidentColor};
constexpr Stroke W4{Phase::Shifted, LaterIncidentCentre, WaveStart, FilmFront, IncidentColor};
constexpr Stroke W5{Phase::Base, UpperReflectedCentre, WaveStart, FilmFront, ReflectedColor};
constexpr Stroke W6{Phase::Shifted, LowerReflectedCentre, WaveStart, FilmFront, ReflectedColor};
constexpr Stroke E1{Phase::Shifted, LaterIncidentCentre, WaveStart, FilmFront, EraseColor};
constexpr Stroke E2{Phase::ShiftedAtEachPoint, LowerReflectedCentre, WaveStart, FilmBack,
                    EraseColor};
constexpr Stroke F1{Phase::ShiftedAtEachPoint, LowerReflectedCentre, FilmFront, FilmBack,
                    FilmColor};
constexpr Stroke E3{Phase::Base, UpperReflectedCentre, WaveStart, FilmFront, EraseColor};
constexpr Stroke E4{Phase::Moving, UpperReflectedCentre, WaveStart, FilmFront, EraseColor};
constexpr Stroke F2{Phase::Moving, UpperReflectedCentre, FilmFront, FilmBack, FilmColor};
constexpr Stroke W7{Phase::Base, IncidentCentre, WaveStart, ViewRight, IncidentColor};

// The points the strokes pass: x from a start value, x = x + 0.01 each point, as far as any
// stroke from that start goes. Every stroke from one start takes a first part of them.
struct Pass {
  double from;
  double to;
};
constexpr std::array<Pass, 2> Passes{{{WaveStart, ViewRight}, {FilmFront, FilmBack}}};

// The farthest the strokes of each phase go from each start (the frames go from the start to
// the glass, their film strokes from the film's front).
struct Reach {
  Phase phase;
  double from;
  double to;
};
constexpr std::array<Reach, 7> Reaches{{
    {Phase::Base, WaveStart, ViewRight},
    {Phase::Shifted, WaveStart, FilmFront},
    {Phase::Shifted, FilmFront, FilmBack},
    {Phase::ShiftedAtEachPoint, WaveStart, FilmBack},
    {Phase::ShiftedAtEachPoint, FilmFront, FilmBack},
    {Phase::Moving, WaveStart, FilmBack},
    {Phase::Moving, FilmFront, FilmBack},
}};

// Strokes from one start share their points, and those of one phase there their sines: the
// 327,200 points of a run need 46,800 sines. They depend on constants only, so they are worked
// out once, with the points also in the single precision the canvas takes.
class StrokeTables {
 public:
  struct Points {
    std::vector<double> x;
    std::vector<float> canvasX;
  };

  StrokeTables() {
    for (std::size_t p = 0; p < Passes.size(); ++p) {
      Points& points = points_[p];
      for (double x = Passes[p].from; x <= Passes[p].to; x = x + PointStep) {
        points.x.push_back(x);
        points.canvasX.push_back(static_cast<float>(x));
      }
    }
    for (std::size_t r = 0; r < Reaches.size(); ++r) {
      const std::vector<double>& x = pointsFrom(Reaches[r].from).x;
      for (std::size_t i = 0; i < x.size() && x[i] <= Reaches[r].to; ++i) {
        sines_[r].push_back(std::sin(sineArgument(Reaches[r].phase, x[i])));
      }
    }
  }

  const Points& pointsFrom(double from) const {
    for (std::size_t p = 0; p < Passes.size(); ++p) {
      if (Passes[p].from == from) return points_[p];
    }
    return noPoints_;
  }

  const std::vector<double>& sines(Phase phase, double from) const {
    for (std::size_t r = 0; r < Reaches.size(); ++r) {
      if (Reaches[r].phase == phase && Reaches[r].from == from) return sines_[r];
    }
    return noSines_;
  }

 private:
  std::array<Points, Passes.size()> points_;
  std::array<std::vector<double>, Reaches.size()> sines_;
  Points noPoints_;
  std::vector<double> noSines_;
};

const StrokeTables& strokeTables() {
  static const StrokeTables tables;
  return tables;
}

// y = (A sin + centre) - drop: a frame's erase stroke lowers the curve drawn at the centre below
// it this way. Each stroke is put on the screen as soon as it is drawn.
void drawStroke(ui::Canvas& canvas, const Stroke& stroke, double drop = 0.0) {
  const StrokeTables& tables = strokeTables();
  const StrokeTables::Points& points = tables.pointsFrom(stroke.from);
  const std::vector<double>& sines = tables.sines(stroke.phase, stroke.from);
  // The stroke's points are those of its pass up to its end value.
  const std::size_t known = std::min(points.x.size(), sines.size());
  const std::size_t count = static_cast<std::size_t>(
      std::upper_bound(points.x.begin(), points.x.begin() + static_cast<std::ptrdiff_t>(known),
                       stroke.to) -
      points.x.begin());
  const float* x = points.canvasX.data();
  const double* sine = sines.data();
  const double centre = stroke.centre;
  // The stroke goes to the canvas as one run of points; the buffer lives as long as the program,
  // as every run needs the same room.
  static std::vector<ui::Point> run;
  run.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    run[i] = {x[i], static_cast<float>((Amplitude * sine[i] + centre) - drop)};
  }
  canvas.PSetPoints(run, stroke.color);
  canvas.Refresh();
}

void box(ui::Canvas& canvas, double x1, double y1, double x2, double y2, Rgb color) {
  canvas.FilledBox(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                   static_cast<float>(y2), color);
}

struct Message {
  std::string_view prompt;
  std::string_view title;
};
constexpr Message Box1{" Волна падает. Часть света с потерей полуволны отражается", "Дальше"};
constexpr Message Box2{"Через промежуток времени Т/2...", "Дальше"};
constexpr Message Box3{" Две отраженных волны одновременно...", "Дальше"};
constexpr Message Box4{" По закону сохранения энергии ...", "Дальше."};
constexpr Message Box5{"", " Все!"};

bool stopped(const CoatingModel& model) { return model.stopRequested && model.stopRequested(); }

// False when the program is ending and the run must stop.
bool show(const CoatingModel& model, const Message& message) {
  model.messageBox.Show(message.prompt, message.title);
  return !stopped(model);
}

}  // namespace

void CoatingModelAnimation(CoatingModel& model) {
  ui::Canvas& canvas = model.canvas;
  model.filmClickCount.Write(model.filmClickCount.Read() + 1);

  canvas.Scale(static_cast<float>(ViewLeft), static_cast<float>(ViewTop),
               static_cast<float>(ViewRight), static_cast<float>(ViewBottom));
  box(canvas, ViewLeft, ViewBottom, ViewRight, ViewTop, Background);
  box(canvas, FilmBack, FilmBottom, ViewRight, FilmTop, GlassColor);
  box(canvas, FilmFront, FilmBottom, FilmBack, FilmTop, FilmColor);

  // Each stroke ends with a refresh, so the canvas is on the screen before every box.
  drawStroke(canvas, W1);
  if (!show(model, Box1)) return;
  model.text18.SetVisible(true);

  drawStroke(canvas, W2);
  drawStroke(canvas, W3);
  if (!show(model, Box2)) return;
  model.text18.SetVisible(false);
  model.text19.SetVisible(true);

  drawStroke(canvas, W4);
  drawStroke(canvas, W5);
  drawStroke(canvas, W6);
  if (!show(model, Box3)) return;

  drawStroke(canvas, E1);
  drawStroke(canvas, E2);
  drawStroke(canvas, F1);

  // The lower reflected wave climbs onto the upper one: each frame erases it where it stood,
  // repairs the film along that curve and draws it 2 higher.
  double centre = LowerReflectedCentre;
  for (int frame = 0; frame < FrameCount; ++frame) {
    centre = centre + FrameRise;
    drawStroke(canvas, {Phase::Moving, centre, WaveStart, FilmBack, EraseColor}, FrameRise);
    drawStroke(canvas, {Phase::Moving, centre, FilmFront, FilmBack, FilmColor}, FrameRise);
    drawStroke(canvas, {Phase::Moving, centre, WaveStart, FilmBack, ReflectedColor});
    if (model.framePause) model.framePause();
    if (stopped(model)) return;
  }

  drawStroke(canvas, E3);
  drawStroke(canvas, E4);
  drawStroke(canvas, F2);
  if (!show(model, Box4)) return;
  model.text19.SetVisible(false);
  model.text20.SetVisible(true);

  drawStroke(canvas, W7);
  if (!show(model, Box5)) return;
  model.text20.SetVisible(false);
}

}  // namespace films
