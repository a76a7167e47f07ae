// ROW25: the status bar on the bottom row, its message framed by two blinking
// sun symbols.
#include "row25.hpp"

#include "attribute.hpp"
#include "paint.hpp"
#include "rounding.hpp"

namespace orbitry::kit {

namespace {
constexpr int kBarAttribute = window_attribute({Colour::light_blue, Colour::blue});
constexpr int kSun = 15;
}  // namespace

void show_row25(Console& con, std::string_view message) {
    paint_text(con, std::string(kCols, ' '), {kRows, 1}, kBarAttribute);
    con.description().status = std::string(message);
    if (message.empty()) return;

    // 36.5 - n/2: the framed message starts a little left of centre.
    const int n = static_cast<int>(message.size());
    con.locate(kRows, round_half_even(40.0 - n / 2.0 - 3.5));
    con.set_colours(blinking(Colour::bright_white), Colour::blue);
    con.print(chr(kSun));
    con.print("  ");
    con.set_colours(Colour::bright_white, Colour::blue);
    con.print(message);
    con.print("  ");
    con.set_colours(blinking(Colour::bright_white), Colour::blue);
    con.print(chr(kSun));
    con.set_colours(Colour::light_grey, Colour::blue);
}

void ROW25(Console& con, std::string& message, std::int16_t& status) {
    status = 0;
    show_row25(con, message);
}

}  // namespace orbitry::kit
