// The too-small notice as bytes for the terminal.
#include "size_notice_bytes.hpp"

#include "terminal_modes.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

std::string size_notice(int width, int height, bool synchronized) {
    const NoticeLine line = size_notice_line(width, height);
    // SI first: a frame in a single-byte set may have left the terminal in
    // its line-drawing set, where the letters would show as lines.
    std::string out = "\x1b[0m\x0f\x1b[?25l\x1b[2J\x1b[" + std::to_string(line.row) + ';' + std::to_string(line.col) +
                      'H' + line.text;
    if (synchronized) out = std::string(kBeginUpdate) + out + std::string(kEndUpdate);
    return out;
}

}  // namespace orbitry::devices::terminal
