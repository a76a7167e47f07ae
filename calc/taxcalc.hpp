// TAXCALC: the Planetary Tax calculator.
#pragma once

#include "console.hpp"

namespace orbitry::calc {

// Runs until the user answers the closing question with No or cancels it;
// returns with the screen cleared in 15 on 0.
void TAXCALC(kit::Console& con);

}  // namespace orbitry::calc
