#pragma once

// A recorded double-slit drawing cut into its parts by the number of calls each part makes.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "tests/support/RecordingCanvas.h"
#include "ui/core/Rgb.h"
#include "young/DoubleSlit.h"

namespace ui {
inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "RGB(" << c.red << ", " << c.green << ", " << c.blue << ")";
}
}  // namespace ui

namespace youngtest {

using support::CallKind;
using support::CanvasCall;

// The colours of the lights: white, red, orange, yellow, green, light blue, blue, violet.
inline constexpr ui::Rgb kLights[8] = {{255, 255, 255}, {255, 0, 0},  {255, 126, 0},
                                       {255, 246, 0},   {0, 255, 0},  {0, 255, 246},
                                       {0, 0, 255},     {138, 0, 255}};
inline constexpr ui::Rgb kBlack{0, 0, 0};
inline constexpr ui::Rgb kBackground{3, 3, 253};
inline constexpr ui::Rgb kScreen{3, 3, 3};
inline constexpr ui::Rgb kNearWhite{250, 250, 253};

inline constexpr std::size_t kLampLines = 1000;
inline constexpr std::size_t kSingleSlitPoints = 3545;
inline constexpr std::size_t kFanPoints = 3600;
inline constexpr std::size_t kScreenLines = 900;
inline constexpr std::size_t kBandLines = 12;
inline constexpr std::size_t kBandsPerSide = 14;
inline constexpr std::size_t kCentralLines = 12;

struct SceneSections {
  std::span<const CanvasCall> scale, background, singleSlit, lamp, singleSlitArcs, doubleSlit,
      upperFan, lowerFan, screen, nearWhite, upperBands, lowerBands, central, rest;

  explicit SceneSections(const std::vector<CanvasCall>& calls) {
    std::span<const CanvasCall> all(calls);
    std::size_t at = 0;
    auto take = [&](std::size_t n) {
      const std::size_t from = at < all.size() ? at : all.size();
      const std::size_t count = from + n <= all.size() ? n : all.size() - from;
      at += n;
      return all.subspan(from, count);
    };
    scale = take(1);
    background = take(1);
    singleSlit = take(2);
    lamp = take(kLampLines);
    singleSlitArcs = take(kSingleSlitPoints);
    doubleSlit = take(3);
    upperFan = take(kFanPoints);
    lowerFan = take(kFanPoints);
    screen = take(kScreenLines);
    nearWhite = take(1);
    upperBands = take(kBandsPerSide * kBandLines);
    lowerBands = take(kBandsPerSide * kBandLines);
    central = take(kCentralLines);
    rest = at < all.size() ? all.subspan(at) : std::span<const CanvasCall>();
  }

  // The 12 lines of band m (0 nearest the centre) on one side.
  static std::span<const CanvasCall> band(std::span<const CanvasCall> side, std::size_t m) {
    return side.subspan(m * kBandLines, kBandLines);
  }
};

// Fills the colour table with values that no drawing leaves there.
inline void scribble(young::SpectrumColors& colors, int seed) {
  for (std::size_t i = 0; i < 8; ++i) {
    colors.red[i] = static_cast<std::int16_t>(seed + 3 * static_cast<int>(i));
    colors.green[i] = static_cast<std::int16_t>(-seed - static_cast<int>(i));
    colors.blue[i] = static_cast<std::int16_t>(seed * 2 + static_cast<int>(i));
  }
}

inline bool sameTable(const young::SpectrumColors& a, const young::SpectrumColors& b) {
  for (std::size_t i = 0; i < 8; ++i) {
    if (a.red[i] != b.red[i] || a.green[i] != b.green[i] || a.blue[i] != b.blue[i]) return false;
  }
  return true;
}

// The stroke across the viewing screen runs from (120, j + 3.5) to (134, j - 3.5).
inline double strokeJ(const CanvasCall& c) { return (double{c.y1} + double{c.y2}) / 2; }

}  // namespace youngtest
