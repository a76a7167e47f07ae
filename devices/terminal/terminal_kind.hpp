// What the program needs to know about the terminal it runs in, read from
// the environment the terminal sets up.
#pragma once

#include <functional>
#include <string>

#include "charset.hpp"

namespace orbitry::kit {

struct TerminalKind {
    // The terminal ignores SGR 5 (or shows it as a bright background), so
    // blinking cells blink in software.
    bool software_blink = false;
    // The Linux console: its bell can be given a pitch and a length, and it
    // shows bright foregrounds as bold (which dark ones leave on).
    bool linux_console = false;
    // Background-colour erase: erased cells take the background colour in
    // force, so a run of blanks can be erased instead of written. Only set
    // for terminals known to do it.
    bool bce = false;
    // The terminal takes 24-bit colours, so the palette is sent exactly.
    bool truecolor = false;
    // How long a lone Esc waits for the rest of a key sequence.
    int esc_delay_ms = 25;
    // The character set the terminal shows and sends.
    Charset charset = Charset::utf8;
};

// Reads TERM, COLORTERM, ESCDELAY (milliseconds, as curses programs take
// it), the variables kitty and alacritty set (KITTY_WINDOW_ID,
// ALACRITTY_WINDOW_ID, ALACRITTY_SOCKET, ALACRITTY_LOG) and those tmux and
// GNU screen set (TMUX, STY) through getenv, which returns nullptr for a
// variable that is not set. The character set is left as UTF-8: it comes
// from the locale, not from these variables.
TerminalKind detect_terminal(const std::function<const char*(const char*)>& getenv);

// Why the terminal cannot show the program (a message for standard error),
// or an empty string when it can: TERM unset, empty or "dumb" names a
// terminal without cursor motion or colours.
std::string terminal_refusal(const std::function<const char*(const char*)>& getenv);

}  // namespace orbitry::kit
