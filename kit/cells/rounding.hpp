// Rounding to the nearest whole number, an exact half going to the even
// neighbour (3.5 gives 4, 4.5 gives 4), as every placement rule asks.
#pragma once

#include <cmath>

namespace orbitry::kit {

// x rounded half to even. The default floating-point environment rounds to
// nearest-even, which std::nearbyint follows.
inline double nearest_even(double x) { return std::nearbyint(x); }

// As nearest_even, for screen arithmetic on small values.
inline int round_half_even(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace orbitry::kit
