// TRAVCALC: the XY Distance calculator.
#pragma once

#include "console.hpp"

namespace orbitry::calc {

// Runs until the user answers the closing question with No or cancels it;
// returns with the screen cleared in 15 on 0.
void TRAVCALC(kit::Console& con);

}  // namespace orbitry::calc
