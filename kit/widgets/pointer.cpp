// The pointer of one list or dialog call, over the mouse services.
#include "pointer.hpp"

#include "mouse.hpp"

namespace orbitry::kit {

Pointer::Pointer(Console& con) : con_(con) {
    std::int16_t presence = 0;
    mouse_init(con_, presence);
    present_ = presence != 0;
}

void Pointer::show() {
    if (!present_ || shown_) return;
    mouse_show(con_);
    shown_ = true;
}

void Pointer::hide() {
    if (!present_ || !shown_) return;
    mouse_hide(con_);
    shown_ = false;
}

void Pointer::move_to(int row, int col) {
    std::int16_t x = static_cast<std::int16_t>((col - 1) * 8);
    std::int16_t y = static_cast<std::int16_t>((row - 1) * 8);
    mouse_set_position(con_, x, y);
}

void Pointer::cell(int& row, int& col) {
    std::int16_t x = 0, y = 0;
    mouse_position(con_, x, y);
    row = y / 8 + 1;
    col = x / 8 + 1;
}

int Pointer::presses() {
    std::int16_t left = 0, right = 0;
    mouse_press_counts(con_, left, right);
    return left + right;
}

void Pointer::discard_presses() {
    while (presses() > 0) {
    }
}

void error_tones(Console& con) {
    con.tone(1000, 1);
    con.tone(1500, 2);
    con.tone(500, 1);
}

}  // namespace orbitry::kit
