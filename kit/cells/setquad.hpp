// SETQUAD: the centre point of a window placed by screen-quarter code.
#pragma once

#include <cstdint>

namespace orbitry::kit {

// quad: 0 centre, 1 upper left, 2 upper right, 3 lower right, 4 lower left;
// any other code gives the centre, sets quad to 0 and status to -2.
// row, col := the window's centre for a window width x height.
void SETQUAD(std::int16_t& quad, std::int16_t& row, std::int16_t& col, std::int16_t& width,
             std::int16_t& height, std::int16_t& status);

}  // namespace orbitry::kit
