// Telling the terminals apart by their environment.
#include "kit/terminal/terminal_kind.hpp"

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
    // kitty and alacritty draw SGR 5 as plain text. Their variables survive
    // into a tmux or screen running inside them, where blink reaches them too.
    kind.software_blink = term.starts_with("xterm-kitty") || term.starts_with("alacritty") ||
                          set("KITTY_WINDOW_ID") || set("ALACRITTY_WINDOW_ID") ||
                          set("ALACRITTY_SOCKET") || set("ALACRITTY_LOG");
    kind.linux_console = term == "linux";
    return kind;
}

}  // namespace orbitry::kit
