// The Starship Builder's result window as rows: one ship's cost, the hull's
// data with its components, and the torpedo batch, in the rows and number
// forms the window shows them.
#pragma once

#include <array>

#include "catalogue.hpp"
#include "resultrows.hpp"

namespace orbitry::calc {

// The picks of one ship: the hull and the entries of its components (beam
// and torpedo nullptr for a hull without beam weapons or tubes), and the
// torpedo batch when the torpedo answer was exactly "y".
struct ShipCase {
    const HullRow* hull = nullptr;
    const ComponentEntry* engine = nullptr;
    const ComponentEntry* beam = nullptr;
    const TorpedoEntry* torpedo = nullptr;
    bool torpedoes_built = false;
    float torpedo_count = 0;
};

// The window's figures, in field order.
namespace ship_field {
enum : int {
    mc, tritanium, duranium, molybdenum, hull, tech_level, engines, engine, fuel, crew, mass,
    cargo, beams, beam, tubes, torpedo, bays, torpedoes, torpedo_cost
};
}  // namespace ship_field

inline constexpr std::array<FieldSpec, 19> kShipFields = {{
    {"mc", PlainKind::single},
    {"tritanium", PlainKind::single},
    {"duranium", PlainKind::single},
    {"molybdenum", PlainKind::single},
    {"hull", PlainKind::name},
    {"tech_level", PlainKind::whole},
    {"engines", PlainKind::whole},
    {"engine", PlainKind::name},
    {"fuel", PlainKind::whole},
    {"crew", PlainKind::whole},
    {"mass", PlainKind::whole},
    {"cargo", PlainKind::whole},
    {"beams", PlainKind::whole},
    {"beam", PlainKind::name},
    {"tubes", PlainKind::whole},
    {"torpedo", PlainKind::name},
    {"bays", PlainKind::whole},
    {"torpedoes", PlainKind::single},
    {"torpedo_cost", PlainKind::single},
}};

// The rows of "The Ship" window from its first row, the torpedo row empty
// without a batch, and without "Press any key to continue..." after them.
// rows must have been made with kShipFields.
void ship_rows(const ShipCase& ship, ResultRows& rows);

}  // namespace orbitry::calc
