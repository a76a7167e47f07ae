// The program's entry: the main menu on the real terminal.
#include "kit/terminal/run_terminal.hpp"
#include "shell/mainmenu.hpp"

int main() { return orbitry::kit::run_on_terminal(orbitry::shell::MAINMENU); }
