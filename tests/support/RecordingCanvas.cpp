#include "tests/support/RecordingCanvas.h"

#include <algorithm>

namespace support {

void RecordingCanvas::Scale(float x1, float y1, float x2, float y2) {
  calls_.push_back({.kind = CallKind::Scale, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void RecordingCanvas::Line(float x1, float y1, float x2, float y2, ui::Rgb color) {
  calls_.push_back(
      {.kind = CallKind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = color});
}

void RecordingCanvas::FilledBox(float x1, float y1, float x2, float y2, ui::Rgb color) {
  calls_.push_back(
      {.kind = CallKind::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = color});
}

void RecordingCanvas::Circle(float x, float y, float radius, ui::Rgb color,
                             std::optional<float> aspect) {
  calls_.push_back({.kind = CallKind::Circle,
                    .x1 = x,
                    .y1 = y,
                    .radius = radius,
                    .aspect = aspect,
                    .color = color,
                    .filled = fillStyle_ == ui::FillStyle::Solid,
                    .fillColor = fillColor_});
}

void RecordingCanvas::PSet(float x, float y, ui::Rgb color) {
  calls_.push_back({.kind = CallKind::PSet, .x1 = x, .y1 = y, .color = color});
}

void RecordingCanvas::SetFillStyle(ui::FillStyle style) {
  fillStyle_ = style;
  calls_.push_back({.kind = CallKind::FillStyle, .style = style});
}

void RecordingCanvas::SetFillColor(ui::Rgb color) {
  fillColor_ = color;
  calls_.push_back({.kind = CallKind::FillColor, .color = color});
}

void RecordingCanvas::Refresh() { calls_.push_back({.kind = CallKind::Refresh}); }

std::vector<CanvasCall> RecordingCanvas::ofKind(CallKind kind) const {
  std::vector<CanvasCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [kind](const CanvasCall& c) { return c.kind == kind; });
  return out;
}

std::size_t RecordingCanvas::count(CallKind kind) const {
  return static_cast<std::size_t>(std::count_if(
      calls_.begin(), calls_.end(), [kind](const CanvasCall& c) { return c.kind == kind; }));
}

std::size_t RecordingCanvas::drawingCalls() const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const CanvasCall& c) {
        return c.kind != CallKind::FillStyle && c.kind != CallKind::FillColor &&
               c.kind != CallKind::Refresh;
      }));
}

}  // namespace support
