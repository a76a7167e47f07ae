// The defence results: total beam tech, beams, fighters with those
// regenerated, the line of a planet without a starbase, and the shield.
#include "defenserows.hpp"

#include "defenserules.hpp"

namespace orbitry::calc {

void defense_rows(const DefenseCase& p, ResultRows& rows) {
    namespace f = defense_field;
    const Defense d = planet_defense(p.outposts, p.base_defenses, p.base_beam_tech, p.base_fighters);
    rows.clear();
    rows.row();
    rows.text("Total Beam Tech Level is =");
    rows.number(f::beam_tech, d.beam_tech);
    rows.row();
    rows.text("Total Number of Defensive Beams =");
    rows.number(f::beams, d.beams);
    rows.row();
    rows.text("Total Number of Fighters =");
    rows.number(f::fighters, d.fighters);
    rows.text(" of Which ");
    rows.number(f::regenerated, d.regenerated);
    rows.text(" are Regenerated.");
    if (p.base_defenses == 0.0f) {
        rows.row();
        rows.text("This Planet DOES NOT have a Starbase");
    }
    rows.row();
    rows.text("The planet has shield equal to that of a");
    rows.number(f::shield, d.shield);
    rows.text("KT ship");
}

}  // namespace orbitry::calc
