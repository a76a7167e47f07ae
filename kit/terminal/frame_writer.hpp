// The diff writer: turns the cell screen into the bytes that bring the
// terminal from what it shows now to the new frame, and remembers what it
// has shown. Pure: it builds bytes and never writes them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kit/screen.hpp"

namespace orbitry::kit {

// The terminal's 16 ANSI colour numbers of a PC colour number 0-7
// (blue and red, cyan and brown trade places).
constexpr int ansi_colour(int pc) {
    constexpr int map[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return map[pc & 7];
}

class FrameWriter {
public:
    // software_blink: blink cells by drawing them alternately with and
    // without their character (for terminals that ignore SGR 5), instead of
    // asking the terminal to blink them.
    explicit FrameWriter(bool software_blink = false) : software_blink_(software_blink) {}

    // Forget what the terminal shows: the next frame clears the whole
    // terminal and draws every cell.
    void invalidate();

    // The bytes that make the terminal show `screen`, cursor included, in one
    // synchronized update; empty when the terminal already shows it. blink_on
    // is the software blink phase (ignored without software blink). The
    // caller must write all of the bytes.
    std::string frame(const Screen& screen, bool blink_on = true);

    // Whether any cell of the screen blinks (software blink then needs ticks).
    static bool has_blink(const Screen& screen);

private:
    Cell shown_cell(const Cell& c, bool blink_on) const;
    void move_to(std::string& out, int row, int col);
    void set_attr(std::string& out, std::uint8_t attr);

    bool software_blink_;
    bool valid_ = false;
    std::array<Cell, kRows * kCols> shown_{};
    int row_ = 0;           // terminal cursor row, 0 when unknown
    int col_ = 0;           // terminal cursor column, 0 when unknown
    int attr_ = -1;         // attribute the terminal writes with, -1 when unknown
    int cursor_on_ = -1;    // cursor visibility shown: 1, 0, or -1 when unknown
    std::array<Cell, kRows * kCols> next_{};  // the cells this frame shows
};

}  // namespace orbitry::kit
