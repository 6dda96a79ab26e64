#pragma once

namespace support {

// The canvases of the two windows in pixels, as their layouts make them.
inline constexpr int LaboratoryCanvasWidth = 721;
inline constexpr int LaboratoryCanvasHeight = 477;
inline constexpr int ThinFilmCanvasWidth = 753;
inline constexpr int ThinFilmCanvasHeight = 469;

}  // namespace support
