// The mouse state the console keeps from the device's reports.
#include "mouse_state.hpp"

#include <algorithm>
#include <utility>

namespace orbitry::kit {

namespace {
// Where a reset puts the pointer: the middle of the screen.
constexpr int kMiddleRow = 13, kMiddleCol = 41;
}  // namespace

bool MouseState::reset(bool device_has_mouse) {
    present_ = device_has_mouse;
    if (present_) {
        visibility_ = kShown - 1;
        row_ = kMiddleRow;
        col_ = kMiddleCol;
        presses_ = {};
    }
    return present_;
}

void MouseState::follow(const MouseReport& report) {
    row_ = std::clamp(report.row, 1, kRows);
    col_ = std::clamp(report.col, 1, kCols);
    if (report.pressed == MouseButton::left) ++presses_.left;
    if (report.pressed == MouseButton::right) ++presses_.right;
}

void MouseState::show() {
    if (present_ && visibility_ < kShown) ++visibility_;
}

void MouseState::hide() {
    if (present_) --visibility_;
}

void MouseState::move_to(int row, int col) {
    if (!present_) return;
    row_ = std::clamp(row, 1, kRows);
    col_ = std::clamp(col, 1, kCols);
}

MouseState::Presses MouseState::take_presses() { return std::exchange(presses_, Presses{}); }

}  // namespace orbitry::kit
