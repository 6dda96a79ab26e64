#pragma once

// White light falls from the upper left on a wedge of thin film that lies on a glass plate. Part of
// a ray is reflected at the film's upper surface at the exit point E; a ray that entered the film
// 12 units further left crosses the film, is reflected at the glass and comes back up to E. The two
// interfere, and their path difference follows the film's thickness under E: 20 units at the left
// edge, 15 under x = 0, 10 at the right edge, a change of 10/268 of a unit per step of the
// observation point. The step count `bandStep` (thicker film to the left, so moving left raises
// it) selects the colour that reaches the eye: green, yellow, orange and red on the thicker side,
// cyan, blue and violet on the thinner side, black between the bands and beyond violet, dark grey
// beyond red.
//
// User coordinates: x from -134 (left edge) to 134, y from 100 (top) down to -100. Air above
// y = -70, glass below it; the film's upper edge runs from (-134, -50) to (134, -60); the eye looks
// from (110, 80) down towards the film.

#include "ui/core/Canvas.h"
#include "ui/core/Rgb.h"
#include "ui/core/StateField.h"

namespace films {

// How far beyond the marker the white beam reaches along the film.
inline constexpr double ArrowBeamEndOffset = 2.0;
inline constexpr double HoverBeamEndOffset = 0.0;

struct InterferenceColors {
  ui::Rgb seenColor;      // the ray that reaches the eye
  ui::Rgb incidentColor;  // the four lines of the two incident rays
};

// The colours for a band step. The steps are tested in turn and a later match overrides an
// earlier one, so some bands keep the colours of a neighbour (9 is orange like 8).
InterferenceColors InterferenceColorTable(double bandStep);

// Paints the whole wedge scene anew: markerX is the observation point on the film's upper edge,
// sourceX the x on the top edge where the coloured incident rays start.
void WedgeFilmScene(ui::Canvas& canvas, double markerX, double sourceX, double bandStep,
                    double beamEndOffset);

// Beside each field, the text box of the thin-film window that held it. The coating model counts
// its runs in filmClickCount too.
struct WedgeFilmState {
  ui::StateField markerX{"0"};         // Text1
  ui::StateField sourceX{"-120"};      // Text9
  ui::StateField bandStep{"0"};        // Text10
  ui::StateField filmClickCount{"0"};  // Text15
};

// An arrow click: sigma is +1 for the left arrow, -1 for the right one.
void moveObservationPoint(WedgeFilmState& state, ui::Canvas& canvas, int sigma);

// Mouse movement over the canvas: the first picture, until the first click of the window's scenes.
void hoverRedraw(WedgeFilmState& state, ui::Canvas& canvas);

}  // namespace films
