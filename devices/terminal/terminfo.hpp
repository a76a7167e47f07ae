// The terminal's compiled terminfo entry, found where curses programs look
// for it, for the one thing the program asks of it: whether the terminal
// draws 24-bit colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal_kind.hpp"

namespace orbitry::devices::terminal {

// The files that may hold the compiled entry of term, in the order curses
// looks: $TERMINFO, ~/.terminfo, each folder of $TERMINFO_DIRS (an empty one
// standing for the system's), then the system's folders; each folder both
// by the name's first letter (x/xterm) and by its code in hex (78/xterm).
// None for a name that could reach outside those folders (a '/', a leading
// '.') or is empty.
std::vector<std::string> terminfo_paths(std::string_view term, const Getenv& getenv);

// Whether a compiled entry says the terminal draws 24-bit colours: the
// extended capability RGB (as a flag, a number above 0 or a string) or
// tmux's Tc. False for anything that is not a well-formed entry.
bool terminfo_direct_colour(std::string_view entry);

}  // namespace orbitry::devices::terminal
