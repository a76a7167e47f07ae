// The notice shown while the terminal is too small for the 80 x 25 screen.
#pragma once

#include <string>

namespace orbitry::kit {

// Whether a terminal of width x height cells holds the whole screen. A size
// of 0 (a terminal that does not say) counts as large enough.
bool size_fits(int width, int height);

// The line shown in a width x height terminal: the longest of its forms
// that fits in width, naming the size needed and, where there is room, the
// size it has; empty when not even "80x25" fits.
std::string size_notice_text(int width, int height);

// The bytes that clear a width x height terminal and show that line centred,
// in the terminal's own colours and its ordinary character set.
std::string size_notice(int width, int height);

}  // namespace orbitry::kit
