// The too-small notice's forms, longest first.
#include "size_notice.hpp"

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

}  // namespace orbitry::kit
