// ROW25: the blue bar on row 25 with a message between two blinking suns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console.hpp"

namespace orbitry::kit {

// Paint row 25 blue and show message (at most 71 characters) on it; an empty
// message only clears the bar. Leaves the current colours at 7 on 1 when a
// message is shown.
void show_row25(Console& con, std::string_view message);

// The procedure over show_row25; status := 0.
void ROW25(Console& con, std::string& message, std::int16_t& status);

}  // namespace orbitry::kit
