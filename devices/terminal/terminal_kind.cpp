// Telling the terminals apart by their environment.
#include "terminal_kind.hpp"

#include <charconv>
#include <string_view>

namespace orbitry::kit {

TerminalKind detect_terminal(const std::function<const char*(const char*)>& getenv) {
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
    // (where most consoles run today). kitty's and alacritty's variables
    // survive into a tmux or screen running inside them, where blink reaches
    // them too.
    kind.software_blink = term.starts_with("xterm-kitty") || term.starts_with("alacritty") ||
                          term.starts_with("rxvt") || term == "st" || term.starts_with("st-") ||
                          kind.linux_console ||
                          set("KITTY_WINDOW_ID") || set("ALACRITTY_WINDOW_ID") ||
                          set("ALACRITTY_SOCKET") || set("ALACRITTY_LOG");
    const char* colorterm = getenv("COLORTERM");
    const std::string_view colours = colorterm ? colorterm : "";
    kind.truecolor = colours == "truecolor" || colours == "24bit";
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
    const bool in_tmux = set("TMUX");
    const bool in_screen = set("STY");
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

std::string terminal_refusal(const std::function<const char*(const char*)>& getenv) {
    const char* term = getenv("TERM");
    if (term == nullptr || *term == '\0') return "orbitry: TERM is not set, so the terminal cannot be drawn on";
    if (std::string_view(term) == "dumb") return "orbitry: the terminal (TERM=dumb) cannot show the screen";
    return {};
}

}  // namespace orbitry::kit
