// The direct text writer as the widgets paint with it: a text at a cell in
// one attribute, the cursor and the current colours untouched.
#pragma once

#include <cstdint>
#include <string_view>

#include "console.hpp"
#include "rect.hpp"

namespace orbitry::kit {

inline void paint_text(Console& con, std::string_view text, Point at, int attr) {
    std::int16_t status = 0;  // the writer sets it to 0; nothing reads it
    con.write_direct(text, at.row, at.col, attr, status);
}

}  // namespace orbitry::kit
