// The too-small notice as bytes for the terminal.
#include "size_notice_bytes.hpp"

namespace orbitry::kit {

std::string size_notice(int width, int height) {
    const NoticeLine line = size_notice_line(width, height);
    // SI first: a frame in a single-byte set may have left the terminal in
    // its line-drawing set, where the letters would show as lines.
    return "\x1b[?2026h\x1b[0m\x0f\x1b[?25l\x1b[2J\x1b[" + std::to_string(line.row) + ';' +
           std::to_string(line.col) + 'H' + line.text + "\x1b[?2026l";
}

}  // namespace orbitry::kit
