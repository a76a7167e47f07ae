// Placeholder: returns at once until the calculator lands.
#include "calc/taxcalc.hpp"

namespace orbitry::calc {

void TAXCALC(kit::Console&) {}

}  // namespace orbitry::calc
