// The arithmetic of the Planetary Defense calculator: beam tech, beams,
// fighters and shield of a planet and its starbase, and which typed answers
// the calculator takes. Free functions of their inputs, in single precision.
#pragma once

namespace orbitry::calc {

// How a planet fights. Every figure is a single-precision value; the rounded
// ones are whole numbers, held in single precision so that no outpost count
// a single-precision value can hold wraps them.
struct Defense {
    float planet_beam_tech = 0;  // what the outposts alone give
    float beam_tech = 0;         // the larger of planet and starbase, at most 10
    float beams = 0;
    float fighters = 0;
    float regenerated = 0;       // fighters - starbase fighters
    float shield = 0;            // as the mass of a ship in KT
};

// The defence of a planet with outposts defensive outposts and a starbase
// with base_defenses defences (0 for none), base_beam_tech and base_fighters
// (both 0 without a starbase).
Defense planet_defense(float outposts, float base_defenses, float base_beam_tech,
                       float base_fighters);

// Whether a typed outpost count is taken: 0 or more.
bool outposts_taken(float outposts);

// Whether typed starbase defences are taken with these outposts: 0 or more,
// and small enough that outposts + 100 + defences stays within the single-
// precision range (beyond it the shield and the beams have no figure).
bool base_defenses_taken(float outposts, float base_defenses);

// Whether a typed starbase beam tech is taken: 0 to 10.
bool base_beam_tech_taken(float tech);

// Whether a typed number of starbase fighters is taken: 0 to 60.
bool base_fighters_taken(float fighters);

}  // namespace orbitry::calc
