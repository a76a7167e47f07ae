// Mouse services over the console's driver state. Without a mouse every
// service does nothing and the readers leave their outputs alone.
#include "mouse.hpp"

namespace orbitry::kit {

namespace {
// The driver's visibility counter: each hide lowers it, each show raises it
// up to 0, and the pointer is seen only at 0.
constexpr int kVisible = 0;
// The reset puts the pointer in the middle of the 640 x 200 virtual screen.
constexpr std::int16_t kMiddleX = 320, kMiddleY = 96;
}  // namespace

void mouse_init(Console& con, std::int16_t& presence) {
    MouseDriver& m = con.mouse();
    m.present = con.device().has_mouse() ? std::int16_t{-1} : std::int16_t{0};  // two buttons
    if (m.present != 0) {
        m.visibility = kVisible - 1;
        m.x = kMiddleX;
        m.y = kMiddleY;
        m.left_presses = 0;
        m.right_presses = 0;
    }
    presence = m.present;
}

void mouse_show(Console& con) {
    MouseDriver& m = con.mouse();
    if (m.present != 0 && m.visibility < kVisible) ++m.visibility;
}

void mouse_hide(Console& con) {
    MouseDriver& m = con.mouse();
    if (m.present != 0) --m.visibility;
}

void mouse_position(Console& con, std::int16_t& x, std::int16_t& y) {
    const MouseDriver& m = con.mouse();
    if (m.present == 0) return;
    x = m.x;
    y = m.y;
}

void mouse_set_position(Console& con, std::int16_t& x, std::int16_t& y) {
    MouseDriver& m = con.mouse();
    if (m.present == 0) return;
    m.x = x;
    m.y = y;
}

void mouse_press_counts(Console& con, std::int16_t& left, std::int16_t& right) {
    MouseDriver& m = con.mouse();
    if (m.present == 0) return;
    left = m.left_presses;
    right = m.right_presses;
    m.left_presses = 0;
    m.right_presses = 0;
}

}  // namespace orbitry::kit
