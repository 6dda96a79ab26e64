#pragma once

namespace ui {

// A colour as the scenes compute it. Components are whole numbers that may stray outside 0..255;
// a canvas draws a component above 255 as 255 and one below 0 as 0.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int clampComponent(int c) { return c < 0 ? 0 : (c > 255 ? 255 : c); }

inline constexpr Rgb clamped(Rgb c) {
  return {clampComponent(c.red), clampComponent(c.green), clampComponent(c.blue)};
}

}  // namespace ui
