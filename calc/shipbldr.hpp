// SHIPBLDR: the Starship Builder.
#pragma once

#include "console.hpp"

namespace orbitry::calc {

// Runs until the user answers the closing question with No or cancels it;
// returns with the screen cleared in 15 on 0.
void SHIPBLDR(kit::Console& con);

}  // namespace orbitry::calc
