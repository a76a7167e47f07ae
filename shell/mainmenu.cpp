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
#include "poplist.hpp"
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
constexpr int kExit = 6;

using kit::Colour;

// The title window, its title and notice lines; leaves the colours at 15 on 1.
void paint_title_screen(kit::Console& con) {
    con.set_colours(Colour::cyan, Colour::blue);
    con.cls();
    const int title_row = 3;
    // Black on light grey: a background keeps only its low three bits.
    con.set_colours(Colour::black, Colour::bright_white);
    kit::draw_window(con, {title_row, 14, 4, 70},
                     {kit::Border::single, {Colour::black, Colour::light_grey}, true, true, ""});
    con.locate(title_row, 29);
    con.print(kTitle, true);
    con.locate(title_row + 1, 17);
    con.print(kNotice, true);
}

}  // namespace

int MAINMENU(kit::Console& con) {
    // Element 6 stays empty and is never shown: the menu has six items.
    std::vector<std::string> items(7);
    int choice = 0;

    for (;;) {
        paint_title_screen(con);
        con.set_colours(Colour::bright_white, Colour::blue);
        for (std::size_t i = 0; i < 6; ++i) items[i] = kItems[i];

        // Items black on light grey, the title bright white on blue, the
        // frame's top border on row 11 and the items from column 23.
        const kit::PickList menu{" Make a selection Please ...",
                                 kit::TextList(items, 6),
                                 kit::Point{11, 23},
                                 {Colour::black, Colour::light_grey},
                                 {Colour::bright_white, Colour::blue},
                                 true};
        // A cancel offers the menu again at once, over the same title screen.
        do {
            choice = kit::pick_from_menu(con, menu, choice);
        } while (choice == 0);

        switch (choice) {
            case kShipItem: calc::SHIPBLDR(con); break;
            case kTaxItem: calc::TAXCALC(con); break;
            case kDefenseItem: calc::PLANETDF(con); break;
            case kTravelItem: calc::TRAVCALC(con); break;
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
