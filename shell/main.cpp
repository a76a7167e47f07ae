// The program's entry: the main menu on this edition's device.
#include "kit/edition.hpp"
#include "shell/mainmenu.hpp"

int main() { return orbitry::kit::run_edition(orbitry::shell::MAINMENU); }
