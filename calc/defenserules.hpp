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

// The calculator refuses an answer outside its range silently (the field
// blanked, the prompt asked again on its row), and one that does not fit as
// prompted input refuses a number too large for single precision.

// The lowest answer it takes at every prompt, and the highest starbase beam
// tech and fighters.
inline constexpr float kLowestDefenseAnswer = 0.0f;
inline constexpr float kMaxBeamTech = 10.0f;
inline constexpr float kMostBaseFighters = 60.0f;

// Whether a typed outpost count is in range: 0 or more. Every outpost count
// single precision holds fits.
bool outposts_in_range(float outposts);

// Whether typed starbase defences are in range: 0 or more.
bool base_defenses_in_range(float base_defenses);

// Whether typed starbase defences fit with these outposts: outposts +
// defences and outposts + 100 + defences stay within the single-precision
// range (beyond it the beams and the shield have no figure).
bool base_defenses_fit(float outposts, float base_defenses);

// Whether a typed starbase beam tech is in range: 0 to 10.
bool base_beam_tech_in_range(float tech);

// Whether a typed number of starbase fighters is in range: 0 to 60.
bool base_fighters_in_range(float fighters);

}  // namespace orbitry::calc
