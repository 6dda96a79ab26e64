#pragma once

// The two-wave scene's state with a probe for its display, its handler calls as data, and helpers
// that take a recorded two-wave picture apart.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "coherent/CoherentWaves.h"
#include "tests/support/NullCanvas.h"
#include "tests/support/RecordingCanvas.h"

namespace coherent_test {

using coherent::Wave;
using support::CallKind;
using support::CanvasCall;
using support::NullCanvas;
using support::RecordingCanvas;

// The path-difference display; remembers how far the picture had got when it was last written.
class DisplayProbe final : public ui::TextControl {
 public:
  explicit DisplayProbe(const RecordingCanvas* canvas = nullptr) : canvas_(canvas) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    text_ = text;
    ++writes;
    if (canvas_ != nullptr) callsAtLastWrite = canvas_->calls().size();
  }
  void watch(const RecordingCanvas* canvas) { canvas_ = canvas; }
  int writes = 0;
  std::optional<std::size_t> callsAtLastWrite;

 private:
  const RecordingCanvas* canvas_;
  std::string text_;
};

// The scene's state as the laboratory starts it, with a probe for its display.
struct Lab {
  Lab() = default;
  Lab(const Lab&) = delete;  // the state refers to this object's display
  Lab& operator=(const Lab&) = delete;

  DisplayProbe display;
  coherent::CoherentWaveState state{display};

  // Every field's text and the display's, for checking that something wrote nothing.
  std::map<std::string, std::string> texts() const {
    std::map<std::string, std::string> out{{"waveClickCount", state.waveClickCount.Text()},
                                           {"display", display.Text()}};
    const auto add = [&out](const std::string& wave, const coherent::WaveFields& f) {
      out[wave + ".waveNumber"] = f.waveNumber.Text();
      out[wave + ".phase"] = f.phase.Text();
      out[wave + ".phaseStepCount"] = f.phaseStepCount.Text();
      out[wave + ".verticalOffset"] = f.verticalOffset.Text();
      out[wave + ".waveColor.red"] = f.waveColor.red.Text();
      out[wave + ".waveColor.green"] = f.waveColor.green.Text();
      out[wave + ".waveColor.blue"] = f.waveColor.blue.Text();
      out[wave + ".violetSteps"] = f.violetSteps.Text();
      out[wave + ".redSteps"] = f.redSteps.Text();
    };
    add("wave1", state.wave1);
    add("wave2", state.wave2);
    return out;
  }
};

// One call of a button handler of the scene, named by what it does, for tables and long runs of
// clicks. "Up" is the handler's sign +1: a larger wave number, a larger phase, wave 2 higher.
struct Step {
  enum class Handler { WaveNumber, Phase, VerticalOffset } handler;
  coherent::Wave wave;
  int sign;
};

inline Step waveNumberUp(coherent::Wave w) { return {Step::Handler::WaveNumber, w, +1}; }
inline Step waveNumberDown(coherent::Wave w) { return {Step::Handler::WaveNumber, w, -1}; }
inline Step phaseUp(coherent::Wave w) { return {Step::Handler::Phase, w, +1}; }
inline Step phaseDown(coherent::Wave w) { return {Step::Handler::Phase, w, -1}; }
inline Step offsetUp() { return {Step::Handler::VerticalOffset, coherent::Wave::Two, +1}; }
inline Step offsetDown() { return {Step::Handler::VerticalOffset, coherent::Wave::Two, -1}; }

// The ten steps, one for each button of the scene.
inline std::vector<Step> allSteps() {
  return {waveNumberUp(Wave::One),
          waveNumberDown(Wave::One),
          waveNumberUp(Wave::Two),
          waveNumberDown(Wave::Two),
          phaseUp(Wave::One),
          phaseDown(Wave::One),
          phaseUp(Wave::Two),
          phaseDown(Wave::Two),
          offsetDown(),
          offsetUp()};
}

inline std::string nameOf(Step s) {
  const std::string way = s.sign > 0 ? "Up" : "Down";
  const std::string wave = s.wave == coherent::Wave::One ? "_Wave1" : "_Wave2";
  switch (s.handler) {
    case Step::Handler::WaveNumber:
      return "WaveNumber" + way + wave;
    case Step::Handler::Phase:
      return "Phase" + way + wave;
    case Step::Handler::VerticalOffset:
      return "Offset" + way;
  }
  return "?";
}

inline void PrintTo(Step s, std::ostream* out) { *out << nameOf(s); }

inline void run(Lab& lab, ui::Canvas& canvas, Step s) {
  switch (s.handler) {
    case Step::Handler::WaveNumber:
      return coherent::stepWaveNumber(lab.state, canvas, s.wave, s.sign);
    case Step::Handler::Phase:
      return coherent::stepPhase(lab.state, canvas, s.wave, s.sign);
    case Step::Handler::VerticalOffset:
      return coherent::stepVerticalOffset(lab.state, canvas, s.sign);
  }
}

inline void runTimes(Lab& lab, ui::Canvas& canvas, Step s, int times) {
  for (int i = 0; i < times; ++i) run(lab, canvas, s);
}

inline constexpr std::size_t kChain = 2601;

// A two-wave picture as the circles fall: a chain and its marker for each wave.
struct TwoWaves {
  std::vector<CanvasCall> wave1;
  CanvasCall marker1{};
  std::vector<CanvasCall> wave2;
  CanvasCall marker2{};
};

inline TwoWaves twoWaves(const RecordingCanvas& canvas) {
  const std::vector<CanvasCall> circles = canvas.ofKind(CallKind::Circle);
  TwoWaves out;
  if (circles.size() != 2 * kChain + 2) {
    ADD_FAILURE() << "expected two chains with markers, got " << circles.size() << " circles";
    return out;
  }
  const auto chain1 = circles.begin();
  const auto chain2 = circles.begin() + kChain + 1;
  out.wave1.assign(chain1, chain1 + kChain);
  out.marker1 = circles[kChain];
  out.wave2.assign(chain2, chain2 + kChain);
  out.marker2 = circles[2 * kChain + 1];
  return out;
}

inline std::vector<CanvasCall> withoutRefresh(const RecordingCanvas& canvas) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : canvas.calls()) {
    if (c.kind != CallKind::Refresh) out.push_back(c);
  }
  return out;
}

// The same drawing, call for call (Refresh aside).
inline bool samePicture(const RecordingCanvas& a, const RecordingCanvas& b) {
  const std::vector<CanvasCall> ca = withoutRefresh(a);
  const std::vector<CanvasCall> cb = withoutRefresh(b);
  if (ca.size() != cb.size()) return false;
  for (std::size_t i = 0; i < ca.size(); ++i) {
    if (ca[i].kind != cb[i].kind || ca[i].x1 != cb[i].x1 || ca[i].y1 != cb[i].y1 ||
        ca[i].x2 != cb[i].x2 || ca[i].y2 != cb[i].y2 || ca[i].radius != cb[i].radius ||
        !(ca[i].color == cb[i].color) || ca[i].filled != cb[i].filled) {
      return false;
    }
  }
  return true;
}

// A later redraw: the first one of a canvas draws wave 1 hollow.
inline RecordingCanvas secondHoverRedraw(Lab& lab) {
  RecordingCanvas canvas;
  coherent::hoverRedraw(lab.state, canvas);
  canvas.clear();
  coherent::hoverRedraw(lab.state, canvas);
  return canvas;
}

// The accumulated sample positions, worked out here on their own.
inline std::vector<double> accumulatedSamples() {
  std::vector<double> xs;
  for (double x = -13.0; x <= 13.0; x = x + 0.01) xs.push_back(x);
  return xs;
}

}  // namespace coherent_test
