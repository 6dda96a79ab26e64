// One double-slit drawing at the laboratory canvas's size: on the raster canvas, and on a canvas
// that draws nothing, which shows what the scene itself costs.
#include <benchmark/benchmark.h>

#include "tests/support/CanvasSizes.h"
#include "tests/support/NullCanvas.h"
#include "ui/qt/RasterCanvas.h"
#include "young/DoubleSlit.h"

namespace {

void BM_DoubleSlitScene(benchmark::State& state) {
  ui::RasterCanvas canvas(support::LaboratoryCanvasWidth, support::LaboratoryCanvasHeight);
  young::SpectrumColors colors{};
  const int light = static_cast<int>(state.range(0));
  for (auto _ : state) {
    young::DoubleSlitScene(canvas, light, colors);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_DoubleSlitScene)->Arg(0)->Arg(7)->ArgName("light")->Unit(benchmark::kMicrosecond);

void BM_DoubleSlitSceneWithoutRaster(benchmark::State& state) {
  support::NullCanvas canvas;
  young::SpectrumColors colors{};
  for (auto _ : state) {
    young::DoubleSlitScene(canvas, 0, colors);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DoubleSlitSceneWithoutRaster)->Unit(benchmark::kMicrosecond);

}  // namespace
