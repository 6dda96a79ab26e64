#pragma once

#include <benchmark/benchmark.h>

#include "ui/core/Canvas.h"

// A canvas that draws nothing, for a scene's own share of a drawing: it only keeps the compiler
// from dropping the coordinates the scene computes.
class NullCanvas final : public ui::Canvas {
 public:
  void Scale(float, float, float, float) override {}
  void Line(float x1, float y1, float, float, ui::Rgb) override {
    benchmark::DoNotOptimize(x1 + y1);
  }
  void FilledBox(float, float, float, float, ui::Rgb) override {}
  void Circle(float x, float y, float, ui::Rgb, std::optional<float>) override {
    benchmark::DoNotOptimize(x + y);
  }
  void Circles(std::span<const ui::Point> centres, float, ui::Rgb) override {
    benchmark::DoNotOptimize(centres.data());
  }
  void PSet(float x, float y, ui::Rgb) override { benchmark::DoNotOptimize(x + y); }
  void PSetPoints(std::span<const ui::Point> points, ui::Rgb) override {
    benchmark::DoNotOptimize(points.data());
  }
  void SetFillStyle(ui::FillStyle) override {}
  void SetFillColor(ui::Rgb) override {}
};
