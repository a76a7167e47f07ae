// Placeholder: returns at once until the calculator lands.
#include "calc/travcalc.hpp"

namespace orbitry::calc {

void TRAVCALC(kit::Console&) {}

}  // namespace orbitry::calc
