// The thin-film scenes on the raster canvas at the thin-film canvas's size.
#include <benchmark/benchmark.h>

#include "films/CoatingModel.h"
#include "films/WedgeFilm.h"
#include "tests/support/CanvasSizes.h"
#include "tests/support/Fakes.h"
#include "tests/support/NullCanvas.h"
#include "ui/qt/RasterCanvas.h"

namespace {

constexpr int Width = support::ThinFilmCanvasWidth;
constexpr int Height = support::ThinFilmCanvasHeight;

// A run of the coating model without pauses, its boxes returning at once.
struct Coating {
  ui::RasterCanvas canvas{Width, Height};
  ui::StateField count{"0"};
  support::DismissingMessageBox box;
  support::FakeVisibility reflection, cancellation, energy;
  films::CoatingModel model{count, canvas, box, reflection, cancellation, energy, {}};
};

// The first run in a process also works out the sines that every later run reuses; registered
// first, so that nothing has run the model before it.
void BM_CoatingRunFirstInProcess(benchmark::State& state) {
  Coating c;
  for (auto _ : state) films::CoatingModelAnimation(c.model);
}
BENCHMARK(BM_CoatingRunFirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CoatingRun(benchmark::State& state) {
  Coating c;
  for (auto _ : state) films::CoatingModelAnimation(c.model);
}
BENCHMARK(BM_CoatingRun)->Unit(benchmark::kMillisecond);

// The same run on a canvas that draws nothing: what the run costs apart from the raster work.

void BM_CoatingRunWithoutRaster(benchmark::State& state) {
  support::NullCanvas canvas;
  ui::StateField count{"0"};
  support::DismissingMessageBox box;
  support::FakeVisibility reflection, cancellation, energy;
  films::CoatingModel model{count, canvas, box, reflection, cancellation, energy, {}};
  for (auto _ : state) films::CoatingModelAnimation(model);
}
BENCHMARK(BM_CoatingRunWithoutRaster)->Unit(benchmark::kMillisecond);

void BM_WedgeFirstPicture(benchmark::State& state) {
  ui::RasterCanvas canvas(Width, Height);
  for (auto _ : state) {
    films::WedgeFilmScene(canvas, 0, -120, 0, films::HoverBeamEndOffset);
  }
}
BENCHMARK(BM_WedgeFirstPicture)->Unit(benchmark::kMillisecond);

}  // namespace
