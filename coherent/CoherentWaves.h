#pragma once

// Two coherent waves on the laboratory canvas.
//
// Each wave is y = A·sin(k·x + φ) + y0 in the canvas's user coordinates (x from -13 to 13, y from
// -10 to 10): A is the amplitude (1 for a wave, 2 for the sum of two equal waves), k the wave
// number, φ the phase in radians and y0 the centre line. π is taken as 3.14 throughout.
//
// A phase click shifts φ by PhaseStep = 0.224 and counts one phase step; 14 steps (3.136) make half
// a period. For phase-step counts c1 and c2 the waves are r = |c1 - c2| / 14 half periods apart,
// and their path difference is r / 2 wavelengths. Two waves with the same k on the same centre line
// add up to one wave of amplitude 2 when r is even and cancel each other to a flat line when r is
// odd.
//
// The crest marked on a wave is the one where k·x + φ reaches a quarter period, 3.14 / 2, so a
// larger phase moves it left by 0.224 / k per click. The wave number is stepped by 0.08 between 0.5
// and 1.4: a larger k is a shorter wave, drawn nearer violet, a smaller one nearer red.

#include <cstddef>

#include "ui/core/Canvas.h"
#include "ui/core/Controls.h"
#include "ui/core/Rgb.h"
#include "ui/core/StateField.h"

namespace coherent {

inline constexpr double PhaseStep = 0.224;
inline constexpr double HalfPeriodSteps = 14.0;
inline constexpr double WaveNumberStep = 0.08;
inline constexpr double MinWaveNumber = 0.5;
inline constexpr double MaxWaveNumber = 1.4;
// Spectral ramp zones: below RedZoneBound the wave counts red steps, above VioletZoneBound violet
// steps; VioletZoneBound itself is the cyan wave.
inline constexpr double RedZoneBound = 1.0;
inline constexpr double VioletZoneBound = 1.08;

inline constexpr double CrestPhase = 3.14 / 2;
inline constexpr double CrestTolerance = 0.01;

inline constexpr double ChainStart = -13.0;
inline constexpr double ChainEnd = 13.0;
inline constexpr double SampleStep = 0.01;
inline constexpr double DotRadius = 0.05;
inline constexpr double MarkerRadius = 0.1;

inline constexpr double CanvasLeft = -13.0;
inline constexpr double CanvasTop = 10.0;
inline constexpr double CanvasRight = 13.0;
inline constexpr double CanvasBottom = -10.0;

inline constexpr ui::Rgb Background{150, 150, 150};
// Lengthening a wave (the up triangles of the wave numbers) paints a faintly bluish ground.
inline constexpr ui::Rgb LengtheningBackground{150, 150, 160};
inline constexpr ui::Rgb MarkerOutline{0, 0, 0};
inline constexpr ui::Rgb MarkerFill{5, 5, 5};
inline constexpr ui::Rgb CancellationColor{0, 0, 0};

// The samples of a chain accumulate the step (x = x + 0.01), so their number follows from the sum.
constexpr std::size_t countChainSamples() {
  std::size_t n = 0;
  for (double x = ChainStart; x <= ChainEnd; x = x + SampleStep) ++n;
  return n;
}
inline constexpr std::size_t ChainSamples = countChainSamples();

enum class Wave { One, Two };

// Beside each field of a wave, the text boxes of the laboratory window that held it, for wave 1
// and for wave 2.

// The stored colour of a wave: whole numbers that may stray outside 0..255.
struct WaveColorFields {
  ui::StateField red{"0"};      // Text6, Text20
  ui::StateField green{"250"};  // Text7, Text21
  ui::StateField blue{"0"};     // Text8, Text22
};

// One wave's fields.
struct WaveFields {
  // The waves start alike but for their centre lines.
  explicit WaveFields(const char* verticalOffsetText) : verticalOffset(verticalOffsetText) {}

  ui::StateField waveNumber{"1"};      // Text1, Text15
  ui::StateField phase{"0"};           // Text2, Text16
  ui::StateField phaseStepCount{"0"};  // Text12, Text11
  ui::StateField verticalOffset;       // Text13, Text14; wave 1's is never written
  WaveColorFields waveColor;
  ui::StateField violetSteps{"0"};  // Text3, Text17
  ui::StateField redSteps{"0"};     // Text4, Text18
};

inline constexpr const char* Wave1StartOffset = "2";
inline constexpr const char* Wave2StartOffset = "-1";

// The two-wave scene's fields, and the path-difference display that its phase buttons write.
struct CoherentWaveState {
  explicit CoherentWaveState(ui::TextControl& pathDifferenceDisplay)
      : pathDifference(pathDifferenceDisplay) {}

  WaveFields wave1{Wave1StartOffset};
  WaveFields wave2{Wave2StartOffset};
  ui::StateField waveClickCount{"0"};  // Text24
  ui::TextControl& pathDifference;     // a visible control, not a field

  WaveFields& fields(Wave wave) { return wave == Wave::One ? wave1 : wave2; }
};

// --- Drawing pieces
// -------------------------------------------------------------------------------

struct MarkerPoint {
  double x = 0.0;
  double y = 0.0;
};

struct WaveCurve {
  double amplitude = 1.0;
  double waveNumber = 1.0;
  double phase = 0.0;
  double verticalOffset = 0.0;
};

enum class Tracking { Off, On };

// The colour a stored component is drawn in: above 255 it counts as 255, below 0 as 0.
int drawnComponent(double stored);
ui::Rgb drawnColor(const WaveColorFields& color);

// Whether the sample at x lies on the marked crest of a wave.
bool crestTest(double x, double waveNumber, double phase);

// One wave as a chain of small circles; with tracking on, the last sample that passes the crest
// test becomes the marker point (a wave without one leaves the point as it was).
void waveChain(ui::Canvas& canvas, const WaveCurve& curve, ui::Rgb color, Tracking tracking,
               MarkerPoint& markerPoint);

// The near-black dot on a crest. Its fill settings stay on the canvas for every later circle.
void crestMarker(ui::Canvas& canvas, const MarkerPoint& markerPoint);

// Sets the user coordinates and paints the whole canvas: the only clearing there is.
void paintBackground(ui::Canvas& canvas, ui::Rgb background);

// Wave 1 with its marker, then wave 2 with its marker; wave 2's marker starts from wave 1's point.
void drawBothWaves(const CoherentWaveState& state, ui::Canvas& canvas);

// The whole two-wave picture from the state.
void redrawWaves(const CoherentWaveState& state, ui::Canvas& canvas, ui::Rgb background);

// --- Superposition
// --------------------------------------------------------------------------------

double halfWaves(double phaseStepCount1, double phaseStepCount2);
// In wavelengths, cut down to a multiple of 0.005.
double pathDifference(double halfWaves);

// Wave 2's curve at twice the amplitude, in wave 2's colour, without a marker.
void resultantWave(const CoherentWaveState& state, ui::Canvas& canvas);
void cancellationLine(ui::Canvas& canvas, double verticalOffset);

enum class Display { Off, On };
enum class Superposition { BothWaves, Resultant, Cancellation };

// Runs on a freshly painted background. Draws the resultant or the cancellation line when the
// waves coincide; BothWaves tells the caller to draw the two waves itself. With the display on it
// writes the path difference first (emptied when the wave numbers differ).
Superposition superpositionRule(CoherentWaveState& state, ui::Canvas& canvas, Display display);

// --- Spectral ramp
// --------------------------------------------------------------------------------

struct StoredColor {
  double red = 0.0;
  double green = 0.0;
  double blue = 0.0;
};

// The colour of a wave just stepped to `waveNumber` by a click of `sign`; keeps the wave's violet
// and red step counters, writing the one of the zone the wave is in.
StoredColor spectralRamp(WaveFields& wave, double waveNumber, int sign);

// --- Handlers
// ------------------------------------------------------------------------------------- `sign` is
// +1 or -1.

// +1: the down triangle (phase up, count down); -1: the up triangle.
void stepPhase(CoherentWaveState& state, ui::Canvas& canvas, Wave wave, int sign);
// +1: the down triangle (shorter wave); -1: the up triangle (longer wave). Refused outside the
// limits, when only the click count changes.
void stepWaveNumber(CoherentWaveState& state, ui::Canvas& canvas, Wave wave, int sign);
// +1 moves wave 2 up, -1 down.
void stepVerticalOffset(CoherentWaveState& state, ui::Canvas& canvas, int sign);
// Draws the first picture on pointer movement until any of the ten wave buttons has been clicked.
void hoverRedraw(CoherentWaveState& state, ui::Canvas& canvas);

}  // namespace coherent
