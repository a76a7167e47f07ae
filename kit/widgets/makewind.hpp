// MAKEWIND: a framed, cleared pop-up window with optional title, explode
// animation and shadow. Writes only through the direct text writer.
#pragma once

#include <cstdint>
#include <string>

#include "attribute.hpp"
#include "console.hpp"
#include "rect.hpp"

namespace orbitry::kit {

// The five border styles, by their numbers 0 to 4.
enum class Border {
    blank = 0,              // a blank margin one cell wide
    single = 1,             // single line
    double_line = 2,        // double line
    double_sides = 3,       // double sides, single top and bottom
    double_top_bottom = 4,  // single sides, double top and bottom
};

// How a window looks: its border, its colours (the attribute of every frame
// and inside cell), whether it grows out of its centre, whether it casts a
// shadow, and the title set into its top border ("" for none).
struct WindowLook {
    Border border = Border::single;
    Colours colours{Colour::black, Colour::light_grey};
    bool explode = false;
    bool shadow = false;
    std::string title;
};

// Draw the window whose inside is the rectangle inside: the frame one cell
// outside it, the inside blanked; a title too long for the top border is left
// out. The window opens in the console's description, with its shadow and
// the title it shows. Returns false when the shadow asked for does not fit
// (it would start left of column 1: inside.left - 3 off the screen) and is
// left out.
bool draw_window(Console& con, const Rect& inside, const WindowLook& look);

// A frame around inside and the inside blanked, as draw_window draws them
// without a title, explode or shadow, for a part of the window it stands in
// (a dialog's button): no window of its own in the description.
void draw_box(Console& con, const Rect& inside, Border border, Colours colours);

// The procedure over draw_window: the window whose inside is rows
// top-bottom, columns left-right. style: 0-4 (anything else becomes 0 in the
// caller's variable); explode: non-zero grows the window from its centre,
// always 0 on return; shadow: cleared when left - 3 lies off the screen;
// status := 0.
void MAKEWIND(Console& con, std::int16_t& top, std::int16_t& left, std::int16_t& bottom,
              std::int16_t& right, std::int16_t& style, std::int16_t& fg, std::int16_t& bg,
              std::int16_t& explode, std::int16_t& shadow, std::string& title,
              std::int16_t& status);

}  // namespace orbitry::kit
