// What the program needs to know about the terminal it runs in, read from
// the environment the terminal sets up and from its terminfo entry; what
// these leave open the terminal is asked at start (terminal_query.hpp).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "charset.hpp"

namespace orbitry::devices::terminal {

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
    // The terminal draws 24-bit colours, so the palette is sent exactly.
    bool truecolor = false;
    // Nothing the environment says decides the colours: the terminal is
    // asked at start, and the first frame waits for its answers (for a
    // short while).
    bool ask_colours = false;
    // rxvt-unicode reports modes from the release that brought 24-bit
    // colour (9.25) on, and has no other answer that tells: a mode report
    // from it means the exact palette.
    bool truecolor_if_it_reports_modes = false;
    // The terminal reported synchronized updates (mode 2026), so frames of
    // several rows are sent as one update. Known only from its answer.
    bool synchronized = false;
    // Whether to ask for that report (the Linux console has no such mode,
    // and nothing to ask with).
    bool ask_synchronized = true;
    // How long a lone Esc waits for the rest of a key sequence.
    int esc_delay_ms = 25;
    // The character set the terminal shows and sends.
    Charset charset = Charset::utf8;
};

using Getenv = std::function<const char*(const char*)>;
// The contents of a file, or nothing when it cannot be read.
using ReadFile = std::function<std::optional<std::string>(const std::string& path)>;

// Reads TERM, COLORTERM, ESCDELAY (milliseconds, as curses programs take
// it), the variables kitty, alacritty and xterm set (KITTY_WINDOW_ID,
// ALACRITTY_WINDOW_ID, ALACRITTY_SOCKET, ALACRITTY_LOG, XTERM_VERSION) and
// those tmux and GNU screen set (TMUX, STY) through getenv, which returns
// nullptr for a variable that is not set; where these leave the colours
// open, TERM's terminfo entry through read_file (none read when it is
// empty). The character set is left as UTF-8: it comes from the locale,
// not from these variables.
TerminalKind detect_terminal(const Getenv& getenv, const ReadFile& read_file = {});

// Why the terminal cannot show the program (a message for standard error),
// or an empty string when it can: TERM unset, empty or "dumb" names a
// terminal without cursor motion or colours.
std::string terminal_refusal(const Getenv& getenv);

}  // namespace orbitry::devices::terminal
