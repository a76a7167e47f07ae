// MAINMENU: the title screen and the six-item main menu. Each utility runs
// until the user leaves it; the whole title screen is then painted again and
// the menu reopens on that utility's item.
#include "mainmenu.hpp"

#include <string>
#include <vector>

#include "planetdf.hpp"
#include "shipbldr.hpp"
#include "taxcalc.hpp"
#include "travcalc.hpp"
#include "makewind.hpp"
#include "popmenu.hpp"
#include "aboutbox.hpp"

namespace orbitry::shell {

namespace {

constexpr const char* kTitle = "Orbitry for VGA Planets v3.0";
// The maker's notice: 52 characters from column 17.
constexpr const char* kNotice = "Copyright (c) 1995 by ZARQUELL. All Rights Reserved.";
constexpr const char* kItems[] = {
    "Starship Builder Utility", "Planetary Tax Utility", "Planetary Defense Utility",
    "XY Distance Calculator",   "About Orbitry",         "Exit",
};
constexpr std::int16_t kExit = 6;

// The title window, its title and notice lines; leaves the colours at 15 on 1.
void paint_title_screen(kit::Console& con, std::int16_t& title_row, std::int16_t& status) {
    con.set_colours(3, 1);
    con.cls();
    title_row = 3;
    con.set_colours(0, 15);
    std::int16_t left = 14, bottom = 4, right = 70, style = 1, fg = 0, bg = 7, explode = 1, shadow = 1;
    std::string no_title;
    kit::MAKEWIND(con, title_row, left, bottom, right, style, fg, bg, explode, shadow, no_title, status);
    con.locate(title_row, 29);
    con.print(kTitle, true);
    ++title_row;
    con.locate(title_row, 17);
    con.print(kNotice, true);
}

}  // namespace

int MAINMENU(kit::Console& con) {
    // Element 6 stays empty and is never shown: the menu has six items.
    std::vector<std::string> items(7);
    std::int16_t choice = 0;
    std::int16_t status = 0;
    std::int16_t count = 0;
    std::int16_t title_row = 0;

    for (;;) {
        paint_title_screen(con, title_row, status);
        count = 6;
        con.set_colours(15, 1);
        for (std::size_t i = 0; i < 6; ++i) items[i] = kItems[i];

        // A cancel offers the menu again at once, over the same title screen.
        do {
            // Set afresh every time: the menu empties its title and rewrites the position.
            std::string title = " Make a selection Please ...";
            std::string position = "11:23";
            std::int16_t ignored = 4, item_fg = 0, item_bg = 7, title_fg = 15, title_bg = 1, shadow = 1;
            kit::POPMENU(con, title, count, items, ignored, item_fg, item_bg, title_fg, title_bg,
                         position, shadow, choice, status);
        } while (choice == 0);

        switch (choice) {
            case 1: calc::SHIPBLDR(con); break;
            case 2: calc::TAXCALC(con); break;
            case 3: calc::PLANETDF(con); break;
            case 4: calc::TRAVCALC(con); break;
            case 5: ABOUTBOX(con); break;
            case kExit:
                // An empty blue screen, and the program ends.
                con.cls();
                con.present();
                return 0;
            default: break;
        }
    }
}

}  // namespace orbitry::shell
