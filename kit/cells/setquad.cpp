// SETQUAD: centre points for windows placed in the middle of the screen or in
// one of its four quarters, pushed inwards when the window would not fit.
#include "setquad.hpp"

namespace orbitry::kit {

void SETQUAD(std::int16_t& quad, std::int16_t& row, std::int16_t& col, std::int16_t& width,
             std::int16_t& height, std::int16_t& status) {
    const int hw = width / 2;
    const int hh = height / 2;
    int r = 12;
    int c = 40;
    status = 0;
    switch (quad) {
        case 0: break;
        case 1:  // upper left
            r = 7;
            c = 20;
            if (hw >= 20) c = hw;
            if (r - hh < 1) r = hh + 1;
            break;
        case 2:  // upper right
            r = 7;
            c = 60;
            if (hw + 60 >= 80) c = 79 - hw;
            if (r - hh < 1) r = hh + 1;
            break;
        case 3:  // lower right
            r = 18;
            c = 60;
            if (hw + 60 >= 80) c = 79 - hw;
            if (r + hh > 23) r = 23 - hh;
            break;
        case 4:  // lower left
            r = 18;
            c = 20;
            if (hw >= 20) c = hw;
            if (r + hh > 23) r = 23 - hh;
            break;
        default:
            quad = 0;
            status = -2;
            break;
    }
    row = static_cast<std::int16_t>(r);
    col = static_cast<std::int16_t>(c);
}

}  // namespace orbitry::kit
