// PLANETDF: the Planetary Defense Utility. Asks the outposts and, for a
// planet with a starbase, the starbase's defences, beam tech and fighters,
// and shows beam tech, beams, fighters and shield.
#include "planetdf.hpp"

#include <string>

#include "calcform.hpp"
#include "defenserows.hpp"
#include "defenserules.hpp"

namespace orbitry::calc {

namespace {

using kit::Colour;

void show_results(kit::Console& con, const DefenseCase& planet) {
    con.set_colours(Colour::cyan, Colour::blue);
    con.cls();
    con.set_colours(Colour::black, Colour::bright_white);
    open_result_window(con, {14, 5, 20, 65}, "Planet Defenses");
    ResultRows rows(kDefenseFields);
    defense_rows(planet, rows);
    // Without a starbase there is one extra row: five rows from 14 give after = 19 and put the
    // closing line on row 20, the window's last inside row. With one, it lands on row 19.
    const int after = print_result_rows(con, rows, 14);
    con.locate(after + 1, 5);
    con.print("Press any key to continue...");
}

}  // namespace

void PLANETDF(kit::Console& con) {
    // Declared outside the loop so each closing question starts from the previous answer.
    kit::Answer answer = kit::Answer::no;  // the closing question's last answer
    do {
        // Both start at zero on every pass, so a planet without a starbase never inherits the last
        // planet's figures.
        float base_beam_tech = 0.0f;
        float base_fighters = 0.0f;

        open_input_screen(con, "Orbitry Planet Def. v3.0 BY ZARQUELL", 9, "Planet INFO ...");
        const float outposts =
            ask_number(con, 5, 20, "Defensive Outposts on Planet = ", 50, 7, outposts_in_range);
        // Outposts must be asked first, because the fit check adds them to the defences: 3e38 of
        // each passes the single-precision limit and is refused as an overflow. A negative answer
        // that fits is refused by the range check instead.
        const float base_defenses =
            ask_number(con, 6, 20, "Starbase Defenses ( 0 for no Star Base) = ", 62, 3,
                       base_defenses_in_range,
                       [outposts](float d) { return base_defenses_fit(outposts, d); });
        // The range check has already ruled out negatives, so anything nonzero here is a positive
        // count.
        const bool starbase = base_defenses != 0.0f;
        if (starbase) {
            base_beam_tech = ask_number(con, 7, 20, "Beam Tech Level On Star Base = ", 51, 7,
                                        base_beam_tech_in_range);
            base_fighters =
                ask_number(con, 8, 20, "Fighters on Star Base = ", 44, 8, base_fighters_in_range);
            con.locate(9, 20);
        }

        show_results(con, DefenseCase{outposts, base_defenses, base_beam_tech, base_fighters});
    } while (check_another(con, "Check Another Planet ?", answer));
    leave_calculator(con);
}

}  // namespace orbitry::calc
