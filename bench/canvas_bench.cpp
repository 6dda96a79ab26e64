// The primitives of the raster canvas at the laboratory canvas's size.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/support/CanvasSizes.h"
#include "ui/qt/RasterCanvas.h"

namespace {

constexpr int kWidth = support::LaboratoryCanvasWidth;
constexpr int kHeight = support::LaboratoryCanvasHeight;

ui::RasterCanvas scaled() {
  ui::RasterCanvas canvas(kWidth, kHeight);
  canvas.Scale(-13, 10, 13, -10);
  return canvas;
}

void BM_FilledBoxWholeCanvas(benchmark::State& state) {
  auto canvas = scaled();
  for (auto _ : state) canvas.FilledBox(-13, -10, 13, 10, {150, 150, 150});
}
BENCHMARK(BM_FilledBoxWholeCanvas);

void BM_LineAcross(benchmark::State& state) {
  auto canvas = scaled();
  for (auto _ : state) canvas.Line(-13, -10, 13, 10, {0, 0, 0});
}
BENCHMARK(BM_LineAcross);

void BM_SmallCircle(benchmark::State& state) {
  auto canvas = scaled();
  if (state.range(0) != 0) {
    canvas.SetFillStyle(ui::FillStyle::Solid);
    canvas.SetFillColor({5, 5, 5});
  }
  float x = -13;
  for (auto _ : state) {
    canvas.Circle(x, 1.5f, 0.05f, {0, 250, 0});
    x = x > 13 ? -13 : x + 0.01f;
  }
}
BENCHMARK(BM_SmallCircle)->Arg(0)->Arg(1)->ArgName("filled");

void BM_PSet(benchmark::State& state) {
  auto canvas = scaled();
  float x = -13;
  for (auto _ : state) {
    canvas.PSet(x, 0.5f, {250, 0, 0});
    x = x > 13 ? -13 : x + 0.01f;
  }
}
BENCHMARK(BM_PSet);

}  // namespace

namespace {

void BM_PSetPoints(benchmark::State& state) {
  auto canvas = scaled();
  std::vector<ui::Point> points;
  for (float x = -13; x <= 13; x += 0.01f) points.push_back({x, 0.5f});
  for (auto _ : state) canvas.PSetPoints(points, {250, 0, 0});
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_PSetPoints);

}  // namespace
