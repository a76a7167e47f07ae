// The too-small notice, centred in whatever room there is.
#include "kit/terminal/size_notice.hpp"

#include <algorithm>

#include "kit/screen.hpp"

namespace orbitry::kit {

bool size_fits(int width, int height) {
    return width <= 0 || height <= 0 || (width >= kCols && height >= kRows);
}

std::string size_notice_text(int width, int height) {
    const std::string have = std::to_string(width) + " x " + std::to_string(height);
    const std::string need = std::to_string(kCols) + " x " + std::to_string(kRows);
    // The longest form that fits; a form is never cut, which could make it
    // say something else ("have 2" of "have 20 x 5").
    const std::string forms[] = {
        "Orbitry needs a terminal of " + need + ", this one is " + have,
        "Need " + need + ", have " + have,
        "Need " + need,
        std::to_string(kCols) + "x" + std::to_string(kRows),
    };
    for (const std::string& text : forms)
        if (static_cast<int>(text.size()) <= width) return text;
    return {};
}

std::string size_notice(int width, int height) {
    const std::string text = size_notice_text(width, height);
    const int row = std::max(1, (height + 1) / 2);
    const int col = std::max(1, (width - static_cast<int>(text.size())) / 2 + 1);
    // SI first: a frame in a single-byte set may have left the terminal in
    // its line-drawing set, where the letters would show as lines.
    return "\x1b[?2026h\x1b[0m\x0f\x1b[?25l\x1b[2J\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'H' +
           text + "\x1b[?2026l";
}

}  // namespace orbitry::kit
