// Screen cells to console cells, and the too-small notice.
#include "cells.hpp"

#include <algorithm>

#include "cp437.hpp"
#include "size_notice.hpp"

namespace orbitry::kit::wincon {

namespace {
constexpr std::uint8_t kBlink = 0x80;
constexpr ConsoleCell kBlank{u' ', 7};
}  // namespace

ConsoleCell console_cell(const Cell& cell, bool blink_on) {
    const bool hidden = (cell.attr & kBlink) != 0 && !blink_on;
    const char32_t glyph = hidden ? U' ' : cp437_glyph(cell.ch);
    return {static_cast<char16_t>(glyph), static_cast<std::uint16_t>(cell.attr & ~kBlink)};
}

std::vector<ConsoleCell> frame_cells(const Screen& screen, int width, int height, bool blink_on) {
    width = std::max(width, kCols);
    height = std::max(height, kRows);
    std::vector<ConsoleCell> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlank);
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            out[static_cast<std::size_t>((r - 1) * width + (c - 1))] = console_cell(screen.at(r, c), blink_on);
        }
    }
    return out;
}

bool has_blink(const Screen& screen) {
    return std::any_of(screen.cells.begin(), screen.cells.end(), [](const Cell& c) { return (c.attr & kBlink) != 0; });
}

std::vector<ConsoleCell> notice_cells(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<ConsoleCell> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlank);
    // The terminal edition's line, centred as it centres it.
    const std::string text = size_notice_text(width, height);
    const int row = std::max(1, (height + 1) / 2);
    const int col = std::max(1, (width - static_cast<int>(text.size())) / 2 + 1);
    for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) <= width; ++i) {
        out[static_cast<std::size_t>((row - 1) * width + (col - 1)) + i].ch =
            static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    }
    return out;
}

}  // namespace orbitry::kit::wincon
