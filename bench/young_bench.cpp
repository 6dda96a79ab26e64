// One double-slit drawing at the laboratory canvas's size (721 x 477 pixels): on the raster
// canvas, and on a canvas that draws nothing, which shows what the scene itself costs.
#include <benchmark/benchmark.h>

#include "bench/NullCanvas.h"
#include "ui/qt/RasterCanvas.h"
#include "young/DoubleSlit.h"

namespace {

void BM_DoubleSlitScene(benchmark::State& state) {
  ui::RasterCanvas canvas(721, 477);
  young::SpectrumColors colors{};
  const int light = static_cast<int>(state.range(0));
  for (auto _ : state) {
    young::DoubleSlitScene(canvas, light, colors);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_DoubleSlitScene)->Arg(0)->Arg(7)->ArgName("light")->Unit(benchmark::kMicrosecond);

void BM_DoubleSlitSceneWithoutRaster(benchmark::State& state) {
  NullCanvas canvas;
  young::SpectrumColors colors{};
  for (auto _ : state) {
    young::DoubleSlitScene(canvas, 0, colors);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DoubleSlitSceneWithoutRaster)->Unit(benchmark::kMicrosecond);

}  // namespace
