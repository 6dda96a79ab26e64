#pragma once

// The laboratory window's coherent-wave fields with their initial texts, the ten buttons as the
// window wires them, and helpers that take a recorded two-wave picture apart.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "coherent/CoherentWaves.h"
#include "tests/support/CoherentFields.h"
#include "tests/support/RecordingCanvas.h"

namespace coherent_test {

using support::CallKind;
using support::CanvasCall;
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

struct Lab : support::CoherentFields<DisplayProbe> {
  // Every field's text, for checking that something wrote nothing.
  std::map<std::string, std::string> texts() const {
    return {{"Text1", text1.Text()},   {"Text2", text2.Text()},   {"Text3", text3.Text()},
            {"Text4", text4.Text()},   {"Text6", text6.Text()},   {"Text7", text7.Text()},
            {"Text8", text8.Text()},   {"Text11", text11.Text()}, {"Text12", text12.Text()},
            {"Text13", text13.Text()}, {"Text14", text14.Text()}, {"Text15", text15.Text()},
            {"Text16", text16.Text()}, {"Text17", text17.Text()}, {"Text18", text18.Text()},
            {"Text20", text20.Text()}, {"Text21", text21.Text()}, {"Text22", text22.Text()},
            {"Text23", text23.Text()}, {"Text24", text24.Text()}};
  }
};

// The ten buttons of the group, by their names in the window.
enum class Button {
  Command1,
  Command5,
  Command21,
  Command22,
  Command6,
  Command7,
  Command23,
  Command24,
  Command3,
  Command4
};

inline const char* nameOf(Button b) {
  switch (b) {
    case Button::Command1:
      return "Command1";
    case Button::Command5:
      return "Command5";
    case Button::Command21:
      return "Command21";
    case Button::Command22:
      return "Command22";
    case Button::Command6:
      return "Command6";
    case Button::Command7:
      return "Command7";
    case Button::Command23:
      return "Command23";
    case Button::Command24:
      return "Command24";
    case Button::Command3:
      return "Command3";
    case Button::Command4:
      return "Command4";
  }
  return "?";
}

inline void PrintTo(Button b, std::ostream* out) { *out << nameOf(b); }

inline void click(Lab& lab, ui::Canvas& canvas, Button b) {
  using coherent::Wave;
  switch (b) {
    case Button::Command1:
      return coherent::stepWaveNumber(lab.state, canvas, Wave::One, +1);
    case Button::Command5:
      return coherent::stepWaveNumber(lab.state, canvas, Wave::One, -1);
    case Button::Command21:
      return coherent::stepWaveNumber(lab.state, canvas, Wave::Two, +1);
    case Button::Command22:
      return coherent::stepWaveNumber(lab.state, canvas, Wave::Two, -1);
    case Button::Command6:
      return coherent::stepPhase(lab.state, canvas, Wave::One, +1);
    case Button::Command7:
      return coherent::stepPhase(lab.state, canvas, Wave::One, -1);
    case Button::Command23:
      return coherent::stepPhase(lab.state, canvas, Wave::Two, +1);
    case Button::Command24:
      return coherent::stepPhase(lab.state, canvas, Wave::Two, -1);
    case Button::Command3:
      return coherent::stepVerticalOffset(lab.state, canvas, -1);
    case Button::Command4:
      return coherent::stepVerticalOffset(lab.state, canvas, +1);
  }
}

inline void clickTimes(Lab& lab, ui::Canvas& canvas, Button b, int times) {
  for (int i = 0; i < times; ++i) click(lab, canvas, b);
}

// Takes nothing down: for long runs of clicks whose pictures do not matter.
class NullCanvas final : public ui::Canvas {
 public:
  void Scale(float, float, float, float) override {}
  void Line(float, float, float, float, ui::Rgb) override {}
  void FilledBox(float, float, float, float, ui::Rgb) override {}
  void Circle(float, float, float, ui::Rgb, std::optional<float>) override {}
  void PSet(float, float, ui::Rgb) override {}
  void SetFillStyle(ui::FillStyle) override {}
  void SetFillColor(ui::Rgb) override {}
};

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
