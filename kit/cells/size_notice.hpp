// The notice every edition shows while its window is too small for the
// 80 x 25 screen: when it applies, what it says and where.
#pragma once

#include <string>

namespace orbitry::kit {

// Whether a window of width x height cells holds the whole screen. A size
// of 0 (a window that does not say) counts as large enough.
bool size_fits(int width, int height);

// The line shown in a width x height window: the longest of its forms
// that fits in width, naming the size needed and, where there is room, the
// size it has; empty when not even "80x25" fits.
std::string size_notice_text(int width, int height);

// The notice's line in a width x height window: its text, centred on the
// middle row (row and column 1-based, at least 1).
struct NoticeLine {
    std::string text;
    int row = 1;
    int col = 1;
};
NoticeLine size_notice_line(int width, int height);

}  // namespace orbitry::kit
