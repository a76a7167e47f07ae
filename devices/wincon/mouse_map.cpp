// Presses are buttons that were up in the record before.
#include "mouse_map.hpp"

namespace orbitry::devices::wincon {

using namespace kit;

MouseReport MouseTracker::take(const MouseRecord& record) {
    MouseReport report{record.y + 1, record.x + 1, MouseButton::none};
    // A wheel record carries the wheel's turn in the button word.
    if ((record.flags & (kWheeled | kHWheeled)) != 0) return report;
    const std::uint32_t now = record.buttons & (kLeftButton | kRightButton);
    std::uint32_t pressed = now & ~held_;
    if ((record.flags & kDoubleClick) != 0) pressed |= now;
    held_ = now;
    if ((pressed & kLeftButton) != 0) {
        report.pressed = MouseButton::left;
    } else if ((pressed & kRightButton) != 0) {
        report.pressed = MouseButton::right;
    }
    return report;
}

}  // namespace orbitry::devices::wincon
