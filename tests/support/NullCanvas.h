#pragma once

#include <optional>
#include <span>

#include "ui/core/Canvas.h"

namespace support {

// Takes nothing down: for long runs of clicks whose pictures do not matter, and for what a scene
// itself costs apart from the raster work. Runs of circles and points are taken whole, as the
// raster canvas takes them.
class NullCanvas final : public ui::Canvas {
 public:
  void Scale(float, float, float, float) override {}
  void Line(float, float, float, float, ui::Rgb) override {}
  void FilledBox(float, float, float, float, ui::Rgb) override {}
  void Circle(float, float, float, ui::Rgb, std::optional<float>) override {}
  void Circles(std::span<const ui::Point>, float, ui::Rgb) override {}
  void PSet(float, float, ui::Rgb) override {}
  void PSetPoints(std::span<const ui::Point>, ui::Rgb) override {}
  void SetFillStyle(ui::FillStyle) override {}
  void SetFillColor(ui::Rgb) override {}
};

}  // namespace support
