// Blinking cells and their look in each phase.
#include "blink.hpp"

#include <algorithm>

namespace orbitry::devices::common {

using namespace kit;

namespace {
// Tests and clears the top bit of a cell's attribute byte, for a whole screen or one cell.
constexpr std::uint8_t kBlinkBit = 0x80;
}  // namespace

bool has_blink(const Screen& screen) {
    return std::any_of(screen.cells.begin(), screen.cells.end(),
                       [](const Cell& c) { return (c.attr & kBlinkBit) != 0; });
}

Cell blink_shown(const Cell& cell, bool on) {
    if ((cell.attr & kBlinkBit) == 0) return cell;
    const auto attr = static_cast<std::uint8_t>(cell.attr & ~kBlinkBit);
    // The other attribute bits stay in both phases: 0x9F is drawn as 0x1F, with a space when off.
    return on ? Cell{cell.ch, attr} : Cell{' ', attr};
}

}  // namespace orbitry::devices::common
