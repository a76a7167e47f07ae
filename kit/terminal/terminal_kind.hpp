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
    // Background-colour erase: erased cells take the background colour in
    // force, so a run of blanks can be erased instead of written. Only set
    // for terminals known to do it.
    bool bce = false;
};

// Reads TERM, the variables kitty and alacritty set (KITTY_WINDOW_ID,
// ALACRITTY_WINDOW_ID, ALACRITTY_SOCKET, ALACRITTY_LOG) and those tmux and
// GNU screen set (TMUX, STY) through getenv, which returns nullptr for a
// variable that is not set.
TerminalKind detect_terminal(const std::function<const char*(const char*)>& getenv);

}  // namespace orbitry::kit
