// The too-small notice, centred in whatever room there is.
#include "kit/terminal/size_notice.hpp"

#include <algorithm>

#include "kit/terminal/terminal_modes.hpp"

namespace orbitry::kit {

std::string size_notice(int width, int height, bool synchronized) {
    const std::string text = size_notice_text(width, height);
    const int row = std::max(1, (height + 1) / 2);
    const int col = std::max(1, (width - static_cast<int>(text.size())) / 2 + 1);
    // SI first: a frame in a single-byte set may have left the terminal in
    // its line-drawing set, where the letters would show as lines.
    std::string out = "\x1b[0m\x0f\x1b[?25l\x1b[2J\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'H' + text;
    if (synchronized) out = std::string(kBeginUpdate) + out + std::string(kEndUpdate);
    return out;
}

}  // namespace orbitry::kit
