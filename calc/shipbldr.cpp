// SHIPBLDR: the Starship Builder. Picks a race, a hull and the technology of
// its engines, beam weapons and torpedo launchers from the catalogue, prices
// the ship in megacredits and minerals, prices a batch of torpedoes, shows
// the hull's data and offers to check another ship.
#include "calc/shipbldr.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/catalogue.hpp"
#include "kit/makewind.hpp"
#include "kit/popmenu.hpp"
#include "kit/question.hpp"
#include "kit/row25.hpp"

namespace orbitry::calc {

namespace {

const std::string kTitleLine = "Orbitry SHIP Builder v3.0 BY ZARQUELL";
const std::string kTorpedoQuestion = "Would like to build Torps. for your Torpedo Launcher (y/n) =";
const std::string kCountQuestion = "number of Torps. to build=";

// What a hull without beam weapons or without tubes shows and adds.
constexpr ComponentEntry kNoComponent{"", 0, 0, 0, 0};
constexpr TorpedoEntry kNoTorpedo{"", 0, 0, 0, 0, 0};

// The values of one visit: 0 or empty on entry, and some of them kept from
// one pass to the next (the shared selection and the closing answer above
// all: every list opens on the item the previous list returned).
struct Visit {
    std::int16_t selection = 0;
    std::int16_t answer = 0;
    std::int16_t status = 0;
    std::int16_t race = 0;
    std::int16_t hull_count = 0;
    float hull_row = 0;
    float engine_key = 0;
    float beam_key = 0;
    float torpedo_key = 0;
    float component_mc = 0;
    float mc_total = 0;
    float tritanium_total = 0;
    float duranium_total = 0;
    float molybdenum_total = 0;
    std::string torpedo_answer;
    float torpedo_count = 0;
    float torpedo_cost = 0;
    std::int16_t current_row = 0;
};

// One pop-up menu in the builder's colours; title and position are set
// afresh for every call, as the menu empties and rewrites them.
std::int16_t show_list(kit::Console& con, Visit& v, const std::string& title,
                       const std::vector<std::string>& items, const std::string& position,
                       std::int16_t item_bg, std::int16_t shadow) {
    std::string menu_title = title;
    std::string menu_position = position;
    auto count = static_cast<std::int16_t>(items.size());
    std::int16_t ignored = 4;
    std::int16_t item_fg = 0;
    std::int16_t title_fg = 15;
    std::int16_t title_bg = 1;
    kit::POPMENU(con, menu_title, count, items, ignored, item_fg, item_bg, title_fg, title_bg,
                 menu_position, shadow, v.selection, v.status);
    return v.selection;
}

// A list shown again for as long as it is cancelled.
std::int16_t pick(kit::Console& con, Visit& v, const std::string& title,
                  const std::vector<std::string>& items, const std::string& position,
                  std::int16_t item_bg, std::int16_t shadow) {
    while (show_list(con, v, title, items, position, item_bg, shadow) == 0) {
    }
    return v.selection;
}

void open_window(kit::Console& con, Visit& v, std::int16_t top, std::int16_t left,
                 std::int16_t bottom, std::int16_t right, const std::string& title) {
    std::int16_t style = 1;
    std::int16_t fg = 0;
    std::int16_t bg = 7;
    std::int16_t explode = 1;
    std::int16_t shadow = 1;
    std::string window_title = title;
    kit::MAKEWIND(con, top, left, bottom, right, style, fg, bg, explode, shadow, window_title,
                  v.status);
}

// Whether count torpedoes at mc each can be priced in single precision: a
// product past the largest single-precision value would be infinite.
bool torpedo_cost_fits(float count, float mc) {
    return std::fabs(static_cast<double>(count) * static_cast<double>(mc)) <= FLT_MAX;
}

// The torpedo count, asked again with prompted input's own overflow message
// while the batch would cost more than single precision can hold.
float read_torpedo_count(kit::Console& con, float mc_per_torpedo) {
    for (;;) {
        const float count = con.input_number(kCountQuestion, true);
        if (torpedo_cost_fits(count, mc_per_torpedo)) return count;
        con.report_overflow();
    }
}

// One pass: pick, price, show, ask; the closing answer stays in the visit.
void run_pass(kit::Console& con, Visit& v) {
    // Start of pass: the pass's values afresh, its tables loaded anew.
    v.torpedo_answer.clear();
    v.hull_row = 0;
    v.engine_key = 0;
    v.component_mc = 0;
    v.mc_total = 0;
    v.tritanium_total = 0;
    v.duranium_total = 0;
    v.molybdenum_total = 0;
    v.torpedo_count = 0;
    v.torpedo_cost = 0;
    con.set_colours(3, 1);
    const std::vector<std::string> races = race_names();
    const std::vector<std::string> captions = field_captions();
    con.cls();

    // Race: a cancelled list writes the title line again before it reappears.
    do {
        std::string title_line = kTitleLine;
        kit::ROW25(con, title_line, v.status);
    } while (show_list(con, v, "Select Race ...", races, "2:12", 7, 1) == 0);
    v.race = v.selection;

    // Hull: a cancelled list comes back over itself, never the race list.
    v.hull_count = hull_count(v.race);
    const std::vector<std::string> hull_list = hull_names(v.race);
    con.cls();
    const std::int16_t hull_item = pick(con, v, "Select Ship", hull_list, "1:23", 7, 1);
    v.hull_row = static_cast<float>(first_row(v.race) + hull_item - 1);
    // The list returns an item of its own, so the row is in the race's block.
    const HullRow& hull = *hull_row(static_cast<int>(v.hull_row));
    const float engines = hull.value(field::engines);
    const float beams = hull.value(field::beams);
    const float tubes = hull.value(field::tubes);

    const std::vector<std::string> tech_levels = tech_level_list();
    con.cls();

    v.engine_key = pick(con, v, "Select Engine Tech", tech_levels, "2:23", 7, 0);

    if (beams != 0) {
        con.cls();
        const int tech = pick(con, v, "Select Beam Weapons Tech", tech_levels, "2:23", 7, 0);
        int sub_item = 0;
        if (tech == kBeamSubChoiceTech)
            sub_item = pick(con, v, "Which One", sub_choice_items(SubChoice::beam), "2:23", 3, 1);
        v.beam_key = static_cast<float>(beam_key(tech, sub_item));
    }

    if (tubes != 0) {
        con.cls();
        const int tech = pick(con, v, "Select Torpedos Tech", tech_levels, "2:23", 7, 0);
        int sub_item = 0;
        if (tech == kTorpedoSubChoiceTech)
            sub_item =
                pick(con, v, "Which One", sub_choice_items(SubChoice::torpedo), "2:23", 3, 1);
        v.torpedo_key = static_cast<float>(torpedo_key(tech, sub_item));
    }

    // Every key came from a list of this pass, so every entry exists.
    const ComponentEntry& engine = *engine_entry(static_cast<int>(v.engine_key));
    const ComponentEntry& beam = beams != 0 ? *beam_entry(static_cast<int>(v.beam_key)) : kNoComponent;
    const TorpedoEntry& torpedo =
        tubes != 0 ? *torpedo_entry(static_cast<int>(v.torpedo_key)) : kNoTorpedo;

    // Totals in single precision, each sum taken left to right.
    v.component_mc = engines * engine.mc + beams * beam.mc + tubes * torpedo.launcher_mc;
    v.mc_total = v.component_mc + hull.value(field::mega_credits);
    v.tritanium_total = engines * engine.tritanium + beams * beam.tritanium +
                        tubes * torpedo.launcher_tritanium + hull.value(field::tritanium);
    v.duranium_total = engines * engine.duranium + beams * beam.duranium +
                       tubes * torpedo.launcher_duranium + hull.value(field::duranium);
    v.molybdenum_total = engines * engine.molybdenum + beams * beam.molybdenum +
                         tubes * torpedo.launcher_molybdenum + hull.value(field::molybdenum);

    con.set_colours(0, 15);

    if (tubes != 0) {
        open_window(con, v, 7, 10, 10, 78, "Torpedos");
        con.locate(8, 11);
        v.torpedo_answer = con.input_string(kTorpedoQuestion, true);
        con.locate(9, 11);
        if (v.torpedo_answer == "y")
            v.torpedo_count = read_torpedo_count(con, torpedo.mc_per_torpedo);
        v.torpedo_cost = v.torpedo_count * torpedo.mc_per_torpedo;
    }

    // The result window lands over whatever the last list and the torpedo
    // window left; the screen is not cleared first.
    con.set_colours(0, 15);
    v.current_row = 3;
    open_window(con, v, 3, 4, 21, 60, "The Ship");

    auto next_line = [&] { con.locate(v.current_row++, 5); };
    next_line();
    con.print("Cost of Ship is             =");
    con.print_number(v.mc_total);
    con.print("MC.");
    next_line();
    con.print("Amount of Tritanium Needed  =");
    con.print_number(v.tritanium_total);
    next_line();
    con.print("Amount of Duranium Needed   =");
    con.print_number(v.duranium_total);
    next_line();
    con.print("Amount of Molybodium Needed =");
    con.print_number(v.molybdenum_total);
    for (int f = field::name; f <= field::bays; ++f) {
        next_line();
        con.print(captions[static_cast<std::size_t>(f - 1)]);
        con.print(": ");
        con.print(hull.text(f));
        if (f == field::engines) {
            con.print("  ");
            con.print(engine.name);
        } else if (f == field::beams) {
            con.print("  ");
            con.print(beam.name);
        } else if (f == field::tubes) {
            con.print("  ");
            con.print(torpedo.name);
        }
    }
    next_line();
    if (v.torpedo_answer == "y") {
        con.print_number(v.torpedo_count);
        con.print("torpedo(s) were built at a cost of ");
        con.print_number(v.torpedo_cost);
        con.print(" MC.");
    }
    next_line();
    con.print("Press any key to continue...");

    con.key_wait();

    std::vector<std::string> message(11);
    message[0] = "Check Another Ship ?";
    std::int16_t last_line = 0;
    std::string position = "2";
    kit::QUESTION(con, last_line, message, position, v.answer);
}

}  // namespace

void SHIPBLDR(kit::Console& con) {
    Visit v;
    for (;;) {
        run_pass(con, v);
        if (v.answer != 1) break;
        con.cls();
    }
    con.set_colours(15, 0);
    con.cls();
}

}  // namespace orbitry::calc
