// Telling the terminals apart by their environment.
#include "terminal_kind.hpp"

#include <charconv>
#include <string_view>

#include "terminfo.hpp"

namespace orbitry::devices::terminal {

namespace {

// The number in XTERM_VERSION ("XTerm(379)"), or 0.
int xterm_patch(const char* version) {
    const std::string_view v = version ? version : "";
    if (!v.starts_with("XTerm(")) return 0;
    int patch = 0;
    std::from_chars(v.data() + 6, v.data() + v.size(), patch);
    return patch;
}

// The first entry of term found where curses looks says 24-bit colour.
bool terminfo_says_direct_colour(std::string_view term, const Getenv& getenv, const ReadFile& read_file) {
    if (!read_file) return false;
    for (const std::string& path : terminfo_paths(term, getenv)) {
        if (const std::optional<std::string> entry = read_file(path)) return terminfo_direct_colour(*entry);
    }
    return false;
}

}  // namespace

TerminalKind detect_terminal(const Getenv& getenv, const ReadFile& read_file) {
    auto set = [&](const char* name) {
        const char* v = getenv(name);
        return v != nullptr && *v != '\0';
    };
    const char* term_value = getenv("TERM");
    const std::string_view term = term_value ? term_value : "";
    TerminalKind kind;
    kind.linux_console = term == "linux";
    // kitty and alacritty draw SGR 5 as plain text, st too, and urxvt shows
    // it as a bright background, as the Linux console does on a framebuffer
    // (where most consoles run today); xterm shows blinking text in its off
    // phase only, with focus and without. kitty's, alacritty's and xterm's
    // variables survive into a tmux or screen running inside them, where
    // blink reaches them too.
    const bool st = term == "st" || term.starts_with("st-");
    kind.software_blink = term.starts_with("xterm-kitty") || term.starts_with("alacritty") ||
                          term.starts_with("rxvt") || st || kind.linux_console ||
                          set("KITTY_WINDOW_ID") || set("ALACRITTY_WINDOW_ID") ||
                          set("ALACRITTY_SOCKET") || set("ALACRITTY_LOG") || set("XTERM_VERSION");
    const bool in_tmux = set("TMUX");
    const bool in_screen = set("STY");

    // 24-bit colour: COLORTERM as the terminals that set it mean it; else
    // a terminal known to draw it: a "-direct" entry (which sends every
    // colour as 24 bits), st, xterm from the patch that brought direct
    // colour (331) when the program talks to it and not to a tmux or screen
    // inside it, or an entry with RGB or Tc. The Linux console maps 24-bit
    // colours to its 16 and GNU screen (4) draws none; anything else is
    // asked (DECRQSS, see terminal_query.hpp).
    const char* colorterm = getenv("COLORTERM");
    const std::string_view colours = colorterm ? colorterm : "";
    kind.truecolor = colours == "truecolor" || colours == "24bit";
    if (!kind.truecolor && !kind.linux_console && !in_screen) {
        kind.truecolor = term.find("-direct") != std::string_view::npos || st ||
                         (term.starts_with("xterm") && !in_tmux && xterm_patch(getenv("XTERM_VERSION")) >= 331) ||
                         terminfo_says_direct_colour(term, getenv, read_file);
        kind.ask_colours = !kind.truecolor;
        kind.truecolor_if_it_reports_modes = kind.ask_colours && term.starts_with("rxvt-unicode");
    }
    kind.ask_synchronized = !kind.linux_console;
    if (const char* delay = getenv("ESCDELAY")) {
        const std::string_view text = delay;
        int ms = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
        if (ec == std::errc() && end == text.data() + text.size() && ms >= 0 && ms <= 10000) kind.esc_delay_ms = ms;
    }

    // Background-colour erase. xterm and the terminals that call themselves
    // xterm (VTE, Konsole, kitty, iTerm2, Windows Terminal, macOS Terminal),
    // alacritty, the Linux console and tmux all have it. GNU screen has it
    // only when its bce setting is on, which the program cannot see unless
    // the terminal's name says so ("screen-bce", "screen-256color-bce").
    // Inside screen (STY set) TERM may name anything screen's settings chose,
    // so only a tmux nested inside it (TMUX and a tmux name) counts. tmux may
    // call itself "screen..." too, and then TMUX tells it from screen.
    const bool says_bce = term.ends_with("-bce");
    const bool known = term.starts_with("xterm") || term.starts_with("vte") || term.starts_with("konsole") ||
                       term.starts_with("alacritty") || term.starts_with("linux") || term.starts_with("tmux");
    if (in_screen && !in_tmux) {
        kind.bce = says_bce;
    } else if (in_screen) {
        kind.bce = says_bce || term.starts_with("tmux");
    } else {
        kind.bce = says_bce || known || (in_tmux && term.starts_with("screen"));
    }
    return kind;
}

std::string terminal_refusal(const Getenv& getenv) {
    const char* term = getenv("TERM");
    if (term == nullptr || *term == '\0') return "orbitry: TERM is not set, so the terminal cannot be drawn on";
    if (std::string_view(term) == "dumb") return "orbitry: the terminal (TERM=dumb) cannot show the screen";
    return {};
}

}  // namespace orbitry::devices::terminal
