// The 80 x 25 cell screen every window, list and calculator draws on.
#pragma once

#include <array>
#include <cstdint>

#include "attribute.hpp"

namespace orbitry::kit {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

// One character cell: a code page 437 character code and an attribute byte
// (bits 0-3 foreground, 4-6 background, 7 blink).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cells and the cursor, as the program last left them.
struct Screen {
    std::array<Cell, kRows * kCols> cells{};
    int cursor_row = 1;  // 1 to 25
    int cursor_col = 1;  // 1 to 80
    bool cursor_visible = false;

    // Cell at 1-based row and column; the caller keeps both on the screen.
    Cell& at(int row, int col) { return cells[static_cast<std::size_t>((row - 1) * kCols + (col - 1))]; }
    const Cell& at(int row, int col) const {
        return cells[static_cast<std::size_t>((row - 1) * kCols + (col - 1))];
    }
    friend bool operator==(const Screen&, const Screen&) = default;
};

}  // namespace orbitry::kit
