// The Windows console edition's own lines of --help.
#include "edition.hpp"

namespace orbitry::kit {

EditionHelp edition_help() {
    return {"in 16 colours. Without arguments it starts its main menu in the console.\n",
            "a result screen. The mouse clicks where the console window reports it.\n"
            "Ctrl+C, Ctrl+Break or closing the window ends the program.\n"
            "\n"
            "The manual: README.md and docs\\windows-console.md, beside orbitry.exe\n"};
}

}  // namespace orbitry::kit
