// The start-up queries and their answers.
#include "terminal_query.hpp"

#include <string_view>
#include <vector>

namespace orbitry::devices::terminal {

using namespace kit;

namespace {

// An SGR no palette holds (so a terminal that keeps only a palette colour
// answers with another), asked back at once and reset.
constexpr std::string_view kAskColour = "\x1b[38;2;1;2;3m\x1bP$qm\x1b\\\x1b[0m";
constexpr std::string_view kAskVersion = "\x1b[>q";
constexpr std::string_view kAskUpdates = "\x1b[?2026$p";
constexpr std::string_view kAskAttributes = "\x1b[c";

// The numbers of an SGR answer, whether separated by ';' or ':', with
// empty fields (38:2::1:2:3, no colour space given) left out.
std::vector<std::string_view> sgr_fields(std::string_view sgr) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    while (from <= sgr.size()) {
        const std::size_t end = sgr.find_first_of(";:", from);
        const std::string_view field = sgr.substr(from, end == std::string_view::npos ? end : end - from);
        if (!field.empty()) fields.push_back(field);
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    return fields;
}

// A valid DECRQSS answer for the SGR asked with: "1$r", the SGR, "m".
bool answers_exact_colour(std::string_view text) {
    if (!text.starts_with("1$r") || !text.ends_with("m")) return false;
    const std::vector<std::string_view> f = sgr_fields(text.substr(3, text.size() - 4));
    const std::string_view want[] = {"38", "2", "1", "2", "3"};
    for (std::size_t i = 0; i + 5 <= f.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < 5 && same; ++k) same = f[i + k] == want[k];
        if (same) return true;
    }
    return false;
}

}  // namespace

StartQueries start_queries(const TerminalKind& kind) {
    StartQueries q;
    if (kind.ask_colours) {
        q.bytes += kAskColour;
        q.bytes += kAskVersion;
    }
    if (kind.ask_synchronized) q.bytes += kAskUpdates;
    if (kind.ask_colours) {
        q.bytes += kAskAttributes;
        q.wait = true;
    }
    return q;
}

bool read_reply(TerminalKind& kind, const TerminalReply& reply) {
    const std::string_view text = reply.text;
    if (reply.kind == TerminalReply::Kind::csi) {
        if (text.ends_with("c")) return true;
        // ESC [ ? 2026 ; Ps $ y: 1 set, 2 reset (the mode is there), 0 not
        // known, 3 and 4 fixed.
        if (text.starts_with("?2026;") && text.ends_with("$y")) {
            const std::string_view value = text.substr(6, text.size() - 8);
            kind.synchronized = value == "1" || value == "2";
            if (kind.truecolor_if_it_reports_modes) kind.truecolor = true;
        }
        return false;
    }
    if (answers_exact_colour(text)) kind.truecolor = true;
    if (text.starts_with(">|XTerm(")) kind.software_blink = true;
    return false;
}

}  // namespace orbitry::devices::terminal
