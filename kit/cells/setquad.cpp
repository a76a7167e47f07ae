// SETQUAD: centre points for windows placed in the middle of the screen or in
// one of its four quarters, pushed inwards when the window would not fit.
#include "setquad.hpp"

namespace orbitry::kit {

Point quarter_centre(Quarter q, int width, int height) {
    const int hw = width / 2;
    const int hh = height / 2;
    const bool left_half = q == Quarter::upper_left || q == Quarter::lower_left;
    const bool upper_half = q == Quarter::upper_left || q == Quarter::upper_right;
    if (q == Quarter::centre) return {12, 40};

    Point p{upper_half ? 7 : 18, left_half ? 20 : 60};
    if (left_half && hw >= 20) p.col = hw;
    if (!left_half && hw + 60 >= 80) p.col = 79 - hw;
    if (upper_half && p.row - hh < 1) p.row = hh + 1;
    if (!upper_half && p.row + hh > 23) p.row = 23 - hh;
    return p;
}

void SETQUAD(std::int16_t& quad, std::int16_t& row, std::int16_t& col, std::int16_t& width,
             std::int16_t& height, std::int16_t& status) {
    status = 0;
    if (quad < 0 || quad > 4) {
        quad = 0;
        status = -2;
    }
    const Point centre = quarter_centre(static_cast<Quarter>(quad), width, height);
    row = static_cast<std::int16_t>(centre.row);
    col = static_cast<std::int16_t>(centre.col);
}

}  // namespace orbitry::kit
