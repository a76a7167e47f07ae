// The bitmaps of the code page 437 glyphs that come from a font: 13 rows of
// 8 pixels each. The box-drawing, block and shade characters are drawn as
// shapes instead (cell_raster.cpp), so that frames join with no gaps.
#pragma once

#include <array>
#include <cstdint>

namespace orbitry::devices::web {

inline constexpr int kGlyphRows = 13;

// Row y (0 at the top) of the glyph of code ch; bit 7 is the left pixel.
extern const std::array<std::array<std::uint8_t, kGlyphRows>, 256> kGlyphRowsOf;

}  // namespace orbitry::devices::web
