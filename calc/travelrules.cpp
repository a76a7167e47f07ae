// Travel arithmetic: differences, squares, the root and the divisions in
// single precision; the rounded distance half to even.
#include "travelrules.hpp"

#include <cmath>

namespace orbitry::calc {

// Decides which typed coordinates and warps are taken, then computes a trip's distance and times
// from them. The checks belong before the arithmetic: plan_trip and warp_time divide by the
// squared warp without testing it, so between two different points a warp must have passed both
// warp_in_range and warp_fits. Equal points skip the arithmetic and give zeros, which is why a
// warp of 0 can be taken for them.
bool coordinate_in_range(float coordinate) { return coordinate <= kHighestCoordinate; }

bool coordinate_fits(float coordinate) { return coordinate >= kLowestCoordinate; }

bool warp_in_range(float warp, bool same_point) {
    return warp <= kHighestWarp && (warp != 0.0f || same_point);
}

bool warp_fits(float warp, float distance) {
    if (warp > kHighestWarp || warp == 0.0f) return true;
    const float square = warp * warp;
    // A warp of 1e-30 squares to 0 in single precision, and a hugely negative one, which the range
    // check lets through, squares to infinity.
    if (square == 0.0f || !std::isfinite(square * 2.0f)) return false;
    // The square can be usable and the time still overflow: distance 100 at warp 1e-19 would take
    // about 1e40.
    return std::isfinite(distance / square);
}

float speed_factor(std::string_view answer) {
    return answer == "y" || answer == "Y" ? 2.0f : 1.0f;
}

float trip_distance(float start_x, float start_y, float end_x, float end_y) {
    if (start_x == end_x && start_y == end_y) return 0.0f;
    const float dx = end_x - start_x;
    const float dy = end_y - start_y;
    const float dx2 = dx * dx;
    const float dy2 = dy * dy;
    return std::sqrt(dx2 + dy2);
}

float warp_time(float distance, float warp, float speed) {
    // Distance 100 at warp 3 is 100 / 9 = 11.1, so 12; with speed 2 it is 100 / 18 = 5.6, so 6.
    return std::ceil(distance / (warp * warp * speed));
}

Trip plan_trip(float start_x, float start_y, float end_x, float end_y, float warp, float speed) {
    Trip t;
    if (start_x == end_x && start_y == end_y) return t;
    t.distance = trip_distance(start_x, start_y, end_x, end_y);
    // nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    t.rounded_distance = std::nearbyint(t.distance);
    t.theory_time = t.distance / (warp * warp * speed);
    t.actual_time = std::ceil(t.theory_time);
    return t;
}

}  // namespace orbitry::calc
