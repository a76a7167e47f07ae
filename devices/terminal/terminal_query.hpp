// What the program asks the terminal when it starts, and what the answers
// tell: whether it draws 24-bit colours, whether it has synchronized
// updates (mode 2026), and whether it is xterm (whose own blink never
// shows). Pure: it builds bytes and reads answers the key decoder set apart.
#pragma once

#include <string>

#include "key_decoder.hpp"
#include "terminal_kind.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

// Longest the first frame waits for the answers, on a terminal that stays
// silent; one that answers ends the wait with its device attributes.
inline constexpr int kAnswerDeadlineMs = 40;

struct StartQueries {
    std::string bytes;  // to send once the terminal is taken over; may be empty
    bool wait = false;  // the first frame waits for the answers
};

// The queries for a terminal of this kind:
// - where the colours are open: the colour of an SGR just set (DECRQSS, an
//   exact 38:2 answer means 24-bit colour) and the terminal's name and
//   version (XTVERSION), then the device attributes (DA1), which every
//   terminal answers after the answers before it, so they end the wait;
// - where asked for (kind.ask_synchronized): the report of mode 2026
//   (DECRQM), whose answer may come at any time.
StartQueries start_queries(const TerminalKind& kind);

// What a reply tells, written into kind: `synchronized` from the report of
// mode 2026 (and the exact palette where kind says a report means it),
// `truecolor` from the SGR's answer, `software_blink` from xterm's name.
// Returns true for the device attributes, the answer that comes last.
bool read_reply(TerminalKind& kind, const TerminalReply& reply);

}  // namespace orbitry::devices::terminal
