// The arithmetic of the XY Distance calculator: the distance between two
// map points, the travel times, and which typed answers it takes. Free
// functions of their inputs, in single precision.
#pragma once

#include <string_view>

namespace orbitry::calc {

// The calculator refuses an answer outside its range silently (the field
// blanked, the prompt asked again on its row), and one that does not fit as
// prompted input refuses a number too large for single precision.

// Highest coordinate the calculator takes.
inline constexpr float kHighestCoordinate = 3500.0f;
// Lowest coordinate that fits: any two points from here to 3500 have a
// squared distance within the single-precision range, so every distance and
// time has a figure.
inline constexpr float kLowestCoordinate = -1e19f;
// Highest warp it takes.
inline constexpr float kHighestWarp = 9.0f;

// Whether a typed coordinate is in range: at most 3500.
bool coordinate_in_range(float coordinate);

// Whether a typed coordinate fits: kLowestCoordinate or more.
bool coordinate_fits(float coordinate);

// Whether a typed warp is in range: at most 9, and 0 only when the start and
// the end are the same point (same_point), where nothing is divided by it;
// between two different planets a warp of 0 would divide by zero.
bool warp_in_range(float warp, bool same_point);

// Whether a typed warp fits a trip of this distance between two different
// planets: its square neither comes out 0 nor passes the single-precision
// range (twice it included, for gravitonic accelerators), and the travel
// time has a figure. A warp above 9, or of 0, is the range check's to refuse
// (silently) and counts here as fitting.
bool warp_fits(float warp, float distance);

// 2 when the accelerator answer is exactly "y" or "Y", otherwise 1.
float speed_factor(std::string_view answer);

// Straight-line distance from (start_x, start_y) to (end_x, end_y); 0 for
// the same point.
float trip_distance(float start_x, float start_y, float end_x, float end_y);

// Units of time for distance at warp with speed factor: the smallest whole
// number not below distance / (warp^2 x speed factor).
float warp_time(float distance, float warp, float speed);

struct Trip {
    float distance = 0;
    float theory_time = 0;       // distance / (warp^2 x speed factor)
    float actual_time = 0;       // the theory time rounded up
    float rounded_distance = 0;  // nearest whole number, half to even
};

// The trip between two points at warp with speed factor speed; all 0 when
// both points are the same.
Trip plan_trip(float start_x, float start_y, float end_x, float end_y, float warp, float speed);

}  // namespace orbitry::calc
