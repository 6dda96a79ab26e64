#pragma once

// Young's double-slit experiment.
//
// A lamp lights a screen with one narrow slit, and the slit becomes a source of circular
// wavefronts: arc i has the radius 2(i + 1), spans +-0.6 rad about the horizontal and is centred
// 1 unit further right and 0.04 higher than arc i - 1; its dots lie an angle step apart that
// shrinks by the factor 0.95 from arc to arc, from 0.0475 rad on the first. The wavefronts reach a
// second screen at x = 0 with two slits at y = +-18. Lit by the same wavefront, the two slits are
// coherent sources, and their two fans of arcs overlap on their way to a slanted viewing screen
// (slope -0.5 through x = 127). Where the paths from the two slits differ by a whole number of
// wavelengths the waves add up and a bright band appears, and the longer the wavelength, the
// farther from the centre its bands lie. So white light spreads into spectra on both sides of a
// white central band, violet nearest and red farthest: bands 2.3 units wide, seven colours an
// order, two orders a side. Light of one colour keeps only its own bands lit, 16.1 units apart.

#include <cstdint>

#include "ui/core/Canvas.h"
#include "ui/core/Controls.h"
#include "ui/core/StateField.h"

namespace young {

// The colours of the lights, index 0 white, then red, orange, yellow, green, light blue, blue and
// violet. Refilled at the start of every drawing; the drawing blackens the bands of the other
// colours here while it lays down the bands above the centre.
struct SpectrumColors {
  std::int16_t red[8]{}, green[8]{}, blue[8]{};
};

// What the two light buttons work on. `lightIndex` holds -1 until the first drawing, then the
// light shown: 0 for white light, 1 to 7 for the spectral colours. Beside the field, the laboratory
// window's text box that held it.
struct DoubleSlitState {
  explicit DoubleSlitState(ui::Visibility& previousLightButton)
      : previousButton(previousLightButton) {}

  ui::StateField lightIndex{"-1"};  // Text27
  SpectrumColors spectrumColors;
  ui::Visibility& previousButton;  // a control, not a field
};

// Repaints the whole double-slit picture for light `lightIndex` (0 to 7).
void DoubleSlitScene(ui::Canvas& canvas, int lightIndex, SpectrumColors& colors);

// Steps to the next light and draws it; there is nothing after violet.
void nextLight(DoubleSlitState& state, ui::Canvas& canvas);
// Steps back to the previous light and draws it; there is nothing before white light.
void previousLight(DoubleSlitState& state, ui::Canvas& canvas);

}  // namespace young
