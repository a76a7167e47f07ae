// Placeholder: returns at once until the About screen lands.
#include "shell/aboutbox.hpp"

namespace orbitry::shell {

void ABOUTBOX(kit::Console&) {}

}  // namespace orbitry::shell
