// The arithmetic of the Starship Builder: what a hull with its engines, beam
// weapons and torpedo launchers costs, and what a batch of torpedoes costs.
// Free functions of their inputs, in single precision in the builder's own
// order of operations.
#pragma once

#include <string_view>

#include "catalogue.hpp"

namespace orbitry::calc {

// The price of one ship; torpedoes are part of no total.
struct ShipPrice {
    float component_mc = 0;    // engines, beam weapons and launchers, without the hull
    float mc = 0;              // component MC + the hull's MC
    float tritanium = 0;
    float duranium = 0;
    float molybdenum = 0;
    float mc_per_torpedo = 0;  // of the launchers' torpedoes; 0 without tubes
};

// The price of hull fitted with its engine count of engine, its beam count of
// beam and its tube count of torpedo launchers. beam and torpedo may be
// nullptr for a hull without beam weapons or tubes: they then add nothing.
// Each sum is taken left to right: engines, beams, launchers, then the hull.
ShipPrice price_ship(const HullRow& hull, const ComponentEntry& engine, const ComponentEntry* beam,
                     const TorpedoEntry* torpedo);

// Whether the torpedo answer asks for a batch: only exactly "y" does.
bool builds_torpedoes(std::string_view answer);

// Whether a batch of count torpedoes can be priced: the cost stays within
// the single-precision range. A count past it is refused as a number too
// large for single precision.
bool torpedo_count_fits(const ShipPrice& price, float count);

// The cost of count torpedoes: count x MC per torpedo, taken as typed
// (0, negative and fractional counts included).
float torpedo_cost(const ShipPrice& price, float count);

}  // namespace orbitry::calc
