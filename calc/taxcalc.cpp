// TAXCALC: the Planetary Tax Utility. Asks the tax rate and the two
// populations, takes the government and the native race from two lists that
// share one selection value, and shows the taxes and the colonist comparison.
#include "taxcalc.hpp"

#include <string>
#include <vector>

#include "calcform.hpp"
#include "poplist.hpp"
#include "taxrows.hpp"
#include "taxrules.hpp"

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

void show_results(kit::Console& con, const TaxCase& planet) {
    con.set_colours(Colour::cyan, Colour::blue);
    con.cls();
    con.set_colours(Colour::black, Colour::bright_white);
    open_result_window(con, {7, 5, 19, 65}, "Planet Results");
    ResultRows rows(kTaxFields);
    tax_rows(planet, rows);
    const int after = print_result_rows(con, rows, 7);
    con.locate(after + 1, 5);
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

        show_results(con, TaxCase{rate, natives, colonists, government, race});
    } while (check_another(con, "Check Another Planet ?", answer));
    leave_calculator(con);
}

}  // namespace orbitry::calc
