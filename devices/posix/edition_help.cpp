// The terminal edition's own lines of --help.
#include "edition.hpp"

namespace orbitry::kit {

EditionHelp edition_help() {
    return {"in 16 colours. Without arguments it starts its main menu on the terminal.\n",
            "a result screen. The mouse clicks where the terminal reports it. Ctrl+C\n"
            "ends the program, Ctrl+Z suspends it.\n"
            "\n"
            "The manual: man 6 orbitry\n"};
}

}  // namespace orbitry::kit
