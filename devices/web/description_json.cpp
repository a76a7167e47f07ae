// The description of the screen written out as JSON for the page.
#include "description_json.hpp"

#include <string_view>
#include <vector>

#include "cp437.hpp"

namespace orbitry::devices::web {

using namespace kit;

namespace {

void add_text(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        const auto ch = static_cast<std::uint8_t>(c);
        // Tested before the printable range, which holds both characters: there they would go out
        // unescaped, and a quote would end the string early.
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += c;
        } else if (ch >= 32 && ch < 127) {
            out += c;
        } else {
            append_cp437(out, ch);
        }
    }
    out += '"';
}

void add_rect(std::string& out, const Rect& r) {
    out += "{\"top\":" + std::to_string(r.top) + ",\"left\":" + std::to_string(r.left) +
           ",\"bottom\":" + std::to_string(r.bottom) + ",\"right\":" + std::to_string(r.right) + '}';
}

// A list of texts: ["...",...].
void add_texts(std::string& out, const std::vector<std::string>& texts) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ',';
        add_text(out, texts[i]);
    }
    out += ']';
}

// Writes the entries of "windows" as well as "active", so the page gets one shape for both.
void add_window(std::string& out, const WindowInfo& w) {
    out += "{\"frame\":";
    add_rect(out, w.frame);
    out += ",\"shadowed\":";
    add_rect(out, w.shadowed);
    out += ",\"title\":";
    add_text(out, w.title);
    out += ",\"lines\":";
    add_texts(out, w.lines);
    out += '}';
}

// The names are part of the format the page reads, and add_focus writes them without escaping, so
// they must stay free of quotes and backslashes. A value outside the cases gives "none".
std::string_view kind_name(Focus::Kind kind) {
    switch (kind) {
        case Focus::Kind::item: return "item";
        case Focus::Kind::answer: return "answer";
        case Focus::Kind::prompt: return "prompt";
        case Focus::Kind::none: break;
    }
    return "none";
}

// Text is the fallback for a value outside the cases.
std::string_view takes_name(Takes takes) {
    switch (takes) {
        case Takes::number: return "number";
        case Takes::yes_no: return "yes_no";
        case Takes::text: break;
    }
    return "text";
}

std::string_view heard_name(Heard heard) {
    switch (heard) {
        case Heard::refused: return "refused";
        case Heard::result_opened: return "result_opened";
        case Heard::asked_again: break;
    }
    return "asked_again";
}

// Which keys follow "kind" depends on it: none has no others, so a reader must check the kind
// first. Each optional part brings its own leading comma, which keeps the object valid whichever
// parts are skipped.
void add_focus(std::string& out, const Focus& f) {
    out += "{\"kind\":\"";
    out += kind_name(f.kind);
    out += '"';
    if (f.kind != Focus::Kind::none) {
        out += ",\"place\":";
        add_rect(out, f.place);
        out += ",\"text\":";
        add_text(out, f.text);
    }
    // The second of 5 items adds ,"position":2,"count":5 here; a prompt skips this and gets its
    // own keys below.
    if (f.kind == Focus::Kind::item || f.kind == Focus::Kind::answer) {
        out += ",\"position\":" + std::to_string(f.position) + ",\"count\":" + std::to_string(f.count);
    }
    if (f.kind == Focus::Kind::prompt) {
        out += ",\"takes\":\"";
        out += takes_name(f.takes);
        out += "\",\"room\":" + std::to_string(f.room);
        out += ",\"typed\":";
        add_text(out, f.typed);
    }
    out += '}';
}

}  // namespace

// Builds the object front to back in one string, with the keys in a fixed order. Empty lists come
// out as [].
std::string description_json(const Description& d) {
    std::string out = "{\"windows\":[";
    for (std::size_t i = 0; i < d.windows.size(); ++i) {
        if (i > 0) out += ',';
        add_window(out, d.windows[i]);
    }
    out += "],\"active\":";
    // The active window is written out in full again, not as an index into "windows"; a null
    // pointer becomes JSON null, so the key is present either way.
    if (const WindowInfo* active = d.active()) {
        add_window(out, *active);
    } else {
        out += "null";
    }
    out += ",\"focus\":";
    add_focus(out, d.focus);
    out += ",\"status\":";
    add_text(out, d.status);
    out += ",\"heard\":[";
    for (std::size_t i = 0; i < d.heard.size(); ++i) {
        if (i > 0) out += ',';
        out += '"';
        out += heard_name(d.heard[i]);
        out += '"';
    }
    out += "],\"said\":";
    add_texts(out, d.said);
    out += '}';
    return out;
}

}  // namespace orbitry::devices::web
