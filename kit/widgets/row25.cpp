// ROW25: the status bar on the bottom row, its message framed by two blinking
// sun symbols.
#include "row25.hpp"

#include "rounding.hpp"

namespace orbitry::kit {

namespace {
constexpr int kBarAttribute = 25;  // light blue on blue
constexpr int kSun = 15;
}  // namespace

void ROW25(Console& con, std::string& message, std::int16_t& status) {
    status = 0;
    con.write_direct(std::string(kCols, ' '), kRows, 1, kBarAttribute, status);
    if (message.empty()) return;

    // 36.5 - n/2: the framed message starts a little left of centre.
    const int n = static_cast<int>(message.size());
    con.locate(kRows, round_half_even(40.0 - n / 2.0 - 3.5));
    con.set_colours(31, 1);
    con.print(chr(kSun));
    con.print("  ");
    con.set_colours(15, 1);
    con.print(message);
    con.print("  ");
    con.set_colours(31, 1);
    con.print(chr(kSun));
    con.set_colours(7, 1);
}

}  // namespace orbitry::kit
