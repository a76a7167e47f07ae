// Tax arithmetic: every product in single precision, left to right, with the
// constants as the nearest single-precision values; nearest() goes half to
// even.
#include "taxrules.hpp"

#include <cfloat>
#include <cmath>

#include "rounding.hpp"

namespace orbitry::calc {

namespace {

constexpr float kPerCent = 0.00001f;  // per cent of the tax base, as a float
constexpr float kTaxUnit = 100.0f;    // colonists needed per unit of tax

// nearest() of a single-precision value. The result of rounding a float is
// itself a float, so it is exact in double whatever its size.
double nearest(float x) { return kit::nearest_even(static_cast<double>(x)); }

double tax_at(float natives, float rate, float factor) {
    return nearest(natives * rate * factor * kPerCent);
}

bool fits(double x) { return std::isfinite(x) && std::fabs(x) <= FLT_MAX; }

}  // namespace

bool tax_rate_in_range(float rate) { return rate >= kLowestTaxRate && rate <= kHighestTaxRate; }

float government_factor(int government) { return static_cast<float>(government) * 0.2f; }

int race_factor(int race) {
    if (race == kInsectoid) return 2;
    if (race == kAmorphous) return 0;
    return 1;
}

TaxResult planet_tax(float rate, float natives, float colonists, int government, int race) {
    TaxResult t;
    const float factor = government_factor(government);
    const int by_race = race_factor(race);

    if (race == kBovinoid) {
        const double limit = nearest(natives / 10000.0f);
        const float share = colonists / kTaxUnit;
        t.supplies = share > limit ? limit : nearest(share);
        t.bovinoid = true;
    }

    // The colonist comparison uses the maximum tax before the race factor.
    double maximum = tax_at(natives, rate, factor);
    float collectable = colonists;
    const float share = colonists / kTaxUnit;
    if (share > static_cast<float>(maximum)) {
        collectable = static_cast<float>(maximum * 100.0);
        t.surplus = true;
        t.spare_colonists = (share - static_cast<float>(maximum)) * kTaxUnit;
    }

    t.maximum_tax = maximum * by_race;
    t.tax_at_5 = tax_at(natives, 5.0f, factor) * by_race;
    t.tax_at_7 = tax_at(natives, 7.0f, factor) * by_race;
    t.tax_at_10 = tax_at(natives, 10.0f, factor) * by_race;

    t.collected = nearest(collectable / kTaxUnit) * by_race;
    t.colonists_short = t.collected != t.maximum_tax;
    t.colonists_needed = (t.maximum_tax - t.collected) * 100.0;
    return t;
}

bool tax_figures_fit(float rate, float natives, float colonists) {
    // Populations up to 1e30 at a rate the calculator takes keep every
    // figure below about 1e33, far inside the range: no need to try each
    // government and race.
    constexpr float kSurelyFits = 1e30f;
    if (rate >= 0.0f && rate <= 101.0f && std::fabs(natives) <= kSurelyFits &&
        std::fabs(colonists) <= kSurelyFits)
        return true;
    for (int g = 1; g <= kTaxListItems; ++g) {
        const float factor = government_factor(g);
        // The intermediate products of every tax, not only the rounded result.
        for (float r : {rate, 5.0f, 7.0f, 10.0f}) {
            if (!fits(natives * r) || !fits(natives * r * factor)) return false;
        }
        for (int race = 1; race <= kTaxListItems; ++race) {
            const TaxResult t = planet_tax(rate, natives, colonists, g, race);
            for (double x : {t.maximum_tax, t.tax_at_5, t.tax_at_7, t.tax_at_10, t.collected,
                             t.colonists_needed, static_cast<double>(t.spare_colonists),
                             t.supplies, static_cast<double>(colonists / kTaxUnit),
                             t.maximum_tax * 100.0}) {
                if (!fits(x)) return false;
            }
        }
    }
    return true;
}

}  // namespace orbitry::calc
