// Turns the cell screen into the page's pixels: 80 x 25 cells of 8 x 16
// pixels in the VGA palette, with the blink and the cursor in their phase.
// Only cells whose look changed are drawn again, and the caller learns which
// pixel rows to hand to the canvas.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen.hpp"

namespace orbitry::kit::web {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kPixelWidth = kCols * kCellWidth;    // 640
inline constexpr int kPixelHeight = kRows * kCellHeight;  // 400

// The sixteen colours as canvas pixels (bytes R, G, B, A in memory order).
std::uint32_t palette_pixel(int colour);

// The 8 x 16 bitmap of character code ch, one byte per row (bit 7 is the
// left pixel): shapes for the box, block and shade characters, the font for
// the rest.
std::array<std::uint8_t, kCellHeight> glyph_bitmap(std::uint8_t ch);

// Whether the blink of this cell can be seen: the blink bit is set and the
// glyph has pixels in a colour other than the background.
bool blink_shows(const Cell& cell);

// A band of pixel rows [first, first + count); count 0 when nothing changed.
struct DirtyRows {
    int first = 0;
    int count = 0;
};

class CellRaster {
public:
    CellRaster();

    // Draws every cell of screen whose look differs from what was drawn:
    // blinking cells show their glyph only while text_on, the cursor (two
    // rows at the foot of its cell, in the cell's foreground) only while
    // screen.cursor_visible and cursor_on. Returns the rows that changed.
    DirtyRows draw(const Screen& screen, bool text_on, bool cursor_on);

    // 640 x 400 pixels, row by row.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

private:
    // What one cell was last drawn as.
    struct Look {
        Cell cell;  // as its blink phase shows it
        bool cursor = false;
        bool drawn = false;
        friend bool operator==(const Look&, const Look&) = default;
    };
    void paint(int row, int col, const Look& look);

    std::vector<std::uint32_t> pixels_;
    std::array<Look, kRows * kCols> looks_{};
};

}  // namespace orbitry::kit::web
