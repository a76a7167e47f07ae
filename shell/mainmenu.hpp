// MAINMENU: the title screen, the main menu and dispatch to the utilities.
#pragma once

#include "console.hpp"

namespace orbitry::shell {

// The main menu's items of the four calculators.
inline constexpr int kShipItem = 1;
inline constexpr int kTaxItem = 2;
inline constexpr int kDefenseItem = 3;
inline constexpr int kTravelItem = 4;

// Runs the program until "Exit"; returns the exit status (0).
int MAINMENU(kit::Console& con);

}  // namespace orbitry::shell
