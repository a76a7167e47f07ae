// Placeholder: returns at once until the calculator lands.
#include "calc/shipbldr.hpp"

namespace orbitry::calc {

void SHIPBLDR(kit::Console&) {}

}  // namespace orbitry::calc
