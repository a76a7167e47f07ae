// What blinks on the page's screen, for the page to blink over the canvas:
// the canvas holds every cell in its shown phase (glyphs drawn, the cursor
// drawn), and the page lays the hidden phase over it in time (the cells'
// background over blinking text, the background over the cursor's two rows),
// so that a blinking screen costs the page no drawing.
#pragma once

#include <vector>

#include "screen.hpp"

namespace orbitry::devices::web {

using namespace kit;

// A run of neighbouring cells of one row whose blink can be seen, all of one
// background colour: what covers them while blinking text is hidden.
struct BlinkRun {
    int row = 1;
    int col = 1;
    int length = 1;
    int background = 0;
    friend bool operator==(const BlinkRun&, const BlinkRun&) = default;
};

struct BlinkMarks {
    std::vector<BlinkRun> runs;
    bool cursor = false;        // the cursor shows (and blinks) at cursor_row, cursor_col
    int cursor_row = 1;
    int cursor_col = 1;
    int cursor_colour = 7;      // its cell's foreground: the cursor's colour
    int cursor_background = 0;  // its cell's background: what hides it
    bool cursor_in_run = false; // its cell blinks too: the cursor shows over the hidden text
    friend bool operator==(const BlinkMarks&, const BlinkMarks&) = default;
};

// The blinking runs and the cursor of screen.
BlinkMarks blink_marks(const Screen& screen);

}  // namespace orbitry::devices::web
