#pragma once

namespace films {

// Both thin-film scenes use the same user coordinates: x from -134 at the left edge to 134 at
// the right, y from 100 at the top down to -100 at the bottom.
inline constexpr double ViewLeft = -134.0;
inline constexpr double ViewRight = 134.0;
inline constexpr double ViewTop = 100.0;
inline constexpr double ViewBottom = -100.0;

}  // namespace films
