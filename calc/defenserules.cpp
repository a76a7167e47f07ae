// Defence arithmetic: square roots in single precision, 0.3 as the nearest
// float, nearest() half to even.
#include "defenserules.hpp"

#include <cmath>

namespace orbitry::calc {

namespace {

// nearest() of a single-precision value; the rounded value is again a float.
float nearest(float x) { return std::nearbyint(x); }

}  // namespace

Defense planet_defense(float outposts, float base_defenses, float base_beam_tech,
                       float base_fighters) {
    Defense d;
    d.planet_beam_tech = nearest(std::sqrt(outposts * 0.5f));
    d.beam_tech = base_beam_tech;
    if (d.planet_beam_tech > d.beam_tech) d.beam_tech = d.planet_beam_tech;
    if (d.beam_tech > kMaxBeamTech) d.beam_tech = kMaxBeamTech;
    d.beams = nearest(std::sqrt((outposts + base_defenses) * 0.3f));
    d.fighters = nearest(std::sqrt(outposts) + base_fighters);
    d.regenerated = d.fighters - base_fighters;
    d.shield = outposts + 100.0f + base_defenses;
    return d;
}

bool outposts_in_range(float outposts) { return outposts >= kLowestDefenseAnswer; }

bool base_defenses_in_range(float base_defenses) { return base_defenses >= kLowestDefenseAnswer; }

bool base_defenses_fit(float outposts, float base_defenses) {
    return std::isfinite(outposts + 100.0f + base_defenses) &&
           std::isfinite(outposts + base_defenses);
}

bool base_beam_tech_in_range(float tech) { return tech >= kLowestDefenseAnswer && tech <= kMaxBeamTech; }

bool base_fighters_in_range(float fighters) {
    return fighters >= kLowestDefenseAnswer && fighters <= kMostBaseFighters;
}

}  // namespace orbitry::calc
