// Mouse services over the console's mouse state: the only place where the
// pointer's cell becomes the driver's units and back. Without a mouse the
// readers leave their outputs alone.
#include "mouse.hpp"

namespace orbitry::kit {

namespace {
// Units per cell, across and down.
constexpr int kUnits = 8;
// The button-count word of a two-button mouse.
constexpr std::int16_t kTwoButtons = -1;
}  // namespace

void mouse_init(Console& con, std::int16_t& presence) {
    presence = con.mouse().reset(con.device().has_mouse()) ? kTwoButtons : std::int16_t{0};
}

void mouse_show(Console& con) { con.mouse().show(); }

void mouse_hide(Console& con) { con.mouse().hide(); }

void mouse_position(Console& con, std::int16_t& x, std::int16_t& y) {
    const MouseState& m = con.mouse();
    if (!m.present()) return;
    x = static_cast<std::int16_t>((m.col() - 1) * kUnits);
    y = static_cast<std::int16_t>((m.row() - 1) * kUnits);
}

void mouse_set_position(Console& con, std::int16_t& x, std::int16_t& y) {
    con.mouse().move_to(y / kUnits + 1, x / kUnits + 1);
}

void mouse_press_counts(Console& con, std::int16_t& left, std::int16_t& right) {
    MouseState& m = con.mouse();
    if (!m.present()) return;
    const MouseState::Presses p = m.take_presses();
    left = static_cast<std::int16_t>(p.left);
    right = static_cast<std::int16_t>(p.right);
}

}  // namespace orbitry::kit
