// The Planetary Defense calculator's results window as rows: one planet's
// beam tech, beams, fighters and shield in the rows and number forms the
// window shows them.
#pragma once

#include <array>

#include "resultrows.hpp"

namespace orbitry::calc {

// The answers of one planet: its outposts and its starbase's defences (0
// for none), beam tech and fighters (both 0 without a starbase).
struct DefenseCase {
    float outposts = 0;
    float base_defenses = 0;
    float base_beam_tech = 0;
    float base_fighters = 0;
};

// The window's figures, in field order.
namespace defense_field {
enum : int { beam_tech, beams, fighters, regenerated, shield };
}  // namespace defense_field

inline constexpr std::array<FieldSpec, 5> kDefenseFields = {{
    {"beam_tech", PlainKind::single},
    {"beams", PlainKind::single},
    {"fighters", PlainKind::single},
    {"regenerated", PlainKind::single},
    {"shield", PlainKind::single},
}};

// The rows of the "Planet Defenses" window from its first row, without the
// empty row and "Press any key to continue..." that close it. rows must have
// been made with kDefenseFields.
void defense_rows(const DefenseCase& planet, ResultRows& rows);

}  // namespace orbitry::calc
