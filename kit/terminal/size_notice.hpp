// The notice shown while the terminal is too small for the 80 x 25 screen.
#pragma once

#include <string>

namespace orbitry::kit {

// Whether a terminal of width x height cells holds the whole screen. A size
// of 0 (a terminal that does not say) counts as large enough.
bool size_fits(int width, int height);

// The bytes that clear a width x height terminal and show, centred, one line
// naming the size needed and the size it has.
std::string size_notice(int width, int height);

}  // namespace orbitry::kit
