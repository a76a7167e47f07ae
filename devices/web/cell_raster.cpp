// The rasterizer: the VGA palette, the shapes of the box-drawing, block and
// shade characters, and drawing only the cells whose look changed, at the
// cell size the page asks for.
#include "cell_raster.hpp"

#include <algorithm>

#include "blink.hpp"
#include "glyph_rows.hpp"

namespace orbitry::devices::web {

using namespace kit;
using namespace common;

namespace {

// The font's 13 rows sit one row below the top of the 16-row cell, which
// leaves the two bottom rows to the cursor.
constexpr int kGlyphTop = 1;
constexpr int kCursorTop = 14;

// ---------------------------------------------------------------------------
// Box drawing: each character is four arms (up, down, left, right), each
// none, single or double. Lines run through the cell's middle so that
// neighbouring cells join edge to edge.
// ---------------------------------------------------------------------------

enum Arm : std::uint8_t { kNone = 0, kSingle = 1, kDouble = 2 };
struct Arms {
    std::uint8_t up, down, left, right;
};

// Codes 179 to 218.
constexpr std::array<Arms, 40> kBox = {{
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0},  // 179-183
    {0, 1, 2, 0}, {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0},  // 184-188
    {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1},  // 189-193
    {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 2},  // 194-198
    {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2}, {0, 2, 2, 2},  // 199-203
    {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},  // 204-208
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2},  // 209-213
    {0, 2, 0, 1}, {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},  // 214-218
}};

// Columns of vertical lines and rows of horizontal lines.
constexpr int kVs = 3, kVa = 2, kVb = 5;   // single; double left, right
constexpr int kHs = 8, kHa = 7, kHb = 10;  // single; double top, bottom

using Bitmap = std::array<std::uint8_t, kCellHeight>;

void vline(Bitmap& b, int x, int y0, int y1) {
    for (int y = std::max(y0, 0); y <= std::min(y1, kCellHeight - 1); ++y) b[y] |= static_cast<std::uint8_t>(0x80 >> x);
}

void hline(Bitmap& b, int y, int x0, int x1) {
    for (int x = std::max(x0, 0); x <= std::min(x1, kCellWidth - 1); ++x) b[y] |= static_cast<std::uint8_t>(0x80 >> x);
}

// The column of the left or right line of a vertical arm of this kind.
int left_line(std::uint8_t arm) { return arm == kDouble ? kVa : kVs; }
int right_line(std::uint8_t arm) { return arm == kDouble ? kVb : kVs; }
int top_line(std::uint8_t arm) { return arm == kDouble ? kHa : kHs; }
int bottom_line(std::uint8_t arm) { return arm == kDouble ? kHb : kHs; }

Bitmap box(const Arms& a) {
    Bitmap b{};
    const std::uint8_t h = std::max(a.left, a.right);  // the kind of the horizontal arms
    const std::uint8_t v = std::max(a.up, a.down);
    const bool tee_h = a.left != kNone && a.right != kNone;
    const bool tee_v = a.up != kNone && a.down != kNone;
    constexpr int bottom = kCellHeight - 1, right = kCellWidth - 1;

    // Single vertical arms: to the near double line at a tee, across both at a corner.
    if (a.up == kSingle) vline(b, kVs, 0, tee_v ? bottom : (h == kDouble ? (tee_h ? kHa : kHb) : kHs));
    if (a.down == kSingle) vline(b, kVs, tee_v ? 0 : (h == kDouble ? (tee_h ? kHb : kHa) : kHs), bottom);
    if (a.left == kSingle) hline(b, kHs, 0, tee_h ? right : (v == kDouble ? (tee_v ? kVa : kVb) : kVs));
    if (a.right == kSingle) hline(b, kHs, tee_h ? 0 : (v == kDouble ? (tee_v ? kVb : kVa) : kVs), right);

    // Double arms: each of the two strokes ends at the first line it meets:
    // the nearer side arm's, else runs straight on, else the far side arm's.
    const auto meet = [](std::uint8_t near, int near_line, bool straight, int edge, std::uint8_t far, int far_line,
                         int middle) { return near ? near_line : straight ? edge : far ? far_line : middle; };
    if (a.up == kDouble) {
        vline(b, kVa, 0, meet(a.left, top_line(a.left), a.down == kDouble, bottom, a.right, bottom_line(a.right), kHs));
        vline(b, kVb, 0, meet(a.right, top_line(a.right), a.down == kDouble, bottom, a.left, bottom_line(a.left), kHs));
    }
    if (a.down == kDouble) {
        vline(b, kVa, meet(a.left, bottom_line(a.left), a.up == kDouble, 0, a.right, top_line(a.right), kHs), bottom);
        vline(b, kVb, meet(a.right, bottom_line(a.right), a.up == kDouble, 0, a.left, top_line(a.left), kHs), bottom);
    }
    if (a.left == kDouble) {
        hline(b, kHa, 0, meet(a.up, left_line(a.up), a.right == kDouble, right, a.down, right_line(a.down), kVs));
        hline(b, kHb, 0, meet(a.down, left_line(a.down), a.right == kDouble, right, a.up, right_line(a.up), kVs));
    }
    if (a.right == kDouble) {
        hline(b, kHa, meet(a.up, right_line(a.up), a.left == kDouble, 0, a.down, left_line(a.down), kVs), right);
        hline(b, kHb, meet(a.down, right_line(a.down), a.left == kDouble, 0, a.up, left_line(a.up), kVs), right);
    }
    return b;
}

// Shades 176-178: a quarter, a half and three quarters of the pixels.
Bitmap shade(int level) {
    Bitmap b{};
    for (int y = 0; y < kCellHeight; ++y) {
        const std::uint8_t quarter = (y % 2 == 0) ? 0x88 : 0x22;
        const std::uint8_t half = (y % 2 == 0) ? 0xAA : 0x55;
        b[y] = level == 1 ? quarter : level == 2 ? half : static_cast<std::uint8_t>(~quarter);
    }
    return b;
}

}  // namespace

std::uint32_t palette_pixel(int colour) {
    const std::uint32_t rgb = kPaletteRgb[static_cast<std::size_t>(colour & 15)];
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

std::array<std::uint8_t, kCellHeight> glyph_bitmap(std::uint8_t ch) {
    if (ch >= 179 && ch <= 218) return box(kBox[ch - 179]);
    if (ch >= 176 && ch <= 178) return shade(ch - 175);
    Bitmap b{};
    switch (ch) {
        case 219: b.fill(0xFF); return b;                                   // full block
        case 220: std::fill(b.begin() + 8, b.end(), 0xFF); return b;        // lower half
        case 221: b.fill(0xF0); return b;                                   // left half
        case 222: b.fill(0x0F); return b;                                   // right half
        case 223: std::fill(b.begin(), b.begin() + 8, 0xFF); return b;      // upper half
        default: break;
    }
    const auto& rows = kGlyphRowsOf[ch];
    std::copy(rows.begin(), rows.end(), b.begin() + kGlyphTop);
    return b;
}

bool blink_shows(const Cell& cell) {
    if ((cell.attr & 0x80) == 0 || (cell.attr & 15) == ((cell.attr >> 4) & 7)) return false;
    const auto b = glyph_bitmap(cell.ch);
    return std::any_of(b.begin(), b.end(), [](std::uint8_t row) { return row != 0; });
}

CellRaster::CellRaster(int cell_width) { set_cell_width(cell_width); }

void CellRaster::set_cell_width(int cell_width) {
    cell_width_ = std::clamp(cell_width, 1, kMaxCellWidth);
    const int cell_height = 2 * cell_width_;
    for (int x = 0; x <= kCellWidth; ++x) column_at_[static_cast<std::size_t>(x)] = x * cell_width_ / kCellWidth;
    for (int y = 0; y <= kCellHeight; ++y) row_at_[static_cast<std::size_t>(y)] = y * cell_height / kCellHeight;
    pixels_.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()), palette_pixel(0));
    looks_.fill(Look{});
}

DirtyRect CellRaster::draw(const Screen& screen, bool text_on, bool cursor_on) {
    int first = kRows, last = -1, left = kCols, right = -1;
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) {
            Look look{blink_shown(screen.at(row, col), text_on),
                      screen.cursor_visible && cursor_on && row == screen.cursor_row && col == screen.cursor_col, true};
            Look& was = looks_[static_cast<std::size_t>((row - 1) * kCols + (col - 1))];
            if (look == was) continue;
            paint(row, col, look);
            was = look;
            first = std::min(first, row - 1);
            last = std::max(last, row - 1);
            left = std::min(left, col - 1);
            right = std::max(right, col - 1);
        }
    }
    if (last < 0) return {};
    const int cell_height = 2 * cell_width_;
    return {left * cell_width_, first * cell_height, (right - left + 1) * cell_width_,
            (last - first + 1) * cell_height};
}

void CellRaster::paint(int row, int col, const Look& look) {
    const std::uint32_t fg = palette_pixel(look.cell.attr & 15);
    const std::uint32_t bg = palette_pixel((look.cell.attr >> 4) & 7);
    const int x0 = (col - 1) * cell_width_;
    const int y0 = (row - 1) * 2 * cell_width_;
    const int stride = width();
    const std::uint8_t ch = look.cell.ch;
    const bool shade = ch >= 176 && ch <= 178;
    const auto bitmap = glyph_bitmap(ch);
    // Shades at the device's pixels, in blocks of the whole step nearest the
    // cell's eighth, in screen coordinates so that neighbours continue the pattern.
    const int step = std::max(1, cell_width_ / kCellWidth);
    for (int y = 0; y < kCellHeight; ++y) {
        std::uint8_t bits = bitmap[static_cast<std::size_t>(y)];
        const bool cursor = look.cursor && y >= kCursorTop;
        if (cursor) bits = 0xFF;
        for (int dy = row_at_[static_cast<std::size_t>(y)]; dy < row_at_[static_cast<std::size_t>(y) + 1]; ++dy) {
            std::uint32_t* out = &pixels_[static_cast<std::size_t>((y0 + dy) * stride + x0)];
            if (shade && !cursor) {
                const std::uint8_t line = bitmap[static_cast<std::size_t>(((y0 + dy) / step) % kCellHeight)];
                for (int dx = 0; dx < cell_width_; ++dx) {
                    out[dx] = (line & (0x80 >> (((x0 + dx) / step) % kCellWidth))) ? fg : bg;
                }
                continue;
            }
            for (int x = 0; x < kCellWidth; ++x) {
                const std::uint32_t colour = (bits & (0x80 >> x)) ? fg : bg;
                for (int dx = column_at_[static_cast<std::size_t>(x)]; dx < column_at_[static_cast<std::size_t>(x) + 1]; ++dx) {
                    out[dx] = colour;
                }
            }
        }
    }
}

}  // namespace orbitry::devices::web
