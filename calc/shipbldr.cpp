// SHIPBLDR: the Starship Builder. Picks a race, a hull and the technology of
// its engines, beam weapons and torpedo launchers from the catalogue, prices
// the ship in megacredits and minerals, prices a batch of torpedoes, shows
// the hull's data and offers to check another ship.
#include "shipbldr.hpp"

#include <string>
#include <vector>

#include "calcform.hpp"
#include "catalogue.hpp"
#include "poplist.hpp"
#include "row25.hpp"
#include "shiprows.hpp"
#include "shiprules.hpp"

namespace orbitry::calc {

namespace {

using kit::Colour;

const std::string kTitleLine = "Orbitry SHIP Builder v3.0 BY ZARQUELL";
const std::string kTorpedoQuestion = "Would like to build Torps. for your Torpedo Launcher (y/n) =";
const std::string kCountQuestion = "number of Torps. to build=";

// The values one visit keeps from pass to pass: the selection every list
// shares (each list opens on the item the previous one returned) and the
// closing answer.
struct Visit {
    int selection = 0;
    kit::Answer answer = kit::Answer::no;
};

// What one pass picked: the hull and the entries of its components (beam and
// torpedo nullptr for a hull without beam weapons or tubes).
struct Picks {
    const HullRow* hull = nullptr;
    const ComponentEntry* engine = nullptr;
    const ComponentEntry* beam = nullptr;
    const TorpedoEntry* torpedo = nullptr;
};

// What the torpedo questions brought: the answer, and the batch when it was "y".
struct Torpedoes {
    std::string answer;
    float count = 0;
};

// One pop-up menu in the builder's colours: items black on item_bg, the
// title bright white on blue, the frame's top border and the items' column
// at where.
int show_list(kit::Console& con, Visit& v, const std::string& title,
              const std::vector<std::string>& items, kit::Point where, kit::Colour item_bg,
              bool shadow) {
    const kit::PickList list{title, items, where, {Colour::black, item_bg},
                             {Colour::bright_white, Colour::blue}, shadow};
    v.selection = kit::pick_from_menu(con, list, v.selection);
    return v.selection;
}

// A list shown again for as long as it is cancelled.
int pick_one(kit::Console& con, Visit& v, const std::string& title,
             const std::vector<std::string>& items, kit::Point where, kit::Colour item_bg,
             bool shadow) {
    while (show_list(con, v, title, items, where, item_bg, shadow) == 0) {
    }
    return v.selection;
}

// A component's table key, from its tech level and, when that level opens
// the sub-choice, the item taken there.
int pick_key(kit::Console& con, Visit& v, const std::string& title,
             const std::vector<std::string>& tech_levels, int sub_choice_tech, SubChoice sub_choice,
             int (*key_of)(int tech_level, int sub_item)) {
    con.cls();
    const int tech = pick_one(con, v, title, tech_levels, {2, 23}, Colour::light_grey, false);
    int sub_item = 0;
    if (tech == sub_choice_tech)
        sub_item = pick_one(con, v, "Which One", sub_choice_items(sub_choice), {2, 23}, Colour::cyan,
                            true);
    return key_of(tech, sub_item);
}

// The lists of one pass: race, hull, engines, then beam weapons and torpedo
// launchers when the hull carries them. Every cancelled list comes back.
Picks pick_ship(kit::Console& con, Visit& v) {
    const std::vector<std::string> races = race_names();
    con.cls();

    // Race: a cancelled list writes the title line again before it reappears.
    do {
        kit::show_row25(con, kTitleLine);
    } while (show_list(con, v, "Select Race ...", races, {2, 12}, Colour::light_grey, true) == 0);
    const int race = v.selection;

    // Hull: a cancelled list comes back over itself, never the race list.
    const std::vector<std::string> hull_list = hull_names(race);
    con.cls();
    const int hull_item = pick_one(con, v, "Select Ship", hull_list, {1, 23}, Colour::light_grey, true);
    // The list returns an item of its own, so the row is in the race's block;
    // every key below comes from a list of this pass, so every entry exists.
    Picks picks;
    picks.hull = hull_row(first_row(race) + hull_item - 1);

    const std::vector<std::string> tech_levels = tech_level_list();
    con.cls();
    picks.engine = engine_entry(
        pick_one(con, v, "Select Engine Tech", tech_levels, {2, 23}, Colour::light_grey, false));

    if (picks.hull->value(field::beams) != 0)
        picks.beam = beam_entry(pick_key(con, v, "Select Beam Weapons Tech", tech_levels,
                                         kBeamSubChoiceTech, SubChoice::beam, beam_key));
    if (picks.hull->value(field::tubes) != 0)
        picks.torpedo = torpedo_entry(pick_key(con, v, "Select Torpedos Tech", tech_levels,
                                               kTorpedoSubChoiceTech, SubChoice::torpedo, torpedo_key));
    return picks;
}

// The torpedo window: whether to build torpedoes and, only for exactly "y",
// how many (asked again while the batch cannot be priced).
Torpedoes ask_torpedoes(kit::Console& con, const ShipPrice& price) {
    Torpedoes t;
    open_window(con, {7, 10, 10, 78}, "Torpedos");
    con.locate(8, 11);
    t.answer = con.input_string(kTorpedoQuestion, true, kit::Takes::yes_no);
    con.locate(9, 11);
    if (builds_torpedoes(t.answer))
        t.count = ask_fitting(con, kCountQuestion,
                              [&price](float count) { return torpedo_count_fits(price, count); },
                              true);
    return t;
}

// The result window, over whatever the last list and the torpedo window left
// (the screen is not cleared first).
void show_ship(kit::Console& con, const Picks& picks, const Torpedoes& torpedoes) {
    con.set_colours(Colour::black, Colour::bright_white);
    open_result_window(con, {3, 4, 21, 60}, "The Ship");
    ResultRows rows(kShipFields);
    ship_rows(ShipCase{picks.hull, picks.engine, picks.beam, picks.torpedo,
                       builds_torpedoes(torpedoes.answer), torpedoes.count},
              rows);
    const int after = print_result_rows(con, rows, 3);
    con.locate(after, 5);
    con.print("Press any key to continue...");
}

// One pass: pick, price, show, ask; the closing answer stays in the visit.
bool run_pass(kit::Console& con, Visit& v) {
    con.set_colours(Colour::cyan, Colour::blue);
    const Picks picks = pick_ship(con, v);
    const ShipPrice price = price_ship(*picks.hull, *picks.engine, picks.beam, picks.torpedo);
    con.set_colours(Colour::black, Colour::bright_white);
    Torpedoes torpedoes;
    if (picks.torpedo != nullptr) torpedoes = ask_torpedoes(con, price);
    show_ship(con, picks, torpedoes);
    return check_another(con, "Check Another Ship ?", v.answer);
}

}  // namespace

void SHIPBLDR(kit::Console& con) {
    Visit v;
    while (run_pass(con, v)) con.cls();
    leave_calculator(con);
}

}  // namespace orbitry::calc
