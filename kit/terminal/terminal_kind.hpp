// What the program needs to know about the terminal it runs in, read from
// the environment the terminal sets up.
#pragma once

#include <functional>
#include <string>

namespace orbitry::kit {

struct TerminalKind {
    // The terminal ignores SGR 5, so blinking cells blink in software.
    bool software_blink = false;
    // The Linux console: its bell can be given a pitch and a length.
    bool linux_console = false;
};

// Reads TERM and the variables kitty and alacritty set (KITTY_WINDOW_ID,
// ALACRITTY_WINDOW_ID, ALACRITTY_SOCKET, ALACRITTY_LOG) through getenv, which
// returns nullptr for a variable that is not set.
TerminalKind detect_terminal(const std::function<const char*(const char*)>& getenv);

}  // namespace orbitry::kit
