// The arithmetic of the Planetary Tax calculator: the government and race
// tables, the taxes at the typed and the fixed rates, the colonist
// comparison and the Bovinoid supplies. Free functions of their inputs, in
// single precision in the calculator's own order of operations.
#pragma once

#include <array>
#include <string_view>

namespace orbitry::calc {

// Number of items in each of the two selection lists.
inline constexpr int kTaxListItems = 9;

// The government list's texts, item 1 first.
inline constexpr std::array<std::string_view, kTaxListItems> kGovernments = {
    "Anarchy", "Pre-Tribal", "Early Tribal", "Tribal",        "Fuedal",
    "Monarchy", "Representative", "Participatory", "Unity"};

// The native race list's texts, item 1 first.
inline constexpr std::array<std::string_view, kTaxListItems> kRaces = {
    "Humanoid", "Bovinoid", "Reptilian", "Avian",     "Amorphous",
    "Insectoid", "Amphibian", "ghipsoidal", "Siliconoid"};

inline constexpr int kBovinoid = 2;
inline constexpr int kAmorphous = 5;
inline constexpr int kInsectoid = 6;

// The rates the calculator takes: 0 to 101 per cent (101, not 100).
inline constexpr float kLowestTaxRate = 0.0f;
inline constexpr float kHighestTaxRate = 101.0f;

// Whether a typed tax rate is within the rates the calculator takes, from
// kLowestTaxRate to kHighestTaxRate. Any other rate is refused silently.
bool tax_rate_in_range(float rate);

// Government factor of item government (1-9): the item number x 0.2 in
// single precision.
float government_factor(int government);

// Race factor of item race (1-9): 2 for Insectoid, 0 for Amorphous, else 1.
int race_factor(int race);

// Everything the results window shows about one planet. The tax amounts are
// whole numbers; they are held in double so that no population a single-
// precision value can hold wraps them (they are exact wherever a 32-bit
// integer would have held them).
struct TaxResult {
    double maximum_tax = 0;  // at the typed rate, race factor applied
    double tax_at_5 = 0;     // at the fixed rates, race factor applied
    double tax_at_7 = 0;
    double tax_at_10 = 0;
    double collected = 0;        // what the colonists collect, race factor applied
    bool colonists_short = false;  // collected differs from the maximum tax
    double colonists_needed = 0;   // (maximum tax - collected) x 100
    bool surplus = false;          // more colonists than the maximum tax needs
    float spare_colonists = 0;     // colonists beyond those needed (0 without surplus)
    bool bovinoid = false;         // the natives produce extra supplies
    double supplies = 0;           // those supplies per turn (0 unless Bovinoid)
};

// The taxes of a planet: rate in per cent, the two populations as typed,
// government and race as list items 1-9.
TaxResult planet_tax(float rate, float natives, float colonists, int government, int race);

// Whether every figure planet_tax gives for these inputs stays within the
// single-precision range (and no intermediate product overflows) whatever
// government and race are chosen afterwards. The calculator refuses a
// population for which this fails as prompted input refuses a number too
// large for single precision ("Overflow"); the natives are checked with
// colonists 0, and with natives that fit, colonists 0 always fit.
bool tax_figures_fit(float rate, float natives, float colonists);

}  // namespace orbitry::calc
