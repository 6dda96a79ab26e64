// The two-wave picture on the raster canvas at the laboratory canvas's size (721 x 477 pixels).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/NullCanvas.h"
#include "coherent/CoherentWaves.h"
#include "ui/Controls.h"
#include "ui/RasterCanvas.h"
#include "ui/StateField.h"

namespace {

class Display final : public ui::TextControl {
 public:
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

// The laboratory window's fields of the two-wave scene with their initial texts.
struct Fields {
  ui::StateField text1{"1"}, text2{"0"}, text3{"0"}, text4{"0"};
  ui::StateField text6{"0"}, text7{"250"}, text8{"0"};
  ui::StateField text11{"0"}, text12{"0"}, text13{"2"}, text14{"-1"};
  ui::StateField text15{"1"}, text16{"0"}, text17{"0"}, text18{"0"};
  ui::StateField text20{"0"}, text21{"250"}, text22{"0"};
  ui::StateField text24{"0"};
  Display text23;
  coherent::CoherentWaveState state{
      .wave1 = {text1, text2, text12, text13, {text6, text7, text8}, text3, text4},
      .wave2 = {text15, text16, text11, text14, {text20, text21, text22}, text17, text18},
      .waveClickCount = text24,
      .pathDifference = text23};
};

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
