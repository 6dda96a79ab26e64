#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/core/Canvas.h"

namespace support {

enum class CallKind { Scale, Line, FilledBox, Circle, PSet, FillStyle, FillColor, Refresh };

// One canvas call with its arguments exactly as handed over (single precision).
struct CanvasCall {
  CallKind kind;
  float x1 = 0, y1 = 0;  // Scale/Line/FilledBox: first corner; Circle/PSet: the point
  float x2 = 0, y2 = 0;  // Scale/Line/FilledBox: second corner
  float radius = 0;
  std::optional<float> aspect = std::nullopt;
  ui::Rgb color{};        // Line, FilledBox, Circle outline, PSet, FillColor
  ui::FillStyle style{};  // FillStyle
  // For a Circle: the fill settings in force when it was drawn.
  bool filled = false;
  ui::Rgb fillColor{};
};

// Logs every call a scene makes, for tests that check counts, coordinates, colours and order.
class RecordingCanvas final : public ui::Canvas {
 public:
  void Scale(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, ui::Rgb color) override;
  void FilledBox(float x1, float y1, float x2, float y2, ui::Rgb color) override;
  void Circle(float x, float y, float radius, ui::Rgb color,
              std::optional<float> aspect = std::nullopt) override;
  void PSet(float x, float y, ui::Rgb color) override;
  void SetFillStyle(ui::FillStyle style) override;
  void SetFillColor(ui::Rgb color) override;
  void Refresh() override;

  const std::vector<CanvasCall>& calls() const { return calls_; }
  std::vector<CanvasCall> ofKind(CallKind kind) const;
  std::size_t count(CallKind kind) const;
  // Drawing calls: everything but the fill settings and Refresh.
  std::size_t drawingCalls() const;
  void clear() { calls_.clear(); }

  ui::FillStyle fillStyle() const { return fillStyle_; }
  ui::Rgb fillColor() const { return fillColor_; }

 private:
  std::vector<CanvasCall> calls_;
  // A new canvas fills nothing and has a black fill colour.
  ui::FillStyle fillStyle_ = ui::FillStyle::Transparent;
  ui::Rgb fillColor_{0, 0, 0};
};

}  // namespace support
