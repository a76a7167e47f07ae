// MAINMENU: the title screen, the main menu and dispatch to the utilities.
#pragma once

#include "console.hpp"

namespace orbitry::shell {

// Runs the program until "Exit"; returns the exit status (0).
int MAINMENU(kit::Console& con);

}  // namespace orbitry::shell
