// SETQUAD: the centre point of a window placed by screen-quarter code.
#pragma once

#include <cstdint>

#include "rect.hpp"

namespace orbitry::kit {

// The middle of the screen or one of its four quarters, by their codes 0 to 4.
enum class Quarter { centre = 0, upper_left = 1, upper_right = 2, lower_right = 3, lower_left = 4 };

// The centre of a window width x height placed in quarter q: rows 7 and 18,
// columns 20 and 60 (row 12, column 40 for the centre), pushed towards the
// middle just far enough for a window too wide or too tall for its quarter.
Point quarter_centre(Quarter q, int width, int height);

// quad: 0 centre, 1 upper left, 2 upper right, 3 lower right, 4 lower left;
// any other code gives the centre, sets quad to 0 and status to -2.
// row, col := the window's centre for a window width x height.
void SETQUAD(std::int16_t& quad, std::int16_t& row, std::int16_t& col, std::int16_t& width,
             std::int16_t& height, std::int16_t& status);

}  // namespace orbitry::kit
