// The one list of terminal modes.
#include "terminal_modes.hpp"

namespace orbitry::devices::terminal {

std::vector<TerminalMode> terminal_modes(const TerminalKind& kind) {
    std::vector<TerminalMode> modes;
    // The Linux console has no alternate screen to leave, so the last frame
    // would stay under the shell's prompt: the screen is cleared in the
    // default colours (set just before) and the cursor put at the bottom
    // left, where the prompt then comes.
    if (kind.linux_console) modes.push_back({"", "\x1b[2J\x1b[999;1H"});
    modes.insert(modes.end(), {
        {"\x1b[?1049h", "\x1b[?1049l"},  // the alternate screen, the user's screen kept
        {"\x1b[?7l", "\x1b[?7h"},        // autowrap off: the last cell of row 25 never scrolls
        {"\x1b[?25l", "\x1b[?25h"},      // the cursor hidden
        {"\x1b[?1000h", "\x1b[?1000l"},  // mouse presses,
        {"\x1b[?1002h", "\x1b[?1002l"},  // drags
        {"\x1b[?1003h", "\x1b[?1003l"},  // and plain motion reported,
        {"\x1b[?1006h", "\x1b[?1006l"},  // in the SGR form where the terminal has it
    });
    // Frames drawn in a single-byte set shift to the line-drawing set for
    // the box characters (SO), and back (SI).
    if (kind.charset != Charset::utf8) modes.push_back({"\x1b)0", "\x1b)B"});
    // States frames change as they go.
    if (kind.linux_console) modes.push_back({"", "\x1b[10]\x1b[11]"});  // the bell's own pitch and length
    modes.push_back({"", "\x1b[0m"});       // colours
    if (kind.charset != Charset::utf8) modes.push_back({"", "\x0f"});  // shifted to the line-drawing set
    return modes;
}

std::string enter_sequence(const std::vector<TerminalMode>& modes) {
    std::string s;
    for (const TerminalMode& m : modes) s += m.on;
    return s;
}

std::string leave_sequence(const std::vector<TerminalMode>& modes) {
    std::string s;
    for (auto it = modes.rbegin(); it != modes.rend(); ++it) s += it->off;
    return s;
}

}  // namespace orbitry::devices::terminal
