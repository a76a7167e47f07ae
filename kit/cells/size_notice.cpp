// The too-small notice's forms, longest first, and its place.
#include "size_notice.hpp"

#include <algorithm>

#include "screen.hpp"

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

NoticeLine size_notice_line(int width, int height) {
    NoticeLine line{size_notice_text(width, height)};
    line.row = std::max(1, (height + 1) / 2);
    line.col = std::max(1, (width - static_cast<int>(line.text.size())) / 2 + 1);
    return line;
}

}  // namespace orbitry::kit
