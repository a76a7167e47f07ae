// ABOUTBOX: the "About Orbitry" screen.
#pragma once

#include "console.hpp"

namespace orbitry::shell {

// Shows the about text until a key is pressed; leaves the screen as it is.
void ABOUTBOX(kit::Console& con);

}  // namespace orbitry::shell
