// Turns the cell screen into the page's pixels: 80 x 25 cells in the VGA
// palette, with the blink and the cursor in their phase. A cell is w x 2w
// device pixels (8 x 16 unless the page asks for another width): each pixel
// of a glyph's 8 x 16 pattern becomes a block of whole device pixels, and
// the shades are drawn at the device's own pixels, so nothing is blended.
// Only cells whose look changed are drawn again, and the caller learns which
// rectangle to hand to the canvas.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen.hpp"

namespace orbitry::devices::web {

using namespace kit;

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kPixelWidth = kCols * kCellWidth;    // 640
inline constexpr int kPixelHeight = kRows * kCellHeight;  // 400
// The widest cell drawn: 80 cells of 48 device pixels are 3,840 across.
inline constexpr int kMaxCellWidth = 48;

// The sixteen colours as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kPaletteRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The sixteen colours as canvas pixels (bytes R, G, B, A in memory order).
std::uint32_t palette_pixel(int colour);

// The 8 x 16 bitmap of character code ch, one byte per row (bit 7 is the
// left pixel): shapes for the box, block and shade characters, the font for
// the rest.
std::array<std::uint8_t, kCellHeight> glyph_bitmap(std::uint8_t ch);

// Whether the blink of this cell can be seen: the blink bit is set and the
// glyph has pixels in a colour other than the background.
bool blink_shows(const Cell& cell);

// A rectangle of pixels; empty (width 0) when nothing changed.
struct DirtyRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width == 0; }
};

class CellRaster {
public:
    explicit CellRaster(int cell_width = kCellWidth);

    // Cells of cell_width x 2 * cell_width device pixels (clamped to 1 to
    // kMaxCellWidth); a new width draws everything again at the next draw.
    void set_cell_width(int cell_width);
    int cell_width() const { return cell_width_; }
    int width() const { return kCols * cell_width_; }
    int height() const { return kRows * 2 * cell_width_; }

    // Draws every cell of screen whose look differs from what was drawn:
    // blinking cells show their glyph only while text_on, the cursor (two
    // rows at the foot of its cell, in the cell's foreground) only while
    // screen.cursor_visible and cursor_on. Returns what changed.
    DirtyRect draw(const Screen& screen, bool text_on, bool cursor_on);

    // width() x height() pixels, row by row.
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

    int cell_width_ = kCellWidth;
    // Where pattern column x (row y) starts in the cell, in device pixels; [8] ([16]) is the cell's size.
    std::array<int, kCellWidth + 1> column_at_{};
    std::array<int, kCellHeight + 1> row_at_{};
    std::vector<std::uint32_t> pixels_;
    std::array<Look, kRows * kCols> looks_{};
};

}  // namespace orbitry::devices::web
