// Ship and torpedo prices in single precision, each sum left to right.
#include "shiprules.hpp"

#include <cfloat>
#include <cmath>

namespace orbitry::calc {

namespace {

// What a hull without beam weapons or without tubes adds.
constexpr ComponentEntry kNoComponent{"", 0, 0, 0, 0};
constexpr TorpedoEntry kNoTorpedo{"", 0, 0, 0, 0, 0};

}  // namespace

ShipPrice price_ship(const HullRow& hull, const ComponentEntry& engine, const ComponentEntry* beam,
                     const TorpedoEntry* torpedo) {
    const ComponentEntry& b = beam != nullptr ? *beam : kNoComponent;
    const TorpedoEntry& t = torpedo != nullptr ? *torpedo : kNoTorpedo;
    const float engines = hull.value(field::engines);
    const float beams = hull.value(field::beams);
    const float tubes = hull.value(field::tubes);

    ShipPrice p;
    p.component_mc = engines * engine.mc + beams * b.mc + tubes * t.launcher_mc;
    p.mc = p.component_mc + hull.value(field::mega_credits);
    p.tritanium = engines * engine.tritanium + beams * b.tritanium + tubes * t.launcher_tritanium +
                  hull.value(field::tritanium);
    p.duranium = engines * engine.duranium + beams * b.duranium + tubes * t.launcher_duranium +
                 hull.value(field::duranium);
    p.molybdenum = engines * engine.molybdenum + beams * b.molybdenum +
                   tubes * t.launcher_molybdenum + hull.value(field::molybdenum);
    p.mc_per_torpedo = t.mc_per_torpedo;
    return p;
}

bool builds_torpedoes(std::string_view answer) { return answer == "y"; }

bool torpedo_count_fits(const ShipPrice& price, float count) {
    // The product in double: past the largest single-precision value, the
    // single-precision cost would be infinite.
    return std::fabs(static_cast<double>(count) * static_cast<double>(price.mc_per_torpedo)) <= FLT_MAX;
}

float torpedo_cost(const ShipPrice& price, float count) { return count * price.mc_per_torpedo; }

}  // namespace orbitry::calc
