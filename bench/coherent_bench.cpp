// The two-wave picture on the raster canvas at the laboratory canvas's size.
#include <benchmark/benchmark.h>

#include "coherent/CoherentWaves.h"
#include "tests/support/CanvasSizes.h"
#include "tests/support/Fakes.h"
#include "tests/support/NullCanvas.h"
#include "ui/qt/RasterCanvas.h"

namespace {

using support::LaboratoryCanvasHeight;
using support::LaboratoryCanvasWidth;

// The laboratory's two-wave state at its start, with a display that only keeps its text.
struct Waves {
  support::FakeText display;
  coherent::CoherentWaveState state{display};
};

// The first picture, redrawn on every pointer movement: 5206 drawing calls.
void BM_HoverRedraw(benchmark::State& state) {
  Waves waves;
  ui::RasterCanvas canvas(LaboratoryCanvasWidth, LaboratoryCanvasHeight);
  coherent::hoverRedraw(waves.state, canvas);
  for (auto _ : state) {
    coherent::hoverRedraw(waves.state, canvas);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_HoverRedraw)->Unit(benchmark::kMicrosecond);

// The scene's own share: the same calls on a canvas that draws nothing.

void BM_HoverRedrawSceneOnly(benchmark::State& state) {
  Waves waves;
  support::NullCanvas canvas;
  for (auto _ : state) coherent::hoverRedraw(waves.state, canvas);
}
BENCHMARK(BM_HoverRedrawSceneOnly)->Unit(benchmark::kMicrosecond);

// Phase clicks down and back up, two full redraws a round; the items are single clicks.
void BM_PhaseClicks(benchmark::State& state) {
  Waves waves;
  ui::RasterCanvas canvas(LaboratoryCanvasWidth, LaboratoryCanvasHeight);
  for (auto _ : state) {
    coherent::stepPhase(waves.state, canvas, coherent::Wave::One, +1);
    coherent::stepPhase(waves.state, canvas, coherent::Wave::One, -1);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PhaseClicks)->Unit(benchmark::kMicrosecond);

}  // namespace
