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
    std::int16_t status = 0;
    con.set_colours(3, 1);
    con.cls();
    std::string version = "Version 3.0";
    kit::ROW25(con, version, status);

    std::int16_t row = 8;
    con.set_colours(0, 15);
    std::int16_t left = 19, bottom = 17, right = 65, style = 1, fg = 0, bg = 7, explode = 1, shadow = 1;
    std::string no_title;
    kit::MAKEWIND(con, row, left, bottom, right, style, fg, bg, explode, shadow, no_title, status);

    con.locate(row, kTextColumn);
    for (const Line& line : kLines) {
        con.print(line.text, true);
        if (line.step == 0) break;
        row = static_cast<std::int16_t>(row + line.step);
        con.locate(row, kTextColumn);
    }
    // Any key, an extended one whole; the main menu repaints everything.
    con.key_wait();
}

}  // namespace orbitry::shell
