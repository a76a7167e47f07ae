// Mouse services: the program's mouse in the driver's units, 8 per cell
// (cell (r, c) is x = (c-1)*8, y = (r-1)*8), over the console's mouse
// state. Without a mouse every service does nothing.
#pragma once

#include <cstdint>

#include "console.hpp"

namespace orbitry::kit {

// Reset: pointer hidden, mid-screen, press counts cleared.
// presence := 0 without a mouse, else the button-count word (-1 for two buttons).
void mouse_init(Console& con, std::int16_t& presence);
// Raise / lower the pointer's visibility (only with a mouse).
void mouse_show(Console& con);
void mouse_hide(Console& con);
// x, y := pointer position; left as they were without a mouse.
void mouse_position(Console& con, std::int16_t& x, std::int16_t& y);
// Move the pointer to the cell that holds x, y (only with a mouse).
void mouse_set_position(Console& con, std::int16_t& x, std::int16_t& y);
// left, right := presses since their last reading, which resets them;
// left as they were without a mouse.
void mouse_press_counts(Console& con, std::int16_t& left, std::int16_t& right);

}  // namespace orbitry::kit
