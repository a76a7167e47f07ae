// The runs of visibly blinking cells and the cursor of a screen.
#include "blink_marks.hpp"

#include "cell_raster.hpp"

namespace orbitry::devices::web {

using namespace kit;

// Scans row by row, left to right, so a cell can only extend the run added last. Cells whose blink
// cannot be seen are skipped and so break a run.
BlinkMarks blink_marks(const Screen& screen) {
    BlinkMarks marks;
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) {
            const Cell& cell = screen.at(row, col);
            if (!blink_shows(cell)) continue;
            const int background = (cell.attr >> 4) & 7;
            if (!marks.runs.empty()) {
                BlinkRun& last = marks.runs.back();
                // The row test is needed: a run ending at column 9 of row 3 must not take in
                // column 10 of row 4.
                if (last.row == row && last.col + last.length == col && last.background == background) {
                    ++last.length;
                    continue;
                }
            }
            marks.runs.push_back({row, col, 1, background});
        }
    }
    if (screen.cursor_visible) {
        const Cell& cell = screen.at(screen.cursor_row, screen.cursor_col);
        marks.cursor = true;
        marks.cursor_row = screen.cursor_row;
        marks.cursor_col = screen.cursor_col;
        marks.cursor_colour = cell.attr & 15;
        marks.cursor_background = (cell.attr >> 4) & 7;
        // Uses the same test as the runs, so the flag agrees with them.
        marks.cursor_in_run = blink_shows(cell);
    }
    return marks;
}

}  // namespace orbitry::devices::web
