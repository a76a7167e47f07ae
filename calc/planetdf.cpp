// Placeholder: returns at once until the calculator lands.
#include "calc/planetdf.hpp"

namespace orbitry::calc {

void PLANETDF(kit::Console&) {}

}  // namespace orbitry::calc
