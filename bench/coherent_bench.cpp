// The two-wave picture on the raster canvas at the laboratory canvas's size (721 x 477 pixels).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/NullCanvas.h"
#include "coherent/CoherentWaves.h"
#include "tests/support/CoherentFields.h"
#include "tests/support/Fakes.h"
#include "ui/core/Controls.h"
#include "ui/qt/RasterCanvas.h"
#include "ui/core/StateField.h"

namespace {

using Fields = support::CoherentFields<support::FakeText>;

// The first picture, redrawn on every pointer movement: 5206 drawing calls.
void BM_HoverRedraw(benchmark::State& state) {
  Fields fields;
  ui::RasterCanvas canvas(721, 477);
  coherent::hoverRedraw(fields.state, canvas);
  for (auto _ : state) {
    coherent::hoverRedraw(fields.state, canvas);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_HoverRedraw)->Unit(benchmark::kMicrosecond);

// The scene's own share: the same calls on a canvas that draws nothing.

void BM_HoverRedrawSceneOnly(benchmark::State& state) {
  Fields fields;
  NullCanvas canvas;
  for (auto _ : state) coherent::hoverRedraw(fields.state, canvas);
}
BENCHMARK(BM_HoverRedrawSceneOnly)->Unit(benchmark::kMicrosecond);

// Phase clicks down and back up, two full redraws a round; the items are single clicks.
void BM_PhaseClicks(benchmark::State& state) {
  Fields fields;
  ui::RasterCanvas canvas(721, 477);
  for (auto _ : state) {
    coherent::stepPhase(fields.state, canvas, coherent::Wave::One, +1);
    coherent::stepPhase(fields.state, canvas, coherent::Wave::One, -1);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PhaseClicks)->Unit(benchmark::kMicrosecond);

}  // namespace
