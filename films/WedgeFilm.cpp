#include "films/WedgeFilm.h"

#include <cmath>

#include "films/View.h"

namespace films {
namespace {

using ui::Rgb;

constexpr double GlassTop = -70.0;  // also the film's lower surface
constexpr double FilmTopAtLeft = -50.0;
constexpr double FilmTopAtRight = -60.0;
// The film's upper edge y = FilmSlope * x + FilmIntercept through its two end points.
constexpr double FilmSlope = (FilmTopAtLeft - FilmTopAtRight) / (ViewLeft - ViewRight);
constexpr double FilmIntercept = FilmTopAtLeft - ViewLeft * FilmSlope;
constexpr double FillStep = 0.2;

constexpr double MarkerRadius = 1.5;

constexpr double EyeX = 110.0;
constexpr double EyeY = 80.0;
constexpr float EyeAspect = 2.0f;  // upright: twice as tall as wide
constexpr double EyeballRadius = 5.0;
constexpr double IrisRadius = 3.0;
constexpr double PupilRadius = 1.0;
constexpr double LidCornerX = 118.0;  // the lids meet right of the eye, which looks left
constexpr double LidOpenX = 107.0;
constexpr double LidSpread = 11.0;

constexpr double BeamReachBack = 15.0;  // the white beam ends on the film from P - 15 on
constexpr double BeamStep = 0.2;

constexpr double ExitOffset = 1.0;         // E lies this far left of the marker
constexpr double SecondRayOffset = 13.0;   // where the second ray enters the film
constexpr double GlassPointOffset = 7.0;   // where it is reflected at the glass
constexpr double FirstSourceOffset = 1.0;  // from sourceX along the top edge
constexpr double SecondSourceOffset = 13.0;

constexpr double RayDotStep = 0.2;
constexpr double RayDotRadius = 0.2;

constexpr Rgb Background{255, 255, 253};
constexpr Rgb Air{150, 150, 150};
constexpr Rgb Glass{3, 3, 253};
constexpr Rgb FilmFill{220, 220, 220};
constexpr Rgb Marker{2, 255, 0};
constexpr Rgb Eyeball{250, 250, 200};
constexpr Rgb Iris{200, 100, 100};
constexpr Rgb Pupil{0, 0, 0};
constexpr Rgb Lid{0, 3, 3};
constexpr Rgb WhiteBeam{250, 253, 253};

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Violet{138, 0, 255};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Cyan{0, 255, 255};
constexpr Rgb Green{0, 250, 0};
constexpr Rgb Yellow{255, 250, 0};
constexpr Rgb YellowIncident{255, 246, 0};
constexpr Rgb Orange{255, 126, 0};
constexpr Rgb OrangeIncident{255, 126, 6};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb DarkGrey{70, 70, 70};
constexpr Rgb NearWhite{250, 250, 250};

double filmTop(double x) { return FilmSlope * x + FilmIntercept; }

void line(ui::Canvas& canvas, double x1, double y1, double x2, double y2, Rgb color) {
  canvas.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
              static_cast<float>(y2), color);
}

void box(ui::Canvas& canvas, double x1, double y1, double x2, double y2, Rgb color) {
  canvas.FilledBox(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                   static_cast<float>(y2), color);
}

void eyePart(ui::Canvas& canvas, double radius, Rgb color) {
  canvas.SetFillColor(color);
  canvas.Circle(static_cast<float>(EyeX), static_cast<float>(EyeY), static_cast<float>(radius),
                color, EyeAspect);
}

void rayDot(ui::Canvas& canvas, double x, double y, Rgb color) {
  canvas.Circle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(RayDotRadius),
                color);
}

}  // namespace

InterferenceColors InterferenceColorTable(double c) {
  InterferenceColors k{Black, Black};
  // The first bound is 9, not -9: every step below 9 starts as black and white, and only 0 and
  // the steps from -10 down keep it.
  if (c < 9) k = {Black, White};
  if (c >= -9 && c < -7) k = {Violet, Violet};
  if (c == -7) k = {Black, Violet};
  if (c >= -6 && c < -4) k = {Blue, Blue};
  if (c == -4) k = {Black, Blue};
  if (c >= -3 && c < -1) k = {Cyan, Cyan};
  if (c == -1) k = {Black, Cyan};
  if (c > 0 && c <= 3) k = {Green, Green};
  if (c == 4) k = {Black, Green};
  if (c > 4 && c <= 6) k = {Yellow, YellowIncident};
  if (c == 7) k = {Black, YellowIncident};
  if (c > 7 && c <= 9) k = {Orange, OrangeIncident};
  if (c == 10) k = {Black, OrangeIncident};
  if (c > 10 && c <= 12) k = {Red, Red};
  if (c > 12) k = {DarkGrey, NearWhite};
  return k;
}

void WedgeFilmScene(ui::Canvas& canvas, double markerX, double sourceX, double bandStep,
                    double beamEndOffset) {
  const double p = markerX;
  const double s = sourceX;

  canvas.Scale(static_cast<float>(ViewLeft), static_cast<float>(ViewTop),
               static_cast<float>(ViewRight), static_cast<float>(ViewBottom));
  box(canvas, ViewLeft, ViewBottom, ViewRight, ViewTop, Background);
  box(canvas, ViewLeft, GlassTop, ViewRight, ViewTop, Air);
  box(canvas, ViewLeft, ViewBottom, ViewRight, GlassTop, Glass);
  line(canvas, ViewLeft, FilmTopAtLeft, ViewRight, FilmTopAtRight, Glass);

  // The sum passes -50 by a hair before reaching it, so the top line stands just below -50.
  for (double y = GlassTop; y <= FilmTopAtLeft; y = y + FillStep) {
    line(canvas, ViewLeft, y, (y - FilmIntercept) / FilmSlope, y, FilmFill);
  }

  canvas.SetFillStyle(ui::FillStyle::Solid);
  canvas.SetFillColor(Marker);
  canvas.Circle(static_cast<float>(p), static_cast<float>(filmTop(p)),
                static_cast<float>(MarkerRadius), Marker);

  eyePart(canvas, EyeballRadius, Eyeball);
  eyePart(canvas, IrisRadius, Iris);
  eyePart(canvas, PupilRadius, Pupil);  // its black fill stays for the dots of the eye ray
  line(canvas, LidCornerX, EyeY, LidOpenX, EyeY + LidSpread, Lid);
  line(canvas, LidCornerX, EyeY, LidOpenX, EyeY - LidSpread, Lid);

  // Parallel lines from the top edge down to the film, along the line from (sourceX, top) to the
  // marker. Where that line runs along the top edge (markerX -4154: the film's edge under the
  // marker is at the top) the lines never meet the top edge; they are drawn straight down onto
  // the film instead, which keeps their number and their ends on the film.
  const double raySlope = (ViewTop - filmTop(p)) / (s - p);
  for (double x = p - BeamReachBack; x <= p + beamEndOffset; x = x + BeamStep) {
    const double f = filmTop(x);
    double xTop = (ViewTop - (f - x * raySlope)) / raySlope;
    if (!std::isfinite(xTop)) xTop = x;
    line(canvas, xTop, ViewTop, x, f, WhiteBeam);
  }

  const auto [seen, incident] = InterferenceColorTable(bandStep);

  const double exitX = p - ExitOffset;
  const double exitY = filmTop(exitX);
  const double entryX = p - SecondRayOffset;
  const double glassX = p - GlassPointOffset;
  line(canvas, s - FirstSourceOffset, ViewTop, exitX, exitY, incident);
  line(canvas, s - SecondSourceOffset, ViewTop, entryX, filmTop(entryX), incident);
  line(canvas, entryX, filmTop(entryX), glassX, GlassTop, incident);
  line(canvas, exitX, exitY, glassX, GlassTop, incident);

  // Dots from E towards the eye; the sum passes the eye's x by a hair, so the last dot stands
  // one step short of it. They take the pupil's black fill.
  if (exitX - EyeX == 0) {
    // E straight below the eye: the ray has no slope and runs straight up.
    for (double y = exitY; y <= EyeY; y = y + RayDotStep) rayDot(canvas, exitX, y, seen);
  } else {
    const double eyeSlope = (exitY - EyeY) / (exitX - EyeX);
    const double d = exitY - exitX * eyeSlope;
    for (double x = exitX; x <= EyeX; x = x + RayDotStep) {
      rayDot(canvas, x, eyeSlope * x + d, seen);
    }
  }
}

void moveObservationPoint(WedgeFilmState& state, ui::Canvas& canvas, int sigma) {
  state.filmClickCount.Write(state.filmClickCount.Read() + 1);
  state.bandStep.Write(state.bandStep.Read() + sigma);
  state.markerX.Write(state.markerX.Read() - sigma);
  state.sourceX.Write(state.sourceX.Read() - sigma);
  WedgeFilmScene(canvas, state.markerX.Read(), state.sourceX.Read(), state.bandStep.Read(),
                 ArrowBeamEndOffset);
}

void hoverRedraw(WedgeFilmState& state, ui::Canvas& canvas) {
  if (state.filmClickCount.Read() > 0) return;
  WedgeFilmScene(canvas, state.markerX.Read(), state.sourceX.Read(), state.bandStep.Read(),
                 HoverBeamEndOffset);
}

}  // namespace films
