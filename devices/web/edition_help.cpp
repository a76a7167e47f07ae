// The web edition's own lines of --help (a page has no command line; the
// text is there for the one entry every edition shares).
#include "edition.hpp"

namespace orbitry::kit {

EditionHelp edition_help() {
    return {"in 16 colours. Without arguments it starts its main menu in the page.\n",
            "a result screen. The mouse clicks where the page reports it. Closing the\n"
            "page ends the program.\n"
            "\n"
            "The manual: README.md\n"};
}

}  // namespace orbitry::kit
