// Screen cells to console cells, and the too-small notice.
#include "cells.hpp"

#include <algorithm>

#include "blink.hpp"
#include "cp437.hpp"
#include "size_notice.hpp"

namespace orbitry::devices::wincon {

using namespace kit;
using namespace common;

namespace {
// Also supplies the attribute of the notice text, which replaces only the character.
constexpr ConsoleCell kBlank{u' ', 7};
}  // namespace

ConsoleCell console_cell(const Cell& cell, bool blink_on) {
    const Cell shown = blink_shown(cell, blink_on);
    return {static_cast<char16_t>(cp437_glyph(shown.ch)), shown.attr};
}

std::vector<ConsoleCell> frame_cells(const Screen& screen, int width, int height, bool blink_on) {
    // Raising a smaller size to the screen's keeps every index below inside the vector; the result
    // then holds more cells than the caller's width x height.
    width = std::max(width, kCols);
    height = std::max(height, kRows);
    std::vector<ConsoleCell> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlank);
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            // Rows are as long as the window, not the screen: at width 100, row 2, column 1 lands
            // at index 100.
            out[static_cast<std::size_t>((r - 1) * width + (c - 1))] = console_cell(screen.at(r, c), blink_on);
        }
    }
    return out;
}

std::vector<ConsoleCell> notice_cells(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<ConsoleCell> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlank);
    const NoticeLine line = size_notice_line(width, height);
    // Text past the right edge is cut, not wrapped into the next row: at width 10, a start in
    // column 8 leaves three characters.
    for (std::size_t i = 0; i < line.text.size() && line.col + static_cast<int>(i) <= width; ++i) {
        // Going through unsigned char stops a negative char from sign-extending to 0xFFxx.
        out[static_cast<std::size_t>((line.row - 1) * width + (line.col - 1)) + i].ch =
            static_cast<char16_t>(static_cast<unsigned char>(line.text[i]));
    }
    return out;
}

}  // namespace orbitry::devices::wincon
