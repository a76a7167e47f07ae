// TAXCALC: the Planetary Tax Utility. Asks the tax rate and the two
// populations, takes the government and the native race from two lists that
// share one selection value, and shows the taxes and the colonist comparison.
#include "taxcalc.hpp"

#include <string>
#include <vector>

#include "calcform.hpp"
#include "taxrules.hpp"
#include "poplist.hpp"

namespace orbitry::calc {

namespace {

using kit::Colour;

// One of the two selection lists, at where (the frame's top border on its
// row, the items from its column). selection is the value both lists share:
// it chooses the first highlight and comes back as the item taken. A
// cancelled list is shown again at once.
int choose(kit::Console& con, const char* title, kit::Point where, const std::vector<std::string>& items,
           int& selection) {
    // Items black on light grey, the title bright white on blue, as in the main menu.
    const kit::PickList list{title,
                             kit::TextList(items, kTaxListItems),
                             where,
                             {Colour::black, Colour::light_grey},
                             {Colour::bright_white, Colour::blue},
                             true};
    do {
        selection = kit::pick_from_menu(con, list, selection);
    } while (selection == 0);
    return selection;
}

// A list of ten strings whose elements 0 to 8 hold the nine texts.
template <typename Texts>
std::vector<std::string> list_of(const Texts& texts) {
    std::vector<std::string> list(10);
    for (std::size_t i = 0; i < texts.size(); ++i) list[i] = std::string(texts[i]);
    return list;
}

void show_results(kit::Console& con, float rate, float natives, float colonists, int government,
                  int race, const TaxResult& t) {
    con.set_colours(Colour::cyan, Colour::blue);
    con.cls();
    con.set_colours(Colour::black, Colour::bright_white);
    int row = 7;
    open_window(con, {row, 5, 19, 65}, "Planet Results");

    auto line = [&](int col) { con.locate(row++, col); };
    line(5);
    con.print(" The Planet Has The Following :");
    line(5);
    con.print_mask("###,###,###", natives);
    con.print(" ");
    con.print(kRaces[static_cast<std::size_t>(race - 1)]);
    con.print(" Natives.");
    line(5);
    con.print_mask("###,###,###", colonists);
    con.print(" Colonists.");
    line(5);
    con.print("The Goverment is ");
    con.print(kGovernments[static_cast<std::size_t>(government - 1)]);
    line(5);
    con.print("Max amount of tax collected @ %");
    con.print_number(rate);
    con.print("is = ");
    print_whole(con, t.maximum_tax);
    if (t.colonists_short) {
        line(5);
        con.print("Amount collected now is =");
        print_whole(con, t.collected);
        con.print("due to the Number of Colonists");
        line(20);
        con.print("You Need");
        con.print_mask("#,###,###", t.colonists_needed);
        con.print(" more Colonists.");
    }
    if (t.surplus) {
        line(5);
        con.print("You Have ");
        con.print_mask("#,###,###", t.spare_colonists);
        con.print(" extra Colonists.");
    }
    line(5);
    con.print("Max Tax Collected at %5  is=");
    print_whole(con, t.tax_at_5);
    line(5);
    con.print("Max Tax Collected at %7  is=");
    print_whole(con, t.tax_at_7);
    line(5);
    con.print("Max Tax Collected at %10 is=");
    print_whole(con, t.tax_at_10);
    if (t.bovinoid) {
        line(5);
        con.print("Extra Supplies Every turn=");
        print_whole(con, t.supplies);
    }
    ++row;
    line(5);
    con.print("Press any key to continue...");
}

}  // namespace

void TAXCALC(kit::Console& con) {
    int selection = 0;                     // shared by both lists, kept from pass to pass
    kit::Answer answer = kit::Answer::no;  // the closing question's last answer
    do {
        const std::vector<std::string> governments = list_of(kGovernments);
        const std::vector<std::string> races = list_of(kRaces);
        open_input_screen(con, "Orbitry Tax Calculator v3.0 BY ZARQUELL", 19, "Planet INFO?");
        const float rate =
            ask_number(con, 5, 20, "Tax Rate Imposed = ", 39, 5, tax_rate_in_range);
        // Populations are taken as typed (nothing is blanked before them),
        // except those whose taxes would pass the single-precision range.
        con.locate(6, 20);
        const float natives =
            ask_fitting(con, "Native Population on Planet = ",
                        [rate](float n) { return tax_figures_fit(rate, n, 0.0f); });
        con.locate(7, 20);
        const float colonists =
            ask_fitting(con, "Colonists On The Planet = ",
                        [rate, natives](float c) { return tax_figures_fit(rate, natives, c); });

        const int government = choose(con, "Select Goverment ...", {2, 12}, governments, selection);
        const int race = choose(con, "Select Native Race ...", {7, 25}, races, selection);

        const TaxResult t = planet_tax(rate, natives, colonists, government, race);
        show_results(con, rate, natives, colonists, government, race, t);
    } while (check_another(con, "Check Another Planet ?", answer));
    leave_calculator(con);
}

}  // namespace orbitry::calc
