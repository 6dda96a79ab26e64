#include "coherent/CoherentWaves.h"

#include <array>
#include <cmath>
#include <string>

namespace coherent {
namespace {

// Spectral ramp: the base colours of the zones and what each step counter adds or takes away.
constexpr double RampGreen = 250.0;
constexpr double CyanBlue = 240.0;
constexpr double RedZoneRed = 250.0;
constexpr double VioletBlue = 250.0;
constexpr double VioletRedPerStep = 20.0;
constexpr double RedPerVioletStep = 30.0;
constexpr double GreenPerRedStep = 35.0;

constexpr double PathDifferenceGrid = 100.0;
constexpr double PathDifferenceDivisor = 200.0;

// Every chain samples the same positions, so they are accumulated once.
constexpr std::array<double, ChainSamples> SampleX = [] {
  std::array<double, ChainSamples> xs{};
  double x = ChainStart;
  for (double& sample : xs) {
    sample = x;
    x = x + SampleStep;
  }
  return xs;
}();

constexpr std::size_t NoCrest = ChainSamples;

bool onCrest(double argument) { return std::fabs(argument - CrestPhase) < CrestTolerance; }

// The sines of one wave number and phase, shared by every chain drawn along that curve.
struct ChainSines {
  double waveNumber = 0.0;
  double phase = 0.0;
  std::size_t lastCrest = NoCrest;
  std::array<double, ChainSamples> sine{};

  void compute(double k, double phi) {
    waveNumber = k;
    phase = phi;
    lastCrest = NoCrest;
    for (std::size_t i = 0; i < ChainSamples; ++i) {
      const double argument = k * SampleX[i] + phi;
      sine[i] = std::sin(argument);
      if (onCrest(argument)) lastCrest = i;
    }
  }
  bool holds(double k, double phi) const { return waveNumber == k && phase == phi; }
};

void drawChain(ui::Canvas& canvas, const ChainSines& sines, double amplitude, double verticalOffset,
               ui::Rgb color, Tracking tracking, MarkerPoint& markerPoint) {
  // The chain goes to the canvas as one run of circles; the buffer is reused by every chain.
  static std::array<ui::Point, ChainSamples> centres;
  for (std::size_t i = 0; i < ChainSamples; ++i) {
    const double y = amplitude * sines.sine[i] + verticalOffset;
    centres[i] = {static_cast<float>(SampleX[i]), static_cast<float>(y)};
  }
  canvas.Circles(centres, static_cast<float>(DotRadius), color);
  if (tracking == Tracking::On && sines.lastCrest != NoCrest) {
    const std::size_t i = sines.lastCrest;
    markerPoint = {SampleX[i], amplitude * sines.sine[i] + verticalOffset};
  }
}

WaveCurve curveOf(const WaveFields& wave, double amplitude) {
  return {amplitude, wave.waveNumber.Read(), wave.phase.Read(), wave.verticalOffset.Read()};
}

void raiseClickCount(CoherentWaveState& state) {
  state.waveClickCount.Write(state.waveClickCount.Read() + 1);
}

}  // namespace

int drawnComponent(double stored) {
  // Compared as doubles first: a component far outside any int must not reach the conversion.
  if (!(stored > 0.0)) return 0;
  if (stored >= 255.0) return 255;
  return static_cast<int>(std::nearbyint(stored));
}

ui::Rgb drawnColor(const WaveColorFields& color) {
  return {drawnComponent(color.red.Read()), drawnComponent(color.green.Read()),
          drawnComponent(color.blue.Read())};
}

bool crestTest(double x, double waveNumber, double phase) {
  return onCrest(waveNumber * x + phase);
}

void waveChain(ui::Canvas& canvas, const WaveCurve& curve, ui::Rgb color, Tracking tracking,
               MarkerPoint& markerPoint) {
  ChainSines sines;
  sines.compute(curve.waveNumber, curve.phase);
  drawChain(canvas, sines, curve.amplitude, curve.verticalOffset, color, tracking, markerPoint);
}

void crestMarker(ui::Canvas& canvas, const MarkerPoint& markerPoint) {
  canvas.SetFillStyle(ui::FillStyle::Solid);
  canvas.SetFillColor(MarkerFill);
  canvas.Circle(static_cast<float>(markerPoint.x), static_cast<float>(markerPoint.y),
                static_cast<float>(MarkerRadius), MarkerOutline);
}

void paintBackground(ui::Canvas& canvas, ui::Rgb background) {
  canvas.Scale(static_cast<float>(CanvasLeft), static_cast<float>(CanvasTop),
               static_cast<float>(CanvasRight), static_cast<float>(CanvasBottom));
  canvas.FilledBox(static_cast<float>(CanvasLeft), static_cast<float>(CanvasBottom),
                   static_cast<float>(CanvasRight), static_cast<float>(CanvasTop), background);
}

void drawBothWaves(const CoherentWaveState& state, ui::Canvas& canvas) {
  MarkerPoint markerPoint;
  ChainSines sines;

  const WaveCurve first = curveOf(state.wave1, 1.0);
  sines.compute(first.waveNumber, first.phase);
  drawChain(canvas, sines, first.amplitude, first.verticalOffset, drawnColor(state.wave1.waveColor),
            Tracking::On, markerPoint);
  crestMarker(canvas, markerPoint);

  // Waves in step share their sines; only the centre line differs.
  const WaveCurve second = curveOf(state.wave2, 1.0);
  if (!sines.holds(second.waveNumber, second.phase)) sines.compute(second.waveNumber, second.phase);
  drawChain(canvas, sines, second.amplitude, second.verticalOffset,
            drawnColor(state.wave2.waveColor), Tracking::On, markerPoint);
  crestMarker(canvas, markerPoint);
}

void redrawWaves(const CoherentWaveState& state, ui::Canvas& canvas, ui::Rgb background) {
  paintBackground(canvas, background);
  drawBothWaves(state, canvas);
}

double halfWaves(double phaseStepCount1, double phaseStepCount2) {
  return std::fabs(phaseStepCount1 - phaseStepCount2) / HalfPeriodSteps;
}

double pathDifference(double halfWaves) {
  return std::floor(PathDifferenceGrid * halfWaves) / PathDifferenceDivisor;
}

void resultantWave(const CoherentWaveState& state, ui::Canvas& canvas) {
  MarkerPoint unused;
  waveChain(canvas, curveOf(state.wave2, 2.0), drawnColor(state.wave2.waveColor), Tracking::Off,
            unused);
}

void cancellationLine(ui::Canvas& canvas, double verticalOffset) {
  canvas.Line(static_cast<float>(ChainStart), static_cast<float>(verticalOffset),
              static_cast<float>(ChainEnd), static_cast<float>(verticalOffset), CancellationColor);
}

Superposition superpositionRule(CoherentWaveState& state, ui::Canvas& canvas, Display display) {
  const double r = halfWaves(state.wave1.phaseStepCount.Read(), state.wave2.phaseStepCount.Read());
  const double k1 = state.wave1.waveNumber.Read();
  const double k2 = state.wave2.waveNumber.Read();
  const bool sameWaveNumber = k2 == k1;

  if (r == std::floor(r)) {
    const double y1 = state.wave1.verticalOffset.Read();
    const double y2 = state.wave2.verticalOffset.Read();
    const double parity = std::fmod(r, 2.0);
    if (sameWaveNumber && y2 == y1 && (parity == 0.0 || parity == 1.0)) {
      if (display == Display::On) state.pathDifference.SetText(ui::writeNumber(pathDifference(r)));
      if (parity == 0.0) {
        resultantWave(state, canvas);
        return Superposition::Resultant;
      }
      cancellationLine(canvas, y2);
      return Superposition::Cancellation;
    }
  }

  if (display == Display::On) {
    state.pathDifference.SetText(sameWaveNumber ? ui::writeNumber(pathDifference(r))
                                                : std::string());
  }
  return Superposition::BothWaves;
}

StoredColor spectralRamp(WaveFields& wave, double waveNumber, int sign) {
  double violet = wave.violetSteps.Read();
  double red = wave.redSteps.Read();
  StoredColor base{0.0, RampGreen, 0.0};

  if (waveNumber == VioletZoneBound) base.blue = CyanBlue;
  if (waveNumber < RedZoneBound) {
    base.red = RedZoneRed;
    red = red - sign;
    wave.redSteps.Write(red);
  }
  if (waveNumber > VioletZoneBound) {
    violet = violet + sign;
    wave.violetSteps.Write(violet);
    base = {VioletRedPerStep * violet, 0.0, VioletBlue};
    red = 0.0;  // the stored red steps do not tint a violet wave
  }
  return {base.red + RedPerVioletStep * violet, base.green - GreenPerRedStep * red, base.blue};
}

void stepPhase(CoherentWaveState& state, ui::Canvas& canvas, Wave wave, int sign) {
  raiseClickCount(state);
  WaveFields& fields = state.fields(wave);
  fields.phaseStepCount.Write(fields.phaseStepCount.Read() - sign);
  fields.phase.Write(fields.phase.Read() + sign * PhaseStep);

  paintBackground(canvas, Background);
  if (superpositionRule(state, canvas, Display::On) == Superposition::BothWaves) {
    drawBothWaves(state, canvas);
  }
}

void stepWaveNumber(CoherentWaveState& state, ui::Canvas& canvas, Wave wave, int sign) {
  raiseClickCount(state);
  WaveFields& fields = state.fields(wave);
  // The limits are tested on the raw sum, before the text rounds it.
  const double raw = fields.waveNumber.Read() + sign * WaveNumberStep;
  if (raw < MinWaveNumber || raw > MaxWaveNumber) return;
  fields.waveNumber.Write(raw);
  const double waveNumber = fields.waveNumber.Read();

  paintBackground(canvas, sign > 0 ? Background : LengtheningBackground);
  const StoredColor color = spectralRamp(fields, waveNumber, sign);
  fields.waveColor.red.Write(color.red);
  fields.waveColor.green.Write(color.green);
  fields.waveColor.blue.Write(color.blue);
  // Never the superposition: these buttons always show both waves.
  drawBothWaves(state, canvas);
}

void stepVerticalOffset(CoherentWaveState& state, ui::Canvas& canvas, int sign) {
  raiseClickCount(state);
  state.wave2.verticalOffset.Write(state.wave2.verticalOffset.Read() + sign);

  paintBackground(canvas, Background);
  if (superpositionRule(state, canvas, Display::Off) == Superposition::BothWaves) {
    drawBothWaves(state, canvas);
  }
}

void hoverRedraw(CoherentWaveState& state, ui::Canvas& canvas) {
  if (state.waveClickCount.Read() > 0) return;
  redrawWaves(state, canvas, Background);
}

}  // namespace coherent
