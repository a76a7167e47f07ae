// MAKEWIND: a framed, cleared pop-up window with optional title, explode
// animation and shadow. Writes only through the direct text writer.
#pragma once

#include <cstdint>
#include <string>

#include "console.hpp"

namespace orbitry::kit {

// Draw the window whose inside is rows top-bottom, columns left-right.
// style: 0-4 (anything else becomes 0 in the caller's variable);
// explode: non-zero grows the window from its centre, always 0 on return;
// shadow: cleared when left - 3 lies off the screen; status := 0.
void MAKEWIND(Console& con, std::int16_t& top, std::int16_t& left, std::int16_t& bottom,
              std::int16_t& right, std::int16_t& style, std::int16_t& fg, std::int16_t& bg,
              std::int16_t& explode, std::int16_t& shadow, std::string& title,
              std::int16_t& status);

}  // namespace orbitry::kit
