// ABOUTBOX: the "About Orbitry" screen: what the program is for, its credits,
// and a key to go back to the main menu.
#include "aboutbox.hpp"

#include <string>

#include "makewind.hpp"
#include "row25.hpp"

namespace orbitry::shell {

namespace {

struct Line {
    const char* text;
    int step;  // rows to the next line
};

constexpr Line kLines[] = {
    {"Orbitry is a collection of utilities designed", 1},
    {"to enhance the playing of VGA Planets(c). ", 2},
    {"VGA Planets 3.0 was Created and Written by ", 1},
    {"its author, in the 90s", 2},                            // 22 characters
    {"Orbitry designed and written by ZARQUELL, 1995", 1},    // 46 characters
    {"Thanks to every VGA Planets player & host.", 2},        // 42 characters
    {"Press any key to continue...", 0},
};

constexpr int kTextColumn = 20;

}  // namespace

void ABOUTBOX(kit::Console& con) {
    using kit::Colour;
    con.set_colours(Colour::cyan, Colour::blue);
    con.cls();
    kit::show_row25(con, "Version 3.0");

    int row = 8;
    // Black on light grey: a background keeps only its low three bits.
    con.set_colours(Colour::black, Colour::bright_white);
    kit::draw_window(con, {row, 19, 17, 65},
                     {kit::Border::single, {Colour::black, Colour::light_grey}, true, true, ""});

    con.locate(row, kTextColumn);
    for (const Line& line : kLines) {
        con.print(line.text, true);
        if (line.step == 0) break;
        row += line.step;
        con.locate(row, kTextColumn);
    }
    // Any key, an extended one whole; the main menu repaints everything.
    con.key_wait();
}

}  // namespace orbitry::shell
