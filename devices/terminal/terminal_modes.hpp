// The modes the device switches on when it takes the terminal, each with
// the bytes that switch it off, so the enter and the leave sequences come
// from one list and cannot drift apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal_kind.hpp"

namespace orbitry::devices::terminal {

// The halves of a synchronized update (mode 2026): a terminal that has the
// mode shows nothing of what comes between them until the second arrives.
// Sent only to a terminal that reports the mode, and the second half only
// to end an update the first one began.
inline constexpr std::string_view kBeginUpdate = "\x1b[?2026h";
inline constexpr std::string_view kEndUpdate = "\x1b[?2026l";

// One mode: `on` is written on entry (empty for a state that frames set as
// they go, such as the colours), `off` on leaving.
struct TerminalMode {
    std::string_view on;
    std::string_view off;
};

// The modes for a terminal of this kind, in the order they are switched on.
std::vector<TerminalMode> terminal_modes(const TerminalKind& kind);

// Every `on` in order.
std::string enter_sequence(const std::vector<TerminalMode>& modes);

// Every `off` in the reverse order, so the state frames leave behind is
// undone first and the alternate screen is left last.
std::string leave_sequence(const std::vector<TerminalMode>& modes);

}  // namespace orbitry::devices::terminal
