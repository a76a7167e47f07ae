// The pointer of one list or dialog call, over the console's mouse state.
#include "pointer.hpp"

namespace orbitry::kit {

// mouse_ is declared before present_ in the class, so the reference is already bound when reset()
// is called through it; the members must keep that order.
Pointer::Pointer(Console& con) : mouse_(con.mouse()), present_(mouse_.reset(con.device().has_mouse())) {}

void Pointer::show() {
    if (!present_ || shown_) return;
    mouse_.show();
    shown_ = true;
}

void Pointer::hide() {
    if (!present_ || !shown_) return;
    mouse_.hide();
    shown_ = false;
}

// Does not depend on shown_: ListWindow::repaint() calls it between hide() and show().
void Pointer::move_to(int row, int col) { mouse_.move_to(row, col); }

void Pointer::cell(int& row, int& col) const {
    row = mouse_.row();
    col = mouse_.col();
}

int Pointer::presses() {
    // Without a mouse the count is 0, which also ends discard_presses() at its first test.
    if (!present_) return 0;
    const MouseState::Presses p = mouse_.take_presses();
    return p.left + p.right;
}

void Pointer::discard_presses() {
    while (presses() > 0) {
    }
}

void error_tones(Console& con) {
    con.heard(Heard::refused);
    con.tone(1000, 1);
    con.tone(1500, 2);
    con.tone(500, 1);
}

}  // namespace orbitry::kit
