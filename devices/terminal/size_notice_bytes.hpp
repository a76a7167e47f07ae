// The too-small notice as the terminal shows it.
#pragma once

#include <string>

#include "size_notice.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

// The bytes that clear a width x height terminal and show the notice's line
// (size_notice_text) centred, in the terminal's own colours and its
// ordinary character set; one synchronized update where the terminal has
// them (synchronized).
std::string size_notice(int width, int height, bool synchronized = false);

}  // namespace orbitry::devices::terminal
